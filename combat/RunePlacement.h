#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class ArenaController;
class GameObject;
class RuneIndicator;
class Transform;

// A rune point of an arena: the first rune appears 5 s after the scene starts, then a new one
// every 15 s, a random one of `runes`. An uncollected rune is replaced; a taken one leaves the
// point empty until the next, with the countdown indicator showing meanwhile.
//
// Needs the objects tagged "ArenaManager" (the ArenaController, which creates the runes) and
// "WorldSpaceCanvas" (its child 1 holds the rune indicators).
class RunePlacement : public Component {
public:
    static constexpr float kFirstRuneSeconds = 5.f;
    static constexpr float kRunePeriodSeconds = 15.f;

    // ---- set by the scene builder ----------------------------------------------------------
    Transform* runePosition = nullptr;  // where runes appear (this object without it)
    std::vector<std::shared_ptr<const Template>> runes;  // chosen uniformly
    std::shared_ptr<const Template> indicatorTemplate;   // a RuneIndicator object
    Transform* target = nullptr;  // the point the indicator follows (this object without it)

    // ---- set by code -----------------------------------------------------------------------
    float generationTimeOut = kFirstRuneSeconds;  // seconds to the next rune
    GameObject* rune() const { return rune_.get(); }
    RuneIndicator* indicator() const { return indicator_.get(); }
    ArenaController* arenaController() const { return arenaController_.get(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<ArenaController> arenaController_;
    Ref<GameObject> rune_;
    Ref<GameObject> canvas_;
    Ref<RuneIndicator> indicator_;
    int shownSeconds_ = std::numeric_limits<int>::min();  // the countdown in indicator_->timer
};

}  // namespace ab
