/*
 * Joins the path and bytes of every content file into one text and hashes that, so a renamed file
 * changes the result as much as an edited one.
 */
#include "app/replay/ContentHash.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include "app/replay/ReplayFile.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {

// The designer's balance targets lie with the content but are no rule of the game.
constexpr const char* kNotContent = "balance_targets.json";

}  // namespace

std::string ContentHash::Of(const std::filesystem::path& contentDir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().filename() != kNotContent)
            files.push_back(it->path());
    // A directory is listed in no promised order; without the sort, equal content could give
    // different hashes.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Relative and with forward slashes, so neither the folder's place nor the platform's
        // separator counts.
        all += std::filesystem::relative(file, contentDir).generic_string();
        // The zero byte marks where a path ends: without it, file "a" holding "bc" and file "ab"
        // holding "c" would join to the same text.
        all += '\0';
        all += bytes.str();
        all += '\0';
    }
    return fmt::format("{:016x}", ReplayFile::Checksum(all));
}

const std::string& ContentHash::Current() {
    static const std::string hash = Of(Paths::ContentDir());
    return hash;
}

}  // namespace ab
