/*
 * Starts and stops background music by sending command strings to Sound under the alias MIDI.
 * context.MusicFile records the open file so that a later play or stop knows something is open.
 */
#include "core/Music.h"

#include "core/TrainingContext.h"
#include "platform/Sound.h"

void PlayBackgroundMusic(TrainingContext& context, Sound& sound, const QString& file) {
    // With MusicOn not equal to 1 nothing happens, and music already playing keeps playing.
    if (context.MusicOn != 1)
        return;
    // Every file is opened under the same alias, so the open one is stopped and closed first.
    if (!context.MusicFile.isEmpty()) {
        sound.command(QStringLiteral("stop MIDI"));
        sound.command(QStringLiteral("close MIDI"));
    }
    sound.command(QStringLiteral("open ") + file + QStringLiteral(" alias MIDI type sequencer"));
    sound.command(QStringLiteral("play  MIDI"));
    context.MusicFile = file;
}

void StopBackgroundMusic(TrainingContext& context, Sound& sound) {
    if (context.MusicFile.isEmpty())
        return;
    sound.command(QStringLiteral("stop MIDI"));
    sound.command(QStringLiteral("close MIDI"));
    context.MusicFile.clear();
}
