#include "platform/audio/AudioDevice.h"

#include <system_error>

#include <SDL.h>

#if AB_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#endif

#include <system_error>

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

AudioDevice::AudioDevice(const Options& options) : sampleRate_(options.sampleRate) {
    QuietAlsa();
    // The driver asked for, else SDL_AUDIODRIVER (SDL's hint), looked up here: the opening
    // thread must not read SDL's hints while this one may set them. Empty: SDL's own order.
    std::string driver = options.driver;
    if (driver.empty())
        if (const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER)) driver = hint;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const bool background = false;  // the browser's one thread; its audio starts at once anyway
#else
    const bool background = options.inBackground;
#endif
    if (background) {
        try {
            opener_ = std::thread([this, driver, options] {
                Open(driver, options);
                SDL_TLSCleanup();  // SDL's per-thread error text: it frees only its own threads'
            });
            return;
        } catch (const std::system_error& e) {
            Log::Info("audio: no thread to open the device on ({}); opening it now", e.what());
        }
    }
    Open(driver, options);
}

AudioDevice::~AudioDevice() {
    if (opener_.joinable()) opener_.join();
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

bool AudioDevice::WaitUntilOpened() {
    if (opener_.joinable()) opener_.join();
    return isOpen();
}

void AudioDevice::Open(const std::string& driver, const Options& options) {
    if (!TryOpen(driver, options)) {
        const std::string& fallback = options.fallbackDriver;
        if (!fallback.empty() && fallback != driver && TryOpen(fallback, options)) {
            fallback_ = true;
            Log::Warn("audio: no sound device; playing into the '{}' driver", driver_);
        } else {
            Log::Warn("audio: no audio output at all; the game runs silent");
        }
    }
    open_.store(device_ != 0, std::memory_order_release);
    done_.store(true, std::memory_order_release);
}

bool AudioDevice::TryOpen(const std::string& driver, const Options& options) {
    // The driver alone, not SDL's audio subsystem: a subsystem's start also starts SDL's event
    // subsystem and its session-bus connection, which belong to the main thread. An empty name
    // makes SDL try its drivers in its own order.
    const std::string label = driver.empty() ? std::string("default") : driver;
    if (SDL_AudioInit(driver.c_str()) != 0) {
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
        SDL_AudioQuit();
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : label;
    SDL_PauseAudioDevice(id, 0);
    device_ = id;
    Log::Info("audio: playing through '{}' at {} Hz", driver_, sampleRate_);
    return true;
}

int AudioDevice::QueuedFrames() const {
    return isOpen() ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame) : 0;
}

void AudioDevice::Queue(const float* interleaved, int frames) {
    if (!isOpen() || frames <= 0) return;
    if (SDL_QueueAudio(device_, interleaved, static_cast<Uint32>(frames * kBytesPerFrame)) != 0 &&
        !queueWarned_) {
        queueWarned_ = true;  // once: it would repeat every frame
        Log::Warn("audio: queueing failed: {}", SDL_GetError());
    }
}

}  // namespace ab
