#pragma once

// What the fuzz targets share: a quiet log (the decoders report every corrupt input, which would
// flood the output and slow the run down) and property checks that end the run as a crash, so
// libFuzzer keeps the input that broke them.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace ab::fuzz {

inline void Quiet() {
    Log::SetLevel(LogLevel::Off);
}

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", property);
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at every `separator` byte: how several strings come out of one input.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace ab::fuzz

// Every target quiets the log once, before the first input.
#define AB_FUZZ_QUIET_LOG                                                  \
    extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) { \
        ab::fuzz::Quiet();                                                 \
        return 0;                                                          \
    }
