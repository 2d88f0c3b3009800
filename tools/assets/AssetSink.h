#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Writes generated files below the program folder and keeps the list of what it wrote, one line
// per file: relative path, kind and the measure a check can compare (pixel size of a picture,
// length of a sound in milliseconds).
class AssetSink {
public:
    explicit AssetSink(const QString& programFolder);

    // JPEG for .jpg names, PNG (with its transparency) for .png names.
    bool picture(const QString& relative, const QImage& image);
    bool sound(const QString& relative, const QByteArray& bytes, const QString& kind, int milliseconds);

    bool writeList(const QString& listFile) const;
    QStringList failures() const { return m_failures; }
    int count() const { return m_lines.size(); }

private:
    bool write(const QString& relative, const QByteArray& bytes);

    QString m_folder;
    QStringList m_lines;
    QStringList m_failures;
};
