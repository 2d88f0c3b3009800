/*
 * Turns the program's multimedia command strings and effect requests into calls on an audio
 * player, and remembers which music is open and whether it plays. command splits off the verb.
 * "open" goes to open, which parses the file and alias, closes any music still open, resolves the
 * path and loads it. play, stop and close act only on the open alias, or on "close all".
 * playEffect and open both rely on resolve, which walks the relative path one folder at a time and
 * matches names without regard to case.
 */
#include "platform/MciInterpreter.h"

#include "platform/AudioPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QString text) {
    text = text.trimmed();
    // Drops one pair of surrounding quotes, so "\"sound\\a.mid\"" becomes sound\a.mid; a lone
    // quote character has size 1 and is kept as it is.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}
} // namespace

MciInterpreter::MciInterpreter(const QString& programFolder, AudioPlayer& player)
    : m_programFolder(programFolder), m_player(player) {}

void MciInterpreter::command(const QString& mciCommand) {
    const QString text = mciCommand.trimmed();
    // Splits at the first whitespace: "play  MIDI" gives verb "play" and rest "MIDI"; a bare
    // "play" gives an empty rest, which the empty-name check below drops.
    const qsizetype gap = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString verb = gap < 0 ? text : text.left(gap);
    const QString rest = gap < 0 ? QString() : text.mid(gap).trimmed();
    if (same(verb, QStringLiteral("open"))) {
        open(rest);
        return;
    }
    // The device name is the first word; anything after it ("from 0", "wait") is not needed here.
    const QString name = rest.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
    if (name.isEmpty())
        return;
    const bool all = same(verb, QStringLiteral("close")) && same(name, QStringLiteral("all"));
    // While no music is open, every command but open is dropped; "close all" skips the alias
    // check.
    if (m_alias.isEmpty() || (!all && !same(name, m_alias)))
        return;
    if (same(verb, QStringLiteral("play"))) {
        m_player.playMusic();
        // m_playing tells close whether a stop must come before the release.
        m_playing = true;
    } else if (same(verb, QStringLiteral("stop"))) {
        m_player.stopMusic();
        m_playing = false;
    } else if (same(verb, QStringLiteral("close"))) {
        close();
    }
}

void MciInterpreter::open(const QString& arguments) {
    static const QRegularExpression aliasWord(QStringLiteral("(^|\\s+)alias\\s+"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression typeWord(QStringLiteral("(^|\\s+)type\\s+"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString file = arguments;
    QString alias;
    // For "sound\sound7.mid alias MIDI type sequencer" the file is "sound\sound7.mid" and the
    // alias is "MIDI"; only the first word after "alias" is kept, so "type sequencer" falls away.
    const QRegularExpressionMatch a = aliasWord.match(arguments);
    if (a.hasMatch()) {
        file = arguments.left(a.capturedStart());
        alias = arguments.mid(a.capturedEnd()).section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
    } else {
        const QRegularExpressionMatch t = typeWord.match(arguments);
        if (t.hasMatch())
            file = arguments.left(t.capturedStart());
    }
    file = unquoted(file);
    if (file.isEmpty())
        return;
    if (alias.isEmpty())
        alias = file;

    // Only one piece of music plays at a time: a new one replaces whatever is still open.
    if (!m_alias.isEmpty())
        close();
    const QString path = resolve(m_programFolder, file);
    if (path.isEmpty())
        return;
    m_player.loadMusic(path);
    // The alias is set only once the file resolved, so later play or stop commands for a missing
    // file are ignored.
    m_alias = alias;
}

void MciInterpreter::close() {
    if (m_playing)
        m_player.stopMusic();
    m_player.releaseMusic();
    m_playing = false;
    m_alias.clear();
}

void MciInterpreter::playEffect(const QString& relativePath) {
    const QString path = resolve(m_programFolder, relativePath);
    if (path.isEmpty())
        return;
    // Halting first cuts off the effect still playing on the single effect channel before the new
    // one starts.
    m_player.haltEffect();
    m_player.startEffect(path);
}

QString MciInterpreter::resolve(const QString& programFolder, const QString& relative) {
    // Without a program folder nothing resolves, whatever the relative path.
    if (programFolder.isEmpty())
        return {};
    // "\sound\0.wav" splits into ["sound", "0.wav"]; SkipEmptyParts drops the leading separator,
    // so the path stays below the program folder.
    const QStringList parts =
        QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString path = programFolder;
    for (const QString& part : parts) {
        // The files played all lie below the program folder; a path that climbs out is refused.
        if (part == QLatin1String(".."))
            return {};
        if (part == QLatin1String("."))
            continue;
        const QString exact = path + QLatin1Char('/') + part;
        // The exact spelling is tried first, so the folder is listed only when it does not exist;
        // in the listing the first entry that matches without regard to case is taken.
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        const QStringList entries =
            QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&part](const QString& entry) { return same(entry, part); });
        if (found == entries.end())
            return {};
        path += QLatin1Char('/') + *found;
    }
    // A path that names a folder rather than a file yields the empty text.
    return QFileInfo(path).isFile() ? path : QString();
}
