#include "platform/sdl/SdlAudioPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Plays the generated music and effects for real, on SDL's dummy driver when there is no sound
// card (the test environment asks for it).
class TestSdlPlayer : public QObject {
    Q_OBJECT

private:
    QString m_program;
    QTemporaryDir m_dir;

    QString file(const QString& relative) const { return m_program + QLatin1Char('/') + relative; }

    QString damaged(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return path;
    }

private slots:
    void initTestCase() {
        m_program = qEnvironmentVariable("TALLVEX_PROGRAM_DIR");
        QVERIFY2(!m_program.isEmpty(), "TALLVEX_PROGRAM_DIR is not set");
        for (const char* name : {"sound/sound1.mid", "sound/sound18.mid", "sound/0.wav", "sound/chord.wav"})
            QVERIFY2(QFile::exists(file(QString::fromLatin1(name))), name);
        QVERIFY(m_dir.isValid());
    }

    // Runs first, before any player has picked the dummy driver for the process: without a
    // driver named, the player finds a device, or falls back to the dummy driver when the
    // machine has no sound card.
    void opensSomeDeviceWithoutBeingTold() {
        const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_AUDIODRIVER");
        {
            SdlAudioPlayer player;
            const SdlAudioPlayer::State s = player.state();
            QVERIFY(s.deviceOpen);
            QVERIFY(!s.driver.isEmpty());
            player.startEffect(file(QStringLiteral("sound/0.wav")));
            QCOMPARE(player.state().effectsStarted, 1);
        }
        if (!saved.isNull())
            qputenv("SDL_AUDIODRIVER", saved);
    }

    void playsGeneratedMusicOnceLoaded() {
        SdlAudioPlayer player;
        QVERIFY(player.state().deviceOpen);
        player.loadMusic(file(QStringLiteral("sound/sound1.mid")));
        player.playMusic();
        SdlAudioPlayer::State s = player.state();
        QVERIFY(s.musicLoaded);
        QVERIFY(s.musicPlaying);
        // The synthesiser really renders the tune: the mixed sound is far from silence.
        QTRY_VERIFY_WITH_TIMEOUT(player.state().loudestSample > 1000, 5000);

        player.stopMusic();
        s = player.state();
        QVERIFY(s.musicLoaded);
        QVERIFY(!s.musicPlaying);

        // A new piece replaces the old one; releasing leaves nothing loaded.
        player.loadMusic(file(QStringLiteral("sound/sound18.mid")));
        player.playMusic();
        QVERIFY(player.state().musicPlaying);
        player.releaseMusic();
        s = player.state();
        QVERIFY(!s.musicLoaded);
        QVERIFY(!s.musicPlaying);
        // Nothing left to play: the device gets silence.
        player.clearLevel();
        QTest::qWait(300);
        QCOMPARE(player.state().loudestSample, 0);
    }

    void effectsCutEachOffAndLeaveTheMusicPlaying() {
        SdlAudioPlayer player;
        player.clearLevel();
        player.startEffect(file(QStringLiteral("sound/chord.wav")));
        SdlAudioPlayer::State s = player.state();
        QVERIFY(s.effectPlaying);
        QCOMPARE(s.effectsStarted, 1);
        QTRY_VERIFY_WITH_TIMEOUT(player.state().loudestSample > 1000, 3000);

        player.haltEffect();
        player.startEffect(file(QStringLiteral("sound/0.wav")));
        s = player.state();
        QVERIFY(s.effectPlaying);
        QCOMPARE(s.effectsStarted, 2);
        QCOMPARE(s.lastEffect, file(QStringLiteral("sound/0.wav")));
        // The effect channel falls quiet once the short sound has played.
        QTRY_VERIFY_WITH_TIMEOUT(!player.state().effectPlaying, 3000);

        player.loadMusic(file(QStringLiteral("sound/sound2.mid")));
        player.playMusic();
        player.startEffect(file(QStringLiteral("sound/1.wav")));
        s = player.state();
        QVERIFY(s.musicPlaying);
        QVERIFY(s.effectPlaying);
        QCOMPARE(s.effectsStarted, 3);
    }

    void damagedFilesStaySilent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("this is not a sound at all\n");
        QTest::newRow("cut-off MIDI header") << QByteArray("MThd\0\0\0\6\0\1", 10);
        QTest::newRow("cut-off WAV header") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
    }

    void damagedFilesStaySilent() {
        QFETCH(QByteArray, bytes);
        SdlAudioPlayer player;
        player.loadMusic(damaged(QStringLiteral("broken.mid"), bytes));
        player.playMusic();
        player.startEffect(damaged(QStringLiteral("broken.wav"), bytes));
        player.startEffect(m_dir.path() + QStringLiteral("/missing.wav"));
        SdlAudioPlayer::State s = player.state();
        QVERIFY(s.deviceOpen);
        QCOMPARE(s.effectsStarted, 0);
        QVERIFY(!s.effectPlaying);
        // Whether a decoder accepts the broken music and plays silence or refuses it outright,
        // the player carries on: good files still play after it.
        player.loadMusic(file(QStringLiteral("sound/sound3.mid")));
        player.playMusic();
        player.startEffect(file(QStringLiteral("sound/1.wav")));
        s = player.state();
        QVERIFY(s.musicPlaying);
        QCOMPARE(s.effectsStarted, 1);
    }
};

QTEST_GUILESS_MAIN(TestSdlPlayer)
#include "test_sdl_player.moc"
