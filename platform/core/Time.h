#pragma once

#include <cstdint>

namespace ab {

// The engine's game clock, readable everywhere. The main loop advances it; nothing else writes.
// All values are in seconds. During a fixed physics step `time()` reads the step's own time and
// `deltaTime()` the step length (0.02 s), as game code written for fixed steps expects.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;  // seconds per physics step
    // Sums of binary frame times drift by ulps (30 frames of 1/60 s are 0.4999…); deadlines
    // count as reached within this tolerance.
    static constexpr double kDeadlineTolerance = 1e-6;
    static bool Reached(double deadline) { return timeAsDouble() + kDeadlineTolerance >= deadline; }

    static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static float deltaTime() {
        return static_cast<float>(inFixedStep_ ? kFixedDeltaTime : deltaTime_);
    }
    static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(deltaTime_); }
    // This frame's length as the loop gave it (after the engine's clamp), in full precision.
    static double frameSecondsAsDouble() { return deltaTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }

    // Engine side: only the main loop and tests that drive time by hand call these.
    static void Reset();
    static void BeginFrame(double frameSeconds);
    static void BeginFixedStep(double stepTime);
    static void EndFixedStep();
    // Puts the clock where a replayed battle began: game time and frames counted so far.
    static void Restore(double timeSeconds, std::int64_t frameCount);

private:
    static inline double time_ = 0.0;
    static inline double deltaTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline bool inFixedStep_ = false;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace ab
