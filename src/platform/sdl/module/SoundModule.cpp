// The audio back end as a loadable module, so that the program itself does not pull in the
// sound libraries (SDL, FluidSynth and their codecs) before it needs them.
#include "platform/sdl/SdlAudioPlayer.h"

extern "C" __attribute__((visibility("default"))) AudioPlayer* tallvex_create_audio_player() {
    return new SdlAudioPlayer;
}
