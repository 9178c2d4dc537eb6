/*
 * Writes the static clock state that the header's getters read; between BeginFixedStep and
 * EndFixedStep those getters answer from the step's time.
 */
#include "platform/core/Time.h"

namespace ab {

void Time::Reset() {
    time_ = 0.0;
    deltaTime_ = 0.0;
    fixedTime_ = 0.0;
    inFixedStep_ = false;
    frameCount_ = 0;
}

void Time::BeginFrame(double frameSeconds) {
    deltaTime_ = frameSeconds;
    time_ += frameSeconds;
    ++frameCount_;
}

void Time::BeginFixedStep(double stepTime) {
    fixedTime_ = stepTime;
    inFixedStep_ = true;
}

void Time::EndFixedStep() {
    inFixedStep_ = false;
}

void Time::Restore(double timeSeconds, std::int64_t frameCount) {
    time_ = timeSeconds;
    fixedTime_ = timeSeconds;
    // No frame has run since the restore, so its length is zero until BeginFrame.
    deltaTime_ = 0.0;
    inFixedStep_ = false;
    frameCount_ = frameCount;
}

}  // namespace ab
