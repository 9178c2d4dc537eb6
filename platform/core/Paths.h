#pragma once

#include <filesystem>
#include <string>

namespace ab {

// Where the game reads its content and keeps the player's files.
class Paths {
public:
    // The content folder (data/): `AB_DATA_DIR` when set, else the one set by SetContentDir,
    // else the installed content beside the executable (InstalledContentDir) when there is
    // one, else the folder the build was configured with. So an installed game runs from any
    // working directory, and a build tree reads the source tree's content.
    static std::filesystem::path ContentDir();
    // `<folder of the executable>/../share/arena-brawl/data` when that folder exists, else
    // empty. Looked up once.
    static std::filesystem::path InstalledContentDir();
    // The folder the running executable lives in (empty when it cannot be told).
    static std::filesystem::path ExecutableDir();
    static void SetContentDir(std::filesystem::path dir);
    static std::filesystem::path Content(const std::string& relative) {
        return ContentDir() / relative;
    }

    // The player's data folder: $XDG_DATA_HOME/arena-brawl, else ~/.local/share/arena-brawl.
    // Not created here; writers create it when they first write.
    static std::filesystem::path UserDataDir();
};

}  // namespace ab
