#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// Built character models put aside when a combatant changes its look (Character), so the next
// combatant shown as that model takes one instead of building its ~94 objects again: a busy
// field respawns bots all the time. A model is purely visual (its pose and shadow are worked out
// again once shown, see PoseDriver), so which copy a combatant wears changes nothing else.
//
// One per engine, found as its engine service and made on first use (Of), on an object of the
// scene: a scene change drops the shelf with what it holds. Models wait inactive under the
// shelf's object at the scene root, never under a combatant that moves. At most kPerModel copies
// of one model wait; a further one is destroyed.
class ModelShelf : public Component {
public:
    static constexpr std::size_t kPerModel = 4;
    static constexpr std::size_t kReserved = 32;  // stored entries before the list grows

    // The engine's shelf, made now if it has none.
    static ModelShelf& Of(Engine& engine);

    // A stored copy of `model` (the latest one put), moved under `parent` (its local pose kept)
    // and active itself; nullptr when none waits.
    GameObject* Take(std::string_view model, Transform& parent);
    // Puts `geometry`, a built `model`, aside: deactivated, under the shelf. Destroyed instead
    // when kPerModel copies of it already wait.
    void Put(std::string_view model, GameObject& geometry);
    // Copies waiting (of every model).
    std::size_t stored() const { return stored_.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Stored {
        std::string model;
        Ref<GameObject> geometry;
    };
    std::vector<Stored> stored_;  // oldest first
};

}  // namespace ab
