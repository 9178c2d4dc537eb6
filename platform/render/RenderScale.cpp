/*
 * Chooses the scale the 3D scene is drawn at and, when dynamic, adjusts it from frame timings.
 * Both feeds go through WindowMedian, which answers once per full window; between answers the
 * scale stands still. FrameCost steers towards a target cost, while FrameInterval only sees
 * whether frames keep pace and so climbs in small steps under a ceiling.
 */
#include "platform/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

// One value for the whole program; a RenderScale built earlier keeps the scale it was given.
std::optional<float>& Asked() {
    static std::optional<float> asked;
    return asked;
}

}  // namespace

float RenderScale::Clamp(float scale) {
    return std::isfinite(scale) ? std::clamp(scale, kMin, kMax) : kMax;
}

RenderScale RenderScale::Fixed(float scale) {
    return RenderScale(Clamp(scale), false);
}

RenderScale RenderScale::Dynamic(float start) {
    return RenderScale(Clamp(start), true);
}

void RenderScale::SetAsked(std::optional<float> scale) {
    Asked() = scale;
}

std::optional<float> RenderScale::asked() {
    return Asked();
}

RenderScale RenderScale::ForGame(bool softwareRasteriser) {
    if (Asked()) return Fixed(*Asked());
    return Dynamic(softwareRasteriser ? kSoftwareStart : kMax);
}

RenderScale RenderScale::ForStills() {
    return Fixed(Asked().value_or(kMax));
}

// The first 20 frames are skipped and 31 fill a window, so the first median comes with frame 51.
// nth_element may reorder the window because filled_ is already back at 0 and the next frames
// overwrite it.
std::optional<double> RenderScale::WindowMedian(double milliseconds) {
    if (++seen_ <= kWarmUpFrames) return std::nullopt;
    window_[static_cast<size_t>(filled_++)] = milliseconds;
    if (filled_ < kWindowFrames) return std::nullopt;
    filled_ = 0;
    std::nth_element(window_.begin(), window_.begin() + kWindowFrames / 2, window_.end());
    return window_[kWindowFrames / 2];
}

void RenderScale::FrameCost(double milliseconds) {
    if (!dynamic_ || !std::isfinite(milliseconds) || milliseconds < 0) return;
    const std::optional<double> cost = WindowMedian(milliseconds);
    if (!cost) return;
    const double aim = kFrameBudgetMs * kTargetShare;
    if (*cost >= aim * kLowShare && *cost <= aim * kHighShare) return;
    // The pixels' share of the cost scales with the area: move by the square root.
    const float wanted = scale_ * static_cast<float>(std::sqrt(aim / std::max(*cost, 1e-3)));
    // At scale 1 a cost of 23.3 ms against an aim of 11.67 wants 0.707; the step limit allows
    // 0.85, which rounds to 27/32.
    const float step = std::clamp(wanted, scale_ - kMaxStepDown, scale_ + kMaxStepUp);
    scale_ = Clamp(std::round(step / kStep) * kStep);
}

void RenderScale::FrameInterval(double milliseconds) {
    if (!dynamic_ || !std::isfinite(milliseconds) || milliseconds < 0 || milliseconds > kPauseMs)
        return;
    const std::optional<double> interval = WindowMedian(milliseconds);
    if (!interval) return;
    // Over 20 ms counts as behind, up to 18 ms as keeping pace; a median in between changes
    // nothing, not even the counters.
    if (*interval > kFrameBudgetMs * kBehindShare) {
        const float wanted = scale_ * static_cast<float>(std::sqrt(kFrameBudgetMs / *interval));
        ceiling_ = scale_;
        scale_ = Clamp(std::round(std::max(wanted, scale_ - kMaxStepDown) / kStep) * kStep);
        hold_ = kHoldWindows;
        sinceBehind_ = 0;
    } else if (*interval <= kFrameBudgetMs * kPaceShare) {
        // After falling behind at 1 the climb stops at 31/32, since the next step must stay below
        // the ceiling. Sixty paced windows lift the ceiling to 33/32, which lets 1 be reached
        // again.
        if (++sinceBehind_ >= kRetryWindows) ceiling_ = kMax + kStep;
        if (hold_ > 0)
            --hold_;
        else if (scale_ + kStep < ceiling_)
            scale_ = Clamp(scale_ + kStep);
    }
}

}  // namespace ab
