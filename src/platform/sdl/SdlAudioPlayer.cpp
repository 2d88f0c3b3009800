#include "platform/sdl/SdlAudioPlayer.h"

#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>

namespace {
// Effects share one channel, so starting one cuts off the one before.
constexpr int kEffectChannel = 0;

// Debian's General MIDI sound fonts (package timgm6mb-soundfont and its alternatives), used
// when SDL_mixer has not been told of one.
const char* const kSoundFonts[] = {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
                                   "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

bool openMixer() {
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
}
} // namespace

struct SdlAudioPlayer::Device {
    bool open = false;
    QString driver;
    Mix_Music* music = nullptr;
    std::map<QString, Mix_Chunk*> effects;
    QString lastEffect;
    int effectsStarted = 0;
};

SdlAudioPlayer::SdlAudioPlayer() : m_device(new Device) {
    m_thread = std::thread([this] { run(); });
    post([this] { openDevice(); });
}

SdlAudioPlayer::~SdlAudioPlayer() {
    post([this] { closeDevice(); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
    delete m_device;
}

void SdlAudioPlayer::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SdlAudioPlayer::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

void SdlAudioPlayer::openDevice() {
    Device& d = *m_device;
    // The program's own signal handling stays in charge: SIGTERM and SIGINT must end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // ALSA without a single card initialises fine and then fails the open, complaining on
        // the terminal; when it lists no device there is no point in trying.
        const char* driver = SDL_GetCurrentAudioDriver();
        const bool noCard = driver && std::strcmp(driver, "alsa") == 0 && SDL_GetNumAudioDevices(0) == 0;
        d.open = !noCard && openMixer();
        if (!d.open)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!d.open) {
        // No usable sound card (ALSA may initialise and still refuse to open): carry on with the
        // dummy driver, so that music and effects run their course in silence.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            d.open = openMixer();
            if (!d.open)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!d.open)
        return;
    if (const char* name = SDL_GetCurrentAudioDriver())
        d.driver = QString::fromUtf8(name);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS)
        Mix_SetPostMix(&SdlAudioPlayer::measure, this);
    Mix_Init(MIX_INIT_MID);
    if (!Mix_GetSoundFonts()) {
        for (const char* font : kSoundFonts) {
            if (QFileInfo::exists(QString::fromUtf8(font))) {
                Mix_SetSoundFonts(font);
                break;
            }
        }
    }
}

void SdlAudioPlayer::closeDevice() {
    Device& d = *m_device;
    if (!d.open)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (d.music)
        Mix_FreeMusic(d.music);
    d.music = nullptr;
    for (auto& entry : d.effects) {
        if (entry.second)
            Mix_FreeChunk(entry.second);
    }
    d.effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

void SdlAudioPlayer::loadMusic(const QString& path) {
    post([this, path] {
        Device& d = *m_device;
        if (!d.open)
            return;
        if (d.music) {
            Mix_HaltMusic();
            Mix_FreeMusic(d.music);
        }
        // A damaged or unreadable file leaves no music loaded: the play that follows is silent.
        d.music = Mix_LoadMUS(path.toUtf8().constData());
    });
}

void SdlAudioPlayer::playMusic() {
    post([this] {
        Device& d = *m_device;
        if (d.open && d.music)
            Mix_PlayMusic(d.music, 0);
    });
}

void SdlAudioPlayer::stopMusic() {
    post([this] {
        if (m_device->open)
            Mix_HaltMusic();
    });
}

void SdlAudioPlayer::releaseMusic() {
    post([this] {
        Device& d = *m_device;
        if (!d.open || !d.music)
            return;
        Mix_HaltMusic();
        Mix_FreeMusic(d.music);
        d.music = nullptr;
    });
}

void SdlAudioPlayer::haltEffect() {
    post([this] {
        if (m_device->open)
            Mix_HaltChannel(kEffectChannel);
    });
}

void SdlAudioPlayer::startEffect(const QString& path) {
    post([this, path] {
        Device& d = *m_device;
        if (!d.open)
            return;
        // The few effects are loaded once and kept; a file that does not decode is remembered as
        // silent so that it is not read again at every key.
        auto found = d.effects.find(path);
        if (found == d.effects.end())
            found = d.effects.emplace(path, Mix_LoadWAV(path.toUtf8().constData())).first;
        if (!found->second)
            return;
        if (Mix_PlayChannel(kEffectChannel, found->second, 0) == kEffectChannel) {
            d.lastEffect = path;
            ++d.effectsStarted;
        }
    });
}

// Runs on SDL's audio thread with every buffer mixed for the device.
void SdlAudioPlayer::measure(void* player, unsigned char* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int loudest = 0;
    for (int i = 0; i < length / 2; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    auto& level = static_cast<SdlAudioPlayer*>(player)->m_loudest;
    int seen = level.load();
    while (loudest > seen && !level.compare_exchange_weak(seen, loudest)) {
    }
}

SdlAudioPlayer::State SdlAudioPlayer::state() {
    std::promise<State> promise;
    std::future<State> result = promise.get_future();
    post([this, &promise] {
        const Device& d = *m_device;
        State s;
        s.deviceOpen = d.open;
        s.driver = d.driver;
        s.musicLoaded = d.music != nullptr;
        s.musicPlaying = d.open && Mix_PlayingMusic() != 0;
        s.effectPlaying = d.open && Mix_Playing(kEffectChannel) != 0;
        s.lastEffect = d.lastEffect;
        s.effectsStarted = d.effectsStarted;
        s.loudestSample = std::min(32767, m_loudest.load());
        promise.set_value(s);
    });
    return result.get();
}
