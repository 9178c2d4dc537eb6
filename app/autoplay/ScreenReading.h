#pragma once

#include <optional>

namespace ab {

class GameObject;
class Text;

// Reading the screen as a player does: what a text says and whether a thing is shown.
class ScreenReading {
public:
    // The whole number a text shows ("250", "-3"); none when it shows anything else.
    static std::optional<long long> Number(const Text* text);
    // Shown: active in the scene's hierarchy (itself and every parent).
    static bool Shown(const GameObject* object);
};

}  // namespace ab
