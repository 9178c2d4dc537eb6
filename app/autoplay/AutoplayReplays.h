#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ab {

class GameRecorder;

// The replay an autoplay run leaves when a check stopped it inside a battle: the battles
// recorded so far and the one it stopped in (unfinished), in the --record file when there is
// one, else as "autoplay-stopped-in-battle-N.replay" in `folder` (the profile's). None when the
// run stopped between battles (there is no battle to replay). Throws ReplayError when the file
// cannot be written.
class AutoplayReplays {
public:
    static std::optional<std::filesystem::path> WriteFailure(
        GameRecorder& recorder, const std::optional<std::string>& recordFile,
        const std::filesystem::path& folder);
};

}  // namespace ab
