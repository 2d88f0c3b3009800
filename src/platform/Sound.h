#pragma once

#include <QString>

// Background music is driven by multimedia command strings ("open sound\sound7.mid alias MIDI
// type sequencer", "play  MIDI", "stop MIDI", "close MIDI"); effects are WAV files started
// without waiting. Paths are relative to the program folder and may use "\" as separator.
// A real implementation stays silent (and raises nothing) when there is no sound device,
// no file or a damaged file.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void command(const QString& mciCommand) = 0;
    virtual void playEffect(const QString& relativePath) = 0;
};
