#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ab {

// A sound in memory: mono samples in -1..1 at a sample rate (frames per second). Clips are
// made once at start-up (GameClips) and shared read-only by everything that plays them.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    int frames() const { return static_cast<int>(samples_.size()); }
    // Seconds.
    float length() const {
        return sampleRate_ > 0
                   ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_)
                   : 0.f;
    }

    float Peak() const;  // largest |sample|
    float Rms() const;   // root mean square over the whole clip

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ab
