#pragma once

#include <QString>

// What the sound layer needs from an audio back end. Paths are absolute and already checked to
// exist. Calls must return at once: a real player does its work away from the calling thread,
// and a file it cannot decode simply stays silent.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Music: one piece at a time, loaded, played once through, stopped, released.
    virtual void loadMusic(const QString& path) = 0;
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void releaseMusic() = 0;
    // Effects: one channel; the effect playing is halted before the next one starts.
    virtual void haltEffect() = 0;
    virtual void startEffect(const QString& path) = 0;
};
