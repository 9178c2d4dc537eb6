#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The icons of the settings toggles, drawn from shapes: a speaker with sound waves or crossed
// out, a phone shaking or still.
class SettingsSprites {
public:
    static constexpr std::string_view kSoundOn = "Settings/SoundOn";
    static constexpr std::string_view kSoundOff = "Settings/SoundOff";
    static constexpr std::string_view kVibroOn = "Settings/VibroOn";
    static constexpr std::string_view kVibroOff = "Settings/VibroOff";

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
