#pragma once

#include <filesystem>
#include <string>

namespace ab {

// A fingerprint of the game's content (every file under the content folder, by its path inside
// it and its bytes, in path order; the designer's balance targets left out), so a replay recorded
// with other arenas, tuning or texts is recognised: 16 hexadecimal digits of an FNV-1a 64-bit hash.
// Not a protection against anyone forging a file, only against playing a battle with rules it was
// not played by.
class ContentHash {
public:
    static std::string Of(const std::filesystem::path& contentDir);
    // Of Paths::ContentDir(), computed once.
    static const std::string& Current();
};

}  // namespace ab
