#include "platform/SystemSound.h"

#include "platform/DeferredAudioPlayer.h"
#include "platform/MciInterpreter.h"

#include <QLibrary>

namespace {
// The program's sound: its command strings and effects interpreted over the deferred player.
class SystemSound : public Sound {
public:
    explicit SystemSound(const QString& programFolder)
        : m_player([module = programFolder + QStringLiteral("/tallvex-sound")] { return loadAudioModule(module); }),
          m_interpreter(programFolder, m_player) {}
    void command(const QString& mciCommand) override { m_interpreter.command(mciCommand); }
    void playEffect(const QString& relativePath) override { m_interpreter.playEffect(relativePath); }

private:
    DeferredAudioPlayer m_player;
    MciInterpreter m_interpreter;
};
} // namespace

std::unique_ptr<Sound> createSystemSound(const QString& programFolder) {
    return std::make_unique<SystemSound>(programFolder);
}

std::unique_ptr<AudioPlayer> loadAudioModule(const QString& modulePath) {
    // The module stays loaded for the rest of the program: the player it made lives on.
    QLibrary module(modulePath);
    using Create = AudioPlayer* (*)();
    const auto create = reinterpret_cast<Create>(module.resolve("tallvex_create_audio_player"));
    if (!create)
        return nullptr;
    return std::unique_ptr<AudioPlayer>(create());
}
