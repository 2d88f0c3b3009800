#pragma once

#include "platform/AudioPlayer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// An audio player that makes its real back end only when the first sound is asked for, on a
// thread of its own, so that loading the sound libraries and opening the device never delays
// the program's start or the caller. Calls made meanwhile are kept and reach the back end in
// the order they were made. A factory that returns no player leaves the program silent.
class DeferredAudioPlayer : public AudioPlayer {
public:
    using Factory = std::function<std::unique_ptr<AudioPlayer>()>;

    explicit DeferredAudioPlayer(Factory factory);
    ~DeferredAudioPlayer() override;
    DeferredAudioPlayer(const DeferredAudioPlayer&) = delete;
    DeferredAudioPlayer& operator=(const DeferredAudioPlayer&) = delete;

    void loadMusic(const QString& path) override;
    void playMusic() override;
    void stopMusic() override;
    void releaseMusic() override;
    void haltEffect() override;
    void startEffect(const QString& path) override;

    // Waits until every call made so far has been handed to the back end and tells whether
    // there is one. Meant for checks, not for the user-interface thread.
    bool waitUntilDelivered();

private:
    using Job = std::function<void(AudioPlayer&)>;
    void post(Job job);
    void run();

    Factory m_factory;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_delivered;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_quit = false;
    bool m_haveBackEnd = false;
    std::thread m_thread;
};
