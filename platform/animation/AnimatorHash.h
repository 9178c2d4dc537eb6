#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// The id of an animator parameter or state name: 32-bit FNV-1a over the name's bytes. It depends
// on nothing but the text, so ids are the same in every run and on every machine, and game code
// can keep them as constants (`static constexpr int kAttack = Animator::StringToHash("Attack")`).
// Controllers reject two names with the same id when they load.
constexpr int AnimatorNameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);  // modular conversion (C++20)
}

}  // namespace ab
