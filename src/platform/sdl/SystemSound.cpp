#include "platform/sdl/SystemSound.h"

#include "platform/MciInterpreter.h"
#include "platform/sdl/SdlAudioPlayer.h"

namespace {
// The program's sound: its command strings and effects interpreted over the SDL player.
class SystemSound : public Sound {
public:
    explicit SystemSound(const QString& programFolder) : m_interpreter(programFolder, m_player) {}
    void command(const QString& mciCommand) override { m_interpreter.command(mciCommand); }
    void playEffect(const QString& relativePath) override { m_interpreter.playEffect(relativePath); }

private:
    SdlAudioPlayer m_player;
    MciInterpreter m_interpreter;
};
} // namespace

std::unique_ptr<Sound> createSystemSound(const QString& programFolder) {
    return std::make_unique<SystemSound>(programFolder);
}
