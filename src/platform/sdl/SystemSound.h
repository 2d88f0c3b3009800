#pragma once

#include "platform/Sound.h"

#include <QString>
#include <memory>

// The sound layer of the running program, playing files below the program folder.
std::unique_ptr<Sound> createSystemSound(const QString& programFolder);
