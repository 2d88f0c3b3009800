/*
 * Tests DeferredAudioPlayer, which takes a factory for the real AudioPlayer and forwards calls to
 * it. The factory runs once, on first use, on a thread other than the caller's. Calls made before
 * the back end exists are kept and delivered in order, and the caller does not wait for them.
 * RecordingPlayer stands in for the back end: it appends each call to a list owned by the test
 * and, when given a flag, sets it on destruction. The last two tests load the real sound module
 * from the program folder.
 */
#include "platform/DeferredAudioPlayer.h"
#include "platform/SystemSound.h"

#include <QtTest>
#include <atomic>
#include <mutex>
#include <thread>

namespace {
// Writes down the calls it receives and the thread that made it.
class RecordingPlayer : public AudioPlayer {
public:
    // The destroyed flag is optional; with a null pointer the destruction is not reported.
    explicit RecordingPlayer(QStringList& calls, bool* destroyed = nullptr) : m_calls(calls), m_destroyed(destroyed) {}
    ~RecordingPlayer() override {
        if (m_destroyed)
            *m_destroyed = true;
    }
    void loadMusic(const QString& path) override { m_calls << QStringLiteral("load ") + path; }
    void playMusic() override { m_calls << QStringLiteral("play"); }
    void stopMusic() override { m_calls << QStringLiteral("stop"); }
    void releaseMusic() override { m_calls << QStringLiteral("release"); }
    void haltEffect() override { m_calls << QStringLiteral("halt"); }
    void startEffect(const QString& path) override { m_calls << QStringLiteral("effect ") + path; }

private:
    QStringList& m_calls;
    bool* m_destroyed;
};
} // namespace

class TestDeferredAudioPlayer : public QObject {
    Q_OBJECT

private slots:
    void backEndIsMadeOnFirstSoundOffTheCallingThread() {
        QStringList calls;
        // Atomic because the factory increments it on the player's thread while the test thread
        // reads it.
        std::atomic<int> made{0};
        std::thread::id madeOn;
        DeferredAudioPlayer player([&] {
            ++made;
            madeOn = std::this_thread::get_id();
            // A slow back end: the caller must not wait for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return std::make_unique<RecordingPlayer>(calls);
        });
        QCOMPARE(made.load(), 0);

        QElapsedTimer timer;
        timer.start();
        player.loadMusic(QStringLiteral("/a.mid"));
        player.playMusic();
        player.haltEffect();
        player.startEffect(QStringLiteral("/b.wav"));
        player.stopMusic();
        player.releaseMusic();
        // The factory sleeps 100 ms, so six calls finishing in under 100 ms shows none of them
        // waited for the back end to be made.
        QVERIFY2(timer.elapsed() < 100, "the calls waited for the back end");

        // The list is read only after delivery is confirmed, since the back end appends to it from
        // the other thread.
        QVERIFY(player.waitUntilDelivered());
        QCOMPARE(made.load(), 1);
        QVERIFY(madeOn != std::this_thread::get_id());
        QCOMPARE(calls, (QStringList{"load /a.mid", "play", "halt", "effect /b.wav", "stop", "release"}));

        // A later sound reuses the existing back end, so the factory count stays at one.
        player.startEffect(QStringLiteral("/c.wav"));
        QVERIFY(player.waitUntilDelivered());
        QCOMPARE(made.load(), 1);
        QCOMPARE(calls.last(), QStringLiteral("effect /c.wav"));
    }

    void withoutBackEndEveryCallIsSilent() {
        int made = 0;
        // The explicit return type lets a lambda that returns nullptr produce a
        // std::unique_ptr<AudioPlayer>.
        DeferredAudioPlayer player([&made]() -> std::unique_ptr<AudioPlayer> {
            ++made;
            return nullptr;
        });
        player.startEffect(QStringLiteral("/x.wav"));
        player.playMusic();
        QVERIFY(!player.waitUntilDelivered());
        // Two calls and a wait still run the factory only once, so a missing back end is not
        // retried.
        QCOMPARE(made, 1);
    }

    void closingWithSoundsPendingReleasesTheBackEnd() {
        QStringList calls;
        bool destroyed = false;
        std::mutex gate;
        // The gate is locked before the player exists, so the factory blocks on it until the
        // unlock below, inside the player's lifetime.
        std::unique_lock<std::mutex> hold(gate);
        {
            DeferredAudioPlayer player([&] {
                std::lock_guard<std::mutex> wait(gate);
                return std::make_unique<RecordingPlayer>(calls, &destroyed);
            });
            for (int i = 0; i < 100; ++i)
                player.startEffect(QStringLiteral("/e.wav"));
            hold.unlock(); // the back end arrives while the player is being destroyed
        }
        // The flag is set by RecordingPlayer's destructor, so the back end made during destruction
        // was destroyed too.
        QVERIFY(destroyed);
    }

    void theBuiltModuleGivesAWorkingBackEnd() {
        // The test fails if this environment variable is unset or empty.
        const QString folder = qEnvironmentVariable("TALLVEX_PROGRAM_DIR");
        QVERIFY(!folder.isEmpty());
        std::unique_ptr<AudioPlayer> player = loadAudioModule(folder + QStringLiteral("/tallvex-sound"));
        QVERIFY2(player, "the sound module next to the program did not load");
        player->haltEffect(); // returns at once; SDL's dummy driver takes the sound
    }

    void aMissingModuleMeansNoBackEnd() { QVERIFY(!loadAudioModule(QStringLiteral("/nonexistent/tallvex-sound"))); }
};

QTEST_GUILESS_MAIN(TestDeferredAudioPlayer)
#include "test_deferred_audio_player.moc"
