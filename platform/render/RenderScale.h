#pragma once

#include <array>
#include <optional>

namespace ab {

// How large the 3D scene is drawn, as a share of the window's drawable size on each axis: the
// scene is drawn at drawable x scale and scaled up to the window; the interface always draws at
// the window's own resolution (see Renderer). Fixed (the --render-scale option, screenshots at
// 1) or dynamic: then it follows what the frames cost, so a frame stays within a phone's frame
// budget (60 frames a second) with room to spare - a pixel's cost falls with the square of the
// scale, so the scale moves by the square root of how far the cost is off.
//
// A frame's cost is its CPU time over all threads where that is known (a software rasteriser's
// threads included: on a phone or two cores there is no spare core to hide them on), else its
// wall time. Costs are taken in windows of kWindowFrames; each window's median decides, so a
// one-off long frame (a scene load) moves nothing. Plain data, no GL.
class RenderScale {
public:
    static constexpr float kMin = 0.5f;
    static constexpr float kMax = 1.f;
    static constexpr double kFrameBudgetMs = 1000.0 / 60.0;
    // A dynamic scale aims the frame's cost at this share of the budget...
    static constexpr double kTargetShare = 0.7;
    // ...and leaves it alone while the cost is within these shares of that aim.
    static constexpr double kLowShare = 0.75, kHighShare = 1.1;
    static constexpr int kWindowFrames = 31;
    static constexpr int kWarmUpFrames = 20;  // shaders compile in the first frames
    // One window moves the scale by at most this much down, or up.
    static constexpr float kMaxStepDown = 0.15f, kMaxStepUp = 0.1f;
    static constexpr float kStep = 1.f / 32;  // scales are multiples of this
    // Where a dynamic scale starts: under a software rasteriser lower, a GPU at full size.
    static constexpr float kSoftwareStart = 0.75f;

    static RenderScale Fixed(float scale);
    static RenderScale Dynamic(float start);

    // The scale the next frame draws at, kMin..kMax.
    float scale() const { return scale_; }
    bool dynamic() const { return dynamic_; }
    // One frame drawn, and what it cost (milliseconds, see above). A fixed scale ignores it.
    void FrameCost(double milliseconds);
    // Where the frame is drawn out of the program's sight (a browser's GPU process) there is no
    // cost to read, only the time from one shown frame to the next (milliseconds), and a frame
    // that keeps the display's pace cannot say how much room it has. So the scale comes down
    // when the frames fall behind (a window's median past kBehindShare of the budget) and goes
    // up one kStep a window while they keep pace (within kPaceShare), the first time no sooner
    // than kHoldWindows windows after it last came down, and short of the scale that fell
    // behind until kRetryWindows windows have kept pace (a climb back to it would only fall
    // behind again). Gaps over kPauseMs (a hidden tab, a scene load) are pauses, not frames.
    // Use one of FrameCost or FrameInterval, not both.
    void FrameInterval(double milliseconds);
    static constexpr double kBehindShare = 1.2, kPaceShare = 1.08;
    static constexpr int kHoldWindows = 8, kRetryWindows = 60;
    static constexpr double kPauseMs = 1000.0;

    // The scale asked for on the command line (--render-scale), for every window from now on;
    // none: the default (dynamic for the game, 1 for screenshots).
    static void SetAsked(std::optional<float> scale);
    static std::optional<float> asked();
    // What a game window draws at: the asked scale, else dynamic from kSoftwareStart under a
    // software rasteriser or from kMax on a GPU.
    static RenderScale ForGame(bool softwareRasteriser);
    // What screenshots draw at: the asked scale, else 1.
    static RenderScale ForStills();

private:
    RenderScale(float scale, bool dynamic) : scale_(scale), dynamic_(dynamic) {}
    static float Clamp(float scale);

    float scale_ = kMax;
    bool dynamic_ = false;
    int seen_ = 0;  // frames so far
    int filled_ = 0;
    int hold_ = 0;                  // windows to wait before a paced scale goes up again
    float ceiling_ = kMax + kStep;  // a paced scale stays below this (where it fell behind)
    int sinceBehind_ = 0;           // windows that kept pace since
    std::array<double, kWindowFrames> window_{};

    // Adds a frame's figure; a full window's median, or none while the window fills.
    std::optional<double> WindowMedian(double milliseconds);
};

}  // namespace ab
