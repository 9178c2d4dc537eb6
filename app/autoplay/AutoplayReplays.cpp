/*
 * Chooses between two endings of a stopped run: inside a battle the unfinished one is written too
 * and the path returned, between battles no path is.
 */
#include "app/autoplay/AutoplayReplays.h"

#include "app/replay/GameRecorder.h"

namespace ab {

std::optional<std::filesystem::path> AutoplayReplays::WriteFailure(
    GameRecorder& recorder, const std::optional<std::string>& recordFile,
    const std::filesystem::path& folder) {
    if (!recorder.inBattle()) {
        // The finished battles are still saved here, so an empty result doesn't mean that no file
        // was written.
        if (recordFile) recorder.File(false).Write(*recordFile);
        return std::nullopt;
    }
    const ReplayFile file = recorder.File(true);
    const std::filesystem::path path =
        recordFile ? std::filesystem::path(*recordFile)
                   : folder / ("autoplay-stopped-in-battle-" +
                               std::to_string(recorder.battlesBegun()) + ".replay");
    file.Write(path);
    return path;
}

}  // namespace ab
