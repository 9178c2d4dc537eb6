#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ab::test {

// The whole content of a file, byte for byte (empty when it cannot be read).
inline std::string ReadFileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace ab::test
