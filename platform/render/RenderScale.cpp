#include "platform/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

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

void RenderScale::FrameCost(double milliseconds) {
    if (!dynamic_ || !std::isfinite(milliseconds) || milliseconds < 0) return;
    if (++seen_ <= kWarmUpFrames) return;
    window_[static_cast<size_t>(filled_++)] = milliseconds;
    if (filled_ < kWindowFrames) return;
    filled_ = 0;
    std::nth_element(window_.begin(), window_.begin() + kWindowFrames / 2, window_.end());
    const double cost = window_[kWindowFrames / 2];
    const double aim = kFrameBudgetMs * kTargetShare;
    if (cost >= aim * kLowShare && cost <= aim * kHighShare) return;
    // The pixels' share of the cost scales with the area: move by the square root.
    const float wanted = scale_ * static_cast<float>(std::sqrt(aim / std::max(cost, 1e-3)));
    const float step = std::clamp(wanted, scale_ - kMaxStepDown, scale_ + kMaxStepUp);
    scale_ = Clamp(std::round(step / kStep) * kStep);
}

}  // namespace ab
