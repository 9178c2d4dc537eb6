#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// The notice of the result screen after a zone was passed: a congratulation and the name of the
// zone that opened, for the zone just passed (LeagueManager's ActiveZone: 0 "shambles_opened",
// 1 "tundra_opened", 2 "desert_opened", 3 "dungeon_opened"; any other zone keeps the text as it
// is). It stays kHoldSeconds, fades both texts out over kFadeSeconds and closes.
//
// Every Show starts opaque (a notice shown a second time does not start where the last fade
// ended), and the callback runs once per Show: a Close after the notice already closed, or a
// second Close from a button, does not repeat it.
class ZoneCompletedController : public Component {
public:
    static constexpr double kHoldSeconds = 2.0;
    static constexpr double kFadeSeconds = 1.0;

    Ref<Text> congratulation;
    Ref<Text> notice;
    std::function<void()> finishAction;

    void Show(std::function<void()> callback);
    // Hides the notice (which ends its fade) and calls finishAction if one is pending.
    void Close();
    bool isShowing() const { return gameObject().activeSelf(); }

private:
    Routine Fade();
    void SetAlpha(float alpha);
    RoutineHandle fading_;
};

}  // namespace ab
