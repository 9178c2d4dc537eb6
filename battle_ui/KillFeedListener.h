#pragma once

#include "combat/BattleFlowListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Summary;

// Tells the kill feed about kills, for a scene without the full battle flow: a component on the
// object tagged "GameController", where the match controller finds its BattleFlowListener.
// Every kill with a killer becomes a row of `summary`. The kill-streak banner belongs to the
// battle flow's top HUD, which this scene does not have: ShowStreak only counts the call.
class KillFeedListener : public Component, public BattleFlowListener {
public:
    static constexpr const char* kTag = "GameController";

    Ref<Summary> summary;

    void ShowKill(const PlayerInfo& who, const PlayerInfo& whom) override;
    void ShowStreak(const PlayerInfo& who) override;
    int streaksHeard() const { return streaks_; }

private:
    int streaks_ = 0;
};

}  // namespace ab
