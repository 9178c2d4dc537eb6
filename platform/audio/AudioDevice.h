#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace ab {

// The sound card, through SDL2: 32-bit float stereo at the asked rate (SDL converts to what the
// hardware wants), fed by queueing (no audio callback, so the mixer stays on the main loop).
// Opening tries `driver` (empty: SDL_AUDIODRIVER, else SDL's own choice), and when that fails
// the `fallbackDriver` ("dummy": a device that plays into nothing at real-time speed), so a
// machine without sound hardware keeps running. When both fail the device stays closed and
// Queue does nothing.
//
// With `inBackground` the driver starts on a thread of its own and the constructor returns at
// once: a sound server can take a tenth of a second to answer, and the game's start does not
// wait for it. Until the device has opened, isOpen() is false (an AudioSystem then mixes
// silently at the pace of game time and starts feeding the device once it is open). The opening
// starts SDL's audio driver only (SDL_AudioInit), never a subsystem, so it shares nothing with
// what the main thread starts meanwhile. Where no thread can be started (the browser build) it
// opens at once. One device per process.
class AudioDevice {
public:
    struct Options {
        int sampleRate = 48000;
        int bufferFrames = 1024;
        std::string driver;
        std::string fallbackDriver = "dummy";
        bool inBackground = false;
    };

    AudioDevice() : AudioDevice(Options{}) {}
    explicit AudioDevice(const Options& options);
    // Waits for a background opening to end first.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Any thread.
    bool isOpen() const { return open_.load(std::memory_order_acquire); }
    // Whether a background opening is still under way.
    bool opening() const { return !done_.load(std::memory_order_acquire); }
    // Waits until the opening has ended; whether the device is open.
    bool WaitUntilOpened();
    // The rate the game mixes at (also before the device has opened).
    int sampleRate() const { return sampleRate_; }
    // Once the opening has ended (isOpen, or WaitUntilOpened returned):
    bool usingFallback() const { return fallback_; }
    const std::string& driverName() const { return driver_; }

    // Frames queued and not yet played.
    int QueuedFrames() const;
    // `frames` interleaved stereo frames; nothing before the device has opened.
    void Queue(const float* interleaved, int frames);

private:
    void Open(const std::string& driver, const Options& options);
    bool TryOpen(const std::string& driver, const Options& options);

    const int sampleRate_;
    std::uint32_t device_ = 0;  // written by the opening, read once `open_` says so
    std::string driver_;
    bool fallback_ = false;
    bool queueWarned_ = false;
    std::atomic<bool> open_{false};
    std::atomic<bool> done_{false};
    std::thread opener_;
};

}  // namespace ab
