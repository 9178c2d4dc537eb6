#pragma once

#include <cstdint>
#include <string>

namespace ab {

// The sound card, through SDL2: 32-bit float stereo, fed by queueing (no audio callback, so the
// mixer stays on the main loop). Opening tries `driver` (empty: SDL's own choice, which the
// SDL_AUDIODRIVER variable can steer), and when that fails the `fallbackDriver` ("dummy": a
// device that plays into nothing at real-time speed), so a machine without sound hardware keeps
// running. When both fail the device stays closed and Queue does nothing.
class AudioDevice {
public:
    struct Options {
        int sampleRate = 48000;
        int bufferFrames = 1024;
        std::string driver;
        std::string fallbackDriver = "dummy";
    };

    AudioDevice() : AudioDevice(Options{}) {}
    explicit AudioDevice(const Options& options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    bool usingFallback() const { return fallback_; }
    const std::string& driverName() const { return driver_; }
    int sampleRate() const { return sampleRate_; }

    // Frames queued and not yet played.
    int QueuedFrames() const;
    // `frames` interleaved stereo frames.
    void Queue(const float* interleaved, int frames);

private:
    bool TryOpen(const std::string& driver, const Options& options);

    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    std::string driver_;
    bool fallback_ = false;
    bool queueWarned_ = false;
};

}  // namespace ab
