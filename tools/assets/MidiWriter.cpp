/*
 * Collects MIDI events per track in memory and turns them into the bytes of a standard MIDI file
 * when bytes() is called. The constructor puts tempo and metre into track 0. addTrack appends
 * further tracks and returns their index, which program, control and note then take. Each event
 * carries an order rank that chunk uses to sort events sharing a tick, and note keeps the latest
 * note end so that bytes can mark where the piece ends. bytes works on copies of the events, so it
 * can be called repeatedly.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cstring>

namespace {
// Writes a MIDI variable-length number: seven bits per byte, most significant group first, with
// the top bit set on every byte but the last. For example, 480 splits into 96 and 3; these are
// collected low group first and written reversed as 0x83 0x60. Five bytes hold any 32-bit value.
void varLength(QByteArray& out, quint32 value) {
    unsigned char buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while ((value >>= 7) != 0)
        buffer[n++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
    while (n > 0)
        out.append(static_cast<char>(buffer[--n]));
}
void be32(QByteArray& out, quint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}
void be16(QByteArray& out, quint16 v) {
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v & 0xFF));
}
} // namespace

MidiWriter::MidiWriter(int beatsPerMinute) : m_bpm(beatsPerMinute) {
    Track conductor;
    // Gives microseconds per quarter note, stored in three bytes; 120 beats per minute gives
    // 500000. beatsPerMinute must be positive.
    const quint32 micros = 60000000u / static_cast<quint32>(beatsPerMinute);
    conductor.events.push_back({0,
                                1,
                                {0xFF, 0x51, 0x03, static_cast<unsigned char>(micros >> 16),
                                 static_cast<unsigned char>(micros >> 8), static_cast<unsigned char>(micros)}});
    // The time signature meta event holds 4 over 2 to the power 2, 24 MIDI clocks per metronome
    // click and 8 thirty-second notes per quarter.
    conductor.events.push_back({0, 1, {0xFF, 0x58, 0x04, 4, 2, 24, 8}}); // 4/4
    m_tracks.push_back(conductor);
}

int MidiWriter::addTrack(const char* name) {
    Track track;
    track.name.assign(name, name + std::strlen(name));
    m_tracks.push_back(track);
    // Track 0 is the conductor, so the first added track gets index 1. The name bytes are copied
    // without the terminating zero.
    return static_cast<int>(m_tracks.size()) - 1;
}

void MidiWriter::program(int track, int channel, int instrument) {
    // The channel is ORed into the status byte, so it must lie in 0..15. The instrument and the
    // control values are data bytes of 0..127.
    m_tracks[track].events.push_back(
        {0, 1, {static_cast<unsigned char>(0xC0 | channel), static_cast<unsigned char>(instrument)}});
}

void MidiWriter::control(int track, int channel, int controller, int value) {
    m_tracks[track].events.push_back({0,
                                      1,
                                      {static_cast<unsigned char>(0xB0 | channel),
                                       static_cast<unsigned char>(controller), static_cast<unsigned char>(value)}});
}

void MidiWriter::note(int track, int channel, int tick, int length, int key, int velocity) {
    key = std::clamp(key, 0, 127);
    // In MIDI a note-on with velocity 0 counts as a note-off, so velocity is kept at 1 or more.
    velocity = std::clamp(velocity, 1, 127);
    auto& events = m_tracks[track].events;
    events.push_back({tick,
                      2,
                      {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(key),
                       static_cast<unsigned char>(velocity)}});
    // The matching note-off comes length ticks later with release velocity 64. Order 0 puts it
    // ahead of a note-on of the same key at that tick, so back-to-back notes are not cut short.
    events.push_back(
        {tick + length, 0, {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(key), 64}});
    // Only notes move m_lastTick; program and control events do not.
    m_lastTick = std::max(m_lastTick, tick + length);
}

QByteArray MidiWriter::chunk(const std::vector<Event>& unsorted, const std::vector<unsigned char>& name) {
    std::vector<Event> events = unsorted;
    // Sorts by tick, then by order rank. The stable sort keeps events that are equal in both in
    // the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray body;
    // The track name is written as a meta event at delta 0. The conductor track has no name and so
    // gets none.
    if (!name.empty()) {
        body.append('\0');
        body.append(static_cast<char>(0xFF));
        body.append(static_cast<char>(0x03));
        varLength(body, static_cast<quint32>(name.size()));
        body.append(reinterpret_cast<const char*>(name.data()), static_cast<int>(name.size()));
    }
    int now = 0;
    for (const Event& e : events) {
        // Deltas are relative to the previous event and are never negative, because the events are
        // sorted.
        varLength(body, static_cast<quint32>(e.tick - now));
        body.append(reinterpret_cast<const char*>(e.data.data()), static_cast<int>(e.data.size()));
        now = e.tick;
    }
    body.append('\0');
    // The end-of-track meta event follows the last event with delta 0.
    body.append("\xFF\x2F\x00", 3); // end of track
    QByteArray out("MTrk");
    // The chunk length counts only the body, not the 8-byte header.
    be32(out, static_cast<quint32>(body.size()));
    return out + body;
}

QByteArray MidiWriter::bytes() const {
    QByteArray out("MThd");
    // The header chunk holds length 6, format 1, the track count and the ticks per quarter note.
    be32(out, 6);
    be16(out, 1);
    be16(out, static_cast<quint16>(m_tracks.size()));
    be16(out, Division);
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        // The events are copied, so adding the end marker leaves the writer unchanged. An empty
        // text meta event at m_lastTick, ranked 3 so it comes after all note-offs there, makes
        // track 0 end where the last note does.
        std::vector<Event> events = m_tracks[i].events;
        // Every part ends together with the music, so players report one length for the piece.
        if (i == 0)
            events.push_back({m_lastTick, 3, {0xFF, 0x01, 0x00}});
        out += chunk(events, m_tracks[i].name);
    }
    return out;
}
