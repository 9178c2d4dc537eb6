#pragma once

#include <filesystem>
#include <string>

namespace ab {

// Where the game reads its content and keeps the player's files.
class Paths {
public:
    // The content folder (data/): `AB_DATA_DIR` when set, else the one set by SetContentDir,
    // else the folder the build was configured with.
    static std::filesystem::path ContentDir();
    static void SetContentDir(std::filesystem::path dir);
    static std::filesystem::path Content(const std::string& relative) {
        return ContentDir() / relative;
    }

    // The player's data folder: $XDG_DATA_HOME/arena-brawl, else ~/.local/share/arena-brawl.
    // Not created here; writers create it when they first write.
    static std::filesystem::path UserDataDir();
};

}  // namespace ab
