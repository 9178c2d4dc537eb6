#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class GameObject;
class Player;

// Picks a combatant's melee target: the nearest other combatant or chest within kRadius world
// units. Every physics step it first hands the combatant the focus chosen from the previous
// step's candidates (Player::Focus), then gathers this step's candidates, so the focus follows
// the field one step late. The candidates are the physics world's overlap of the ball around the
// combatant; every combatant's ball comes from one pass per step (PhysicsWorld::Balls). Lives
// on every combatant object, beside its Player.
class FocusArea : public Component {
public:
    static constexpr float kRadius = 6.f;              // world units around the combatant
    static constexpr size_t kExpectedCandidates = 64;  // buffers are sized for this many

    Player* player = nullptr;  // the Player on the same object (found in Awake)

    // The candidate nearest to the combatant (3D distance); on equal distances the earlier one
    // in the overlap's order. Candidates destroyed, deactivated or killed since the step are
    // skipped. Nullptr when there is none.
    GameObject* GetFocus() const;
    // This step's candidates (other combatants and chests), in the overlap's order.
    size_t candidateCount() const { return targets_.size(); }
    // Combatants and chests remembered from earlier steps (gone chests are dropped now and then).
    size_t knownCount() const { return known_.size(); }

    void Awake() override;
    void FixedUpdate() override;

private:
    // A candidate seen so far: a combatant (with its Player) or a chest (without).
    struct Known {
        std::uint64_t id = 0;
        Ref<GameObject> object;
        Ref<Player> player;  // none for a chest
        bool chest = false;
    };
    // The index in known_ of a combatant or chest object, added at its first sight; -1 for
    // anything else (no Player: a cast's prop on the characters' layer).
    int KnownIndex(GameObject& object, bool chest);

    std::vector<std::uint32_t> targets_;  // this step's candidates: indices in known_
    // Every combatant and chest seen so far, in order of first sight. Steps refer to them by
    // index, so a step copies no reference. The combatants' objects are pooled, but an opened
    // chest is destroyed and a new one comes with a new id (ids are never reused): once
    // kExpectedCandidates entries have been added since the last look, the gone ones are
    // dropped, so the list stays as small as the field plus its chests.
    std::vector<Known> known_;
    size_t keptAtLastDrop_ = 0;  // known_.size() right after entries were last dropped
    // known_ by object id: an open-addressed table (linear probing, id 0 marks a free slot; ids
    // start at 1) kept at most half full, so a lookup reads one or two slots.
    std::vector<std::uint64_t> slotIds_;
    std::vector<std::uint32_t> slotKnown_;  // beside slotIds_: the index in known_
    void Index(std::uint64_t id, std::uint32_t known);
    void Grow();
    void DropGone();  // only while no step's candidate refers to known_ (targets_ empty)
};

}  // namespace ab
