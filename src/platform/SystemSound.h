#pragma once

#include "platform/AudioPlayer.h"
#include "platform/Sound.h"

#include <QString>
#include <memory>

// The sound layer of the running program, playing files below the program folder. The audio
// back end lives in the module "tallvex-sound" next to the program and is loaded when the
// first sound is asked for; without the module the program runs silently.
std::unique_ptr<Sound> createSystemSound(const QString& programFolder);

// Loads the audio back end from the module file (a path without the platform's suffix), or
// returns nothing when the module is missing or unusable.
std::unique_ptr<AudioPlayer> loadAudioModule(const QString& modulePath);
