#pragma once

#include "platform/AudioPlayer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Plays music (MIDI through SDL_mixer's FluidSynth back end) and WAV effects with SDL2_mixer.
// Every call only queues a job for the player's own thread, so the caller never waits for the
// sound device, the sound font or the disk. Without a sound card the player falls back to SDL's
// "dummy" driver; if even that fails, or a file cannot be decoded, it stays silent.
class SdlAudioPlayer : public AudioPlayer {
public:
    SdlAudioPlayer();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void loadMusic(const QString& path) override;
    void playMusic() override;
    void stopMusic() override;
    void releaseMusic() override;
    void haltEffect() override;
    void startEffect(const QString& path) override;

    // What the player thread saw after finishing every job queued so far. These wait for the
    // queue and are meant for checks, not for the user-interface thread.
    struct State {
        bool deviceOpen = false;
        QString driver;
        bool musicLoaded = false;
        bool musicPlaying = false;
        bool effectPlaying = false;
        QString lastEffect;
        int effectsStarted = 0;
        // The loudest sample the device was given since the level was last cleared, 0 to 32767.
        int loudestSample = 0;
    };
    State state();
    void clearLevel() { m_loudest = 0; }

private:
    void post(std::function<void()> job);
    void run();
    void openDevice();
    void closeDevice();

    static void measure(void* player, unsigned char* stream, int length);

    std::atomic<int> m_loudest{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_quit = false;
    std::thread m_thread;

    // Owned by the player thread only.
    struct Device;
    Device* m_device = nullptr;
};
