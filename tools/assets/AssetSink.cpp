/*
 * Writes each encoded picture or sound under the program folder at its relative path, keeping one
 * list line per file written and the relative path of each file that failed. picture and sound
 * both go through write, which creates the parent folders and writes through QSaveFile. writeList
 * dumps the collected lines, so it is called after the files have been written.
 */
#include "AssetSink.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

AssetSink::AssetSink(const QString& programFolder) : m_folder(programFolder) {}

bool AssetSink::picture(const QString& relative, const QImage& image) {
    // The suffix test ignores case, so .JPG is saved as JPEG; any other name, .jpeg included, is
    // saved as PNG.
    const bool jpeg = relative.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel: flatten onto white so no stray black shows at the edges.
    const bool encoded =
        jpeg ? image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 92) : image.save(&buffer, "PNG");
    if (!encoded || !write(relative, bytes)) {
        m_failures << relative;
        return false;
    }
    m_lines << QStringLiteral("%1\t%2\t%3x%4")
                   .arg(relative, jpeg ? QStringLiteral("jpg") : QStringLiteral("png"))
                   .arg(image.width())
                   .arg(image.height());
    return true;
}

bool AssetSink::sound(const QString& relative, const QByteArray& bytes, const QString& kind, int milliseconds) {
    // An empty sound counts as a failure, and nothing is written for it.
    if (bytes.isEmpty() || !write(relative, bytes)) {
        m_failures << relative;
        return false;
    }
    m_lines << QStringLiteral("%1\t%2\t%3ms").arg(relative, kind).arg(milliseconds);
    return true;
}

bool AssetSink::write(const QString& relative, const QByteArray& bytes) {
    const QString path = m_folder + QLatin1Char('/') + relative;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    // A short write returns before commit, so QSaveFile discards its temporary file and the target
    // is left as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool AssetSink::writeList(const QString& listFile) const {
    QDir().mkpath(QFileInfo(listFile).path());
    QSaveFile file(listFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The lines are joined by newlines with a final newline, for example pics/a.png\tpng\t640x480.
    file.write(m_lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}
