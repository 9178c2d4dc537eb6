#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Collider;
class GameObject;
class Player;

// Picks a combatant's melee target: the nearest other combatant or chest within kRadius world
// units. Every physics step it first hands the combatant the focus chosen from the previous
// step's candidates (Player::Focus), then gathers this step's candidates, so the focus follows
// the field one step late. Lives on every combatant object, beside its Player.
class FocusArea : public Component {
public:
    static constexpr float kRadius = 6.f;              // world units around the combatant
    static constexpr size_t kExpectedCandidates = 64;  // buffers are sized for this many

    Player* player = nullptr;              // the Player on the same object (found in Awake)
    std::vector<Ref<GameObject>> targets;  // this step's candidates, in the overlap's order

    // The candidate nearest to the combatant (3D distance); on equal distances the earlier one
    // in `targets`. Candidates destroyed, deactivated or killed since the step are skipped.
    // Nullptr when there is none.
    GameObject* GetFocus() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    Player* PlayerOf(GameObject& object);

    std::vector<Collider*> overlaps_;         // the query's results, reused every step
    std::vector<Ref<Player>> targetPlayers_;  // beside `targets`: its Player, none for a chest
    // The Player of each combatant object seen so far, sorted by object id (ids are never
    // reused): a lookup here is far cheaper than searching the object's components every step,
    // and flat lists allocate only when they outgrow their reserve. The ids are searched apart
    // from the references, so a crowded field's lookups stay within a few cache lines.
    std::vector<std::uint64_t> playerIds_;
    std::vector<Ref<Player>> players_;  // beside playerIds_
};

}  // namespace ab
