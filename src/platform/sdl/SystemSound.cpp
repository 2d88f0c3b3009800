#include "platform/sdl/SystemSound.h"

namespace {
// Placeholder until the SDL player lands: accepts every command and plays nothing.
class QuietSound : public Sound {
public:
    void command(const QString&) override {}
    void playEffect(const QString&) override {}
};
} // namespace

std::unique_ptr<Sound> createSystemSound(const QString&) { return std::make_unique<QuietSound>(); }
