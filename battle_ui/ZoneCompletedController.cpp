/*
 * Show stores a callback, makes the texts opaque and starts Fade, which ends in Close; Close,
 * whoever calls it first, runs the callback.
 */
#include "battle_ui/ZoneCompletedController.h"

#include <array>
#include <string_view>

#include "league/LeagueManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

constexpr std::array<std::string_view, 4> kOpenedKeys{"shambles_opened", "tundra_opened",
                                                      "desert_opened", "dungeon_opened"};

}  // namespace

void ZoneCompletedController::Show(std::function<void()> callback) {
    finishAction = std::move(callback);
    const int zone = LeagueManager::Instance().ActiveZone();
    if (zone >= 0 && zone < static_cast<int>(kOpenedKeys.size()))
        if (Text* text = notice.get())
            text->text = Localization::Instance().Translate(kOpenedKeys[static_cast<size_t>(zone)]);
    SetAlpha(1.f);
    gameObject().SetActive(true);
    // A fade left from an earlier Show would otherwise run on and close this notice early.
    StopRoutine(fading_);
    fading_ = StartRoutine(Fade());
}

Routine ZoneCompletedController::Fade() {
    co_await Seconds(kHoldSeconds);
    const double start = Time::timeAsDouble();
    for (;;) {
        const double t = Time::timeAsDouble() - start;
        if (t >= kFadeSeconds) break;
        // The elapsed seconds serve as the fraction faded because kFadeSeconds is 1: 0.25 s in,
        // alpha is 0.75.
        SetAlpha(static_cast<float>(1.0 - t));
        co_await NextFrame();
    }
    Close();
}

void ZoneCompletedController::Close() {
    // Cleared before the call, so a callback that calls Show again keeps the action it stores.
    std::function<void()> done = std::move(finishAction);
    finishAction = nullptr;
    gameObject().SetActive(false);
    if (done) done();
}

void ZoneCompletedController::SetAlpha(float alpha) {
    for (Text* text : {congratulation.get(), notice.get()})
        if (text) text->color = Color{1, 1, 1, alpha};
}

}  // namespace ab
