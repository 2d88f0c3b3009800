/*
 * Tests MciInterpreter, which turns MCI-style command strings and effect paths into calls on an
 * AudioPlayer. RecordingPlayer records those calls, rewriting each path relative to a temporary
 * program folder. initTestCase fills that folder with empty files, plus a folder named like a
 * music file. Table-driven tests pair each sequence of commands or effect paths with the exact
 * calls expected and the alias left open. Every test row builds a fresh player and interpreter, so
 * no state carries from one row to the next.
 */
#include "platform/AudioPlayer.h"
#include "platform/MciInterpreter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Writes down what the interpreter asks of the player, with paths relative to the program folder.
class RecordingPlayer : public AudioPlayer {
public:
    // The trailing slash lets relative() strip the folder and its separator in one step.
    explicit RecordingPlayer(const QString& folder) : m_folder(folder + QLatin1Char('/')) {}
    void loadMusic(const QString& path) override { calls << QStringLiteral("load ") + relative(path); }
    void playMusic() override { calls << QStringLiteral("play"); }
    void stopMusic() override { calls << QStringLiteral("stop"); }
    void releaseMusic() override { calls << QStringLiteral("release"); }
    void haltEffect() override { calls << QStringLiteral("halt"); }
    void startEffect(const QString& path) override { calls << QStringLiteral("effect ") + relative(path); }
    QStringList calls;

private:
    QString relative(const QString& path) const {
        // For folder "/tmp/x/" and path "/tmp/x/sound/sound7.mid" this gives "sound/sound7.mid". A
        // path outside the folder keeps an "OUTSIDE:" prefix, so it can never match an expected
        // call.
        return path.startsWith(m_folder) ? path.mid(m_folder.size()) : QStringLiteral("OUTSIDE:") + path;
    }
    QString m_folder;
};
} // namespace

class TestMciInterpreter : public QObject {
    Q_OBJECT

private:
    // One temporary folder is shared by every test function and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;

    // Creates any missing parent folders, then opening for writing leaves an empty file; only its
    // existence matters to the interpreter.
    void touch(const QString& relative) {
        const QString path = m_dir.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        touch(QStringLiteral("sound/sound1.mid"));
        touch(QStringLiteral("sound/sound7.mid"));
        touch(QStringLiteral("sound/0.wav"));
        touch(QStringLiteral("sound/chord.wav"));
        touch(QStringLiteral("sound/My Song.mid"));
        touch(QStringLiteral("Image/MouseMap1.jpg"));
        // A directory with a music file's name, used to check that a folder is not opened as
        // music.
        QDir().mkpath(m_dir.path() + QStringLiteral("/sound/folder.mid"));
    }

    void commands_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("calls");
        // The alias the interpreter reports as open after the commands; empty means nothing is
        // open.
        QTest::addColumn<QString>("aliasAfter");
        const QString open7 = QStringLiteral("open sound\\sound7.mid alias MIDI type sequencer");
        const QString open1 = QStringLiteral("open sound\\sound1.mid alias MIDI type sequencer");
        const QString play = QStringLiteral("play  MIDI");
        const QString stop = QStringLiteral("stop MIDI");
        const QString close = QStringLiteral("close MIDI");

        // The expected paths use forward slashes and the on-disk case, so the player receives the
        // resolved file path rather than the text of the command.
        QTest::newRow("open and play with two spaces")
            << QStringList{open7, play} << QStringList{"load sound/sound7.mid", "play"} << "MIDI";
        QTest::newRow("play with one space")
            << QStringList{open7, "play MIDI"} << QStringList{"load sound/sound7.mid", "play"} << "MIDI";
        QTest::newRow("stop and close") << QStringList{open7, play, stop, close}
                                        << QStringList{"load sound/sound7.mid", "play", "stop", "release"} << "";
        QTest::newRow("stop and close before the next open")
            << QStringList{open7, play, stop, close, open1, play}
            << QStringList{"load sound/sound7.mid", "play", "stop", "release", "load sound/sound1.mid", "play"}
            << "MIDI";
        // Opening again while music plays first stops and releases the old music, then loads the
        // new file.
        QTest::newRow("a new open replaces music still open")
            << QStringList{open7, play, open1, play}
            << QStringList{"load sound/sound7.mid", "play", "stop", "release", "load sound/sound1.mid", "play"}
            << "MIDI";
        // Music that was never played is released without a stop.
        QTest::newRow("closing music that was never played does not stop it")
            << QStringList{open7, close} << QStringList{"load sound/sound7.mid", "release"} << "";
        QTest::newRow("stopped music can be played again")
            << QStringList{open7, play, stop, play} << QStringList{"load sound/sound7.mid", "play", "stop", "play"}
            << "MIDI";
        QTest::newRow("nothing open: play, stop and close do nothing")
            << QStringList{play, stop, close} << QStringList{} << "";
        QTest::newRow("commands for another name are ignored")
            << QStringList{open7, "play other", "stop other", "close other"} << QStringList{"load sound/sound7.mid"}
            << "MIDI";
        // Covers empty and blank strings, verbs the interpreter does not act on, a bare play, and
        // opens with no file; none of them touch the player or drop the open alias.
        QTest::newRow("unknown strings are ignored")
            << QStringList{open7,   "",     "   ",  "pause MIDI",       "seek MIDI to start", "status MIDI mode",
                           "xyzzy", "play", "open", "open   alias MIDI"}
            << QStringList{"load sound/sound7.mid"} << "MIDI";
        // sound18.mid was never created, so nothing is loaded and the later play, stop and close
        // find nothing open.
        QTest::newRow("missing file opens nothing")
            << QStringList{"open sound\\sound18.mid alias MIDI type sequencer", play, stop, close} << QStringList{}
            << "";
        QTest::newRow("a folder is not a music file")
            << QStringList{"open sound\\folder.mid alias MIDI type sequencer", play} << QStringList{} << "";
        // The old music is stopped and released even though the new file is missing, so afterwards
        // no alias is open.
        QTest::newRow("a missing file still closes the music before it")
            << QStringList{open7, play, "open sound\\sound18.mid alias MIDI type sequencer", play}
            << QStringList{"load sound/sound7.mid", "play", "stop", "release"} << "";
        // The alias is reported as written ("midi"), while the loaded path takes the file's real
        // case.
        QTest::newRow("keywords, names and paths in any case")
            << QStringList{"OPEN SOUND\\Sound7.MID ALIAS midi TYPE SEQUENCER", "Play Midi", "STOP midi"}
            << QStringList{"load sound/sound7.mid", "play", "stop"} << "midi";
        QTest::newRow("forward slashes and a leading separator")
            << QStringList{"open /sound/sound1.mid alias MIDI type sequencer", play}
            << QStringList{"load sound/sound1.mid", "play"} << "MIDI";
        QTest::newRow("quoted file name with a space")
            << QStringList{"open \"sound\\My Song.mid\" alias MIDI type sequencer", play}
            << QStringList{"load sound/My Song.mid", "play"} << "MIDI";
        // Without an alias the file token, backslash included, becomes the name that later
        // commands must use.
        QTest::newRow("no alias: the file is the name")
            << QStringList{"open sound\\sound1.mid type sequencer", "play sound\\sound1.mid"}
            << QStringList{"load sound/sound1.mid", "play"} << "sound\\sound1.mid";
        QTest::newRow("close all") << QStringList{open7, play, "close all"}
                                   << QStringList{"load sound/sound7.mid", "play", "stop", "release"} << "";
        // A path with ".." is refused outright, so nothing loads and no alias is set.
        QTest::newRow("a path that climbs out of the program folder is refused")
            << QStringList{"open sound\\..\\..\\sound7.mid alias MIDI type sequencer", play} << QStringList{} << "";
    }

    void commands() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, calls);
        QFETCH(QString, aliasAfter);
        RecordingPlayer player(m_dir.path());
        MciInterpreter interpreter(m_dir.path(), player);
        for (const QString& c : commands)
            interpreter.command(c);
        // Compares the whole call sequence, so any extra, missing or reordered call fails the row.
        QCOMPARE(player.calls, calls);
        QCOMPARE(interpreter.openAlias(), aliasAfter);
    }

    void effects_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("calls");
        // Each effect is preceded by a halt of the one before.
        QTest::newRow("one effect") << QStringList{"\\sound\\0.wav"} << QStringList{"halt", "effect sound/0.wav"};
        QTest::newRow("a new effect cuts off the one playing")
            << QStringList{"\\sound\\0.wav", "\\sound\\chord.wav", "\\sound\\0.wav"}
            << QStringList{"halt", "effect sound/0.wav", "halt", "effect sound/chord.wav",
                           "halt", "effect sound/0.wav"};
        // The missing file produces no halt either, so the previous effect keeps playing.
        QTest::newRow("a missing file is silent and leaves the effect playing")
            << QStringList{"\\sound\\chord.wav", "\\sound\\1.wav"} << QStringList{"halt", "effect sound/chord.wav"};
        QTest::newRow("empty path") << QStringList{""} << QStringList{};
        QTest::newRow("a folder is not an effect") << QStringList{"\\sound"} << QStringList{};
        // Case and slash direction in the request do not matter; the call carries the on-disk name
        // chord.wav.
        QTest::newRow("other case and separators")
            << QStringList{"SOUND/Chord.WAV"} << QStringList{"halt", "effect sound/chord.wav"};
    }

    void effects() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, calls);
        RecordingPlayer player(m_dir.path());
        MciInterpreter interpreter(m_dir.path(), player);
        for (const QString& f : files)
            interpreter.playEffect(f);
        QCOMPARE(player.calls, calls);
    }

    // An effect adds only halt and effect calls, with no stop or release between, and the music
    // can still be stopped afterwards.
    void effectsLeaveMusicAlone() {
        RecordingPlayer player(m_dir.path());
        MciInterpreter interpreter(m_dir.path(), player);
        interpreter.command(QStringLiteral("open sound\\sound7.mid alias MIDI type sequencer"));
        interpreter.command(QStringLiteral("play  MIDI"));
        interpreter.playEffect(QStringLiteral("\\sound\\chord.wav"));
        interpreter.command(QStringLiteral("stop MIDI"));
        QCOMPARE(player.calls,
                 (QStringList{"load sound/sound7.mid", "play", "halt", "effect sound/chord.wav", "stop"}));
    }

    // resolve returns the absolute path with the case found on disk, or an empty string when there
    // is no such file.
    void resolveFindsFilesRegardlessOfCase_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "Image\\MouseMap1.jpg"
                               << "Image/MouseMap1.jpg";
        QTest::newRow("folder in other case") << "\\image\\MouseMap1.jpg"
                                              << "Image/MouseMap1.jpg";
        QTest::newRow("everything in other case") << "IMAGE/mousemap1.JPG"
                                                  << "Image/MouseMap1.jpg";
        // The doubled backslash is treated as a single separator.
        QTest::newRow("doubled separators") << "sound\\\\0.wav"
                                            << "sound/0.wav";
        QTest::newRow("missing") << "Image\\MouseMap2.jpg"
                                 << "";
        // ".." is refused even when the path would end up back inside the program folder.
        QTest::newRow("climbing out") << "sound\\..\\sound\\0.wav"
                                      << "";
        // A folder name resolves to nothing, since only files are found.
        QTest::newRow("folder") << "sound"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void resolveFindsFilesRegardlessOfCase() {
        QFETCH(QString, relative);
        QFETCH(QString, found);
        const QString expected = found.isEmpty() ? QString() : m_dir.path() + QLatin1Char('/') + found;
        QCOMPARE(MciInterpreter::resolve(m_dir.path(), relative), expected);
    }
};

// No application object with a GUI is made, since these tests draw nothing.
QTEST_GUILESS_MAIN(TestMciInterpreter)
#include "test_mci_interpreter.moc"
