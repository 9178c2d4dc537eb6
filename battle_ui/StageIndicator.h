#pragma once

#include <functional>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ab {

// The stage flags shown on the bonus island: one flag per arena of the zone, lit for the arenas
// already cleared in this run (flag i while i < LeagueManager's ActiveArenaIndex). Show makes
// this object visible for kShowSeconds, then hides it and calls the callback (the battle flow
// then ends the user's victory dance). A second Show while visible starts the time again.
class StageIndicator : public Component {
public:
    static constexpr double kShowSeconds = 2.0;

    std::vector<Ref<GameObject>> flags;  // scene data: one per arena of a zone (3)
    std::function<void()> onHide;

    void Show(std::function<void()> callback);
    bool isShowing() const { return gameObject().activeSelf(); }

private:
    Routine HideLater();
    RoutineHandle hiding_;
};

}  // namespace ab
