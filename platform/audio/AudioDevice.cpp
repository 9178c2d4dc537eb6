#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#if AB_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#endif

#include "platform/core/Log.h"

namespace ab {
namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));

#if AB_HAVE_ALSA
// ALSA prints every failed probe of a missing sound card to stderr before SDL moves on to the
// next driver; on a machine without one that is noise, so its reports go to the log instead.
// SDL loads the same libasound, so the handler covers its calls too.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Debug("audio: ALSA {}:{} ({}): {}{}{}", file ? file : "?", line, function ? function : "?",
               text, err ? ": " : "", err ? snd_strerror(err) : "");
}
#endif

void QuietAlsa() {
#if AB_HAVE_ALSA
    snd_lib_error_set_handler(&AlsaToLog);
#endif
}
}  // namespace

AudioDevice::AudioDevice(const Options& options) {
    QuietAlsa();
    if (TryOpen(options.driver, options)) return;
    if (!options.fallbackDriver.empty() && options.fallbackDriver != options.driver &&
        TryOpen(options.fallbackDriver, options)) {
        fallback_ = true;
        Log::Warn("audio: no sound device; playing into the '{}' driver", driver_);
        return;
    }
    Log::Warn("audio: no audio output at all; the game runs silent");
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::TryOpen(const std::string& driver, const Options& options) {
    // The driver is chosen when the subsystem starts; an override beats SDL_AUDIODRIVER.
    if (!driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const std::string label = driver.empty() ? std::string("default") : driver;
    if (!started) {
        Log::Info("audio: driver '{}' unavailable: {}", label, SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = nullptr;  // queued from the main loop
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Info("audio: driver '{}' has no device: {}", label, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = id;
    sampleRate_ = options.sampleRate;
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : label;
    SDL_PauseAudioDevice(device_, 0);
    Log::Info("audio: playing through '{}' at {} Hz", driver_, sampleRate_);
    return true;
}

int AudioDevice::QueuedFrames() const {
    return device_ ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame) : 0;
}

void AudioDevice::Queue(const float* interleaved, int frames) {
    if (!device_ || frames <= 0) return;
    if (SDL_QueueAudio(device_, interleaved, static_cast<Uint32>(frames * kBytesPerFrame)) != 0 &&
        !queueWarned_) {
        queueWarned_ = true;  // once: it would repeat every frame
        Log::Warn("audio: queueing failed: {}", SDL_GetError());
    }
}

}  // namespace ab
