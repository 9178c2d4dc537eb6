#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace ab {

enum class SpawnType : std::int32_t { Player = 0, Rune = 1 };

// Marks a point of an arena layout (a combatant spawn or a rune point). It has no behaviour while
// the game runs; layout tools and tests read it.
class Spawn : public Component {
public:
    explicit Spawn(SpawnType t = SpawnType::Player) : type(t) {}
    SpawnType type;
};

}  // namespace ab
