/*
 * Turns each AudioPlayer call into a job on a queue guarded by a mutex. A worker thread, started
 * by the first post, builds the back end from the factory and then runs jobs one at a time with
 * the lock released. waitUntilDelivered blocks until the queue is empty and no job is running,
 * then reports whether a back end was made.
 */
#include "platform/DeferredAudioPlayer.h"

DeferredAudioPlayer::DeferredAudioPlayer(Factory factory) : m_factory(std::move(factory)) {}

DeferredAudioPlayer::~DeferredAudioPlayer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        m_jobs.clear(); // sounds asked for while the program closes are not worth waiting for
    }
    m_wake.notify_all();
    // Only joinable if something was ever posted.
    if (m_thread.joinable())
        m_thread.join();
}

void DeferredAudioPlayer::loadMusic(const QString& path) {
    // The path is captured by value, because the job runs later on the worker thread.
    post([path](AudioPlayer& p) { p.loadMusic(path); });
}
void DeferredAudioPlayer::playMusic() {
    post([](AudioPlayer& p) { p.playMusic(); });
}
void DeferredAudioPlayer::stopMusic() {
    post([](AudioPlayer& p) { p.stopMusic(); });
}
void DeferredAudioPlayer::releaseMusic() {
    post([](AudioPlayer& p) { p.releaseMusic(); });
}
void DeferredAudioPlayer::haltEffect() {
    post([](AudioPlayer& p) { p.haltEffect(); });
}
void DeferredAudioPlayer::startEffect(const QString& path) {
    post([path](AudioPlayer& p) { p.startEffect(path); });
}

void DeferredAudioPlayer::post(Job job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // The thread is started under the lock, so two posts cannot start two workers.
        if (!m_thread.joinable())
            m_thread = std::thread(&DeferredAudioPlayer::run, this);
    }
    m_wake.notify_one();
}

bool DeferredAudioPlayer::waitUntilDelivered() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns at once when no job was ever posted, because no worker was started.
    m_delivered.wait(lock, [this] { return !m_thread.joinable() || (m_jobs.empty() && !m_busy); });
    return m_haveBackEnd;
}

void DeferredAudioPlayer::run() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_busy stays true while the factory runs, so a waiter does not mistake the empty queue
        // for finished work before the back end exists.
        m_busy = true;
    }
    std::unique_ptr<AudioPlayer> backEnd = m_factory ? m_factory() : nullptr;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_haveBackEnd = backEnd != nullptr;
    m_busy = false;
    for (;;) {
        // Waiters are woken after the back end is built and after every job.
        m_delivered.notify_all();
        m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
        if (m_quit)
            break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        // Without a back end, jobs are still taken from the queue but do nothing.
        if (backEnd)
            job(*backEnd);
        lock.lock();
        m_busy = false;
    }
    lock.unlock();
    // The back end is destroyed on the worker thread, outside the lock.
    backEnd.reset();
}
