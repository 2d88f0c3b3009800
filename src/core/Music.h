#pragma once

#include <QString>

class Sound;
struct TrainingContext;

// Starts a MIDI file (relative to the program folder, e.g. "sound\sound7.mid") as background
// music when music is switched on, closing whatever was open before.
void PlayBackgroundMusic(TrainingContext& context, Sound& sound, const QString& file);
// Stops and closes the open music, if any, and forgets it.
void StopBackgroundMusic(TrainingContext& context, Sound& sound);
