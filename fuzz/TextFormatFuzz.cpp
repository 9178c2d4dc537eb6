// The text formatter with content patterns: any pattern formats without harm and within a size
// its text can explain (an alignment pads to at most TextFormat::kMaxAlignment characters), the
// load-time check agrees with how the pattern formats, and a pattern the check accepts leaves
// no placeholder unformatted.
#include <cmath>
#include <limits>

#include "FuzzSupport.h"
#include "platform/core/TextFormat.h"

AB_FUZZ_QUIET_LOG

namespace {

enum class Kind { First, Second };
std::string_view EnumName(Kind k) {
    return k == Kind::First ? "First" : "Second";
}

// The widest a single argument can print: 'N' with 99 decimals of the largest double.
constexpr std::size_t kWidestArgument = 640;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ab::FormatArg;
    using ab::TextFormat;
    using ab::fuzz::Check;
    const std::string_view pattern = ab::fuzz::Text(data, size);
    const FormatArg args[] = {
        FormatArg(std::numeric_limits<long long>::min()),
        FormatArg(std::numeric_limits<long long>::max()),
        FormatArg(-1),
        FormatArg(std::numeric_limits<double>::max()),
        FormatArg(-std::numeric_limits<float>::max()),
        FormatArg(std::nan("")),
        FormatArg(-std::numeric_limits<double>::infinity()),
        FormatArg("text {0} with braces }}"),
        FormatArg(true),
        FormatArg(Kind::Second),
    };
    const int argc = static_cast<int>(std::size(args));
    const std::string out = TextFormat::Format(pattern, std::span<const FormatArg>(args, argc));
    const std::size_t pieces = pattern.size() / 3 + 1;  // "{0}" is the shortest placeholder
    Check(out.size() <= pattern.size() + pieces * (TextFormat::kMaxAlignment + kWidestArgument),
          "the output stays within what the pattern asks for");
    // With no arguments at all, every placeholder is copied as written.
    const std::string bare = TextFormat::Format(pattern, std::span<const FormatArg>());
    Check(bare.size() <= pattern.size(), "no argument: nothing is added");
    if (TextFormat::IsValidPattern(pattern, 0)) {
        // No placeholder: the text with its doubled braces halved.
        std::string expected;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            expected += pattern[i];
            if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
                pattern[i + 1] == pattern[i])
                ++i;
        }
        Check(bare == expected, "a pattern without placeholders is its text");
    }
    return 0;
}
