#pragma once

#include <QByteArray>
#include <vector>

// Builds a standard MIDI file (format 1): a conductor track with tempo and metre, then one track
// per part. Times are in ticks of Division per quarter note.
class MidiWriter {
public:
    static constexpr int Division = 480;

    explicit MidiWriter(int beatsPerMinute);

    int addTrack(const char* name);
    void program(int track, int channel, int instrument);
    void control(int track, int channel, int controller, int value);
    void note(int track, int channel, int tick, int length, int key, int velocity);

    int lastTick() const { return m_lastTick; }
    double seconds() const { return m_lastTick / double(Division) * 60.0 / m_bpm; }
    QByteArray bytes() const;

private:
    struct Event {
        int tick;
        int order; // note-offs before controls before note-ons at the same tick
        std::vector<unsigned char> data;
    };
    struct Track {
        std::vector<unsigned char> name;
        std::vector<Event> events;
    };
    static QByteArray chunk(const std::vector<Event>& events, const std::vector<unsigned char>& name);

    int m_bpm;
    int m_lastTick = 0;
    std::vector<Track> m_tracks;
};
