// The string-array encoding of the profile: any stored text reads without harm, and any list of
// strings the writer accepts reads back exactly (the input is the list, cut at NUL bytes).
#include "FuzzSupport.h"
#include "profile/ArrayEncoding.h"

AB_FUZZ_QUIET_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ab::ArrayEncoding;
    using ab::fuzz::Check;
    const std::string_view text = ab::fuzz::Text(data, size);
    for (const std::string& s : ArrayEncoding::DecodeStrings(text, "fuzz"))
        Check(s.size() <= text.size(), "a decoded string comes from the text");

    const std::vector<std::string> strings = ab::fuzz::Split(text, '\0');
    if (const auto stored = ArrayEncoding::EncodeStrings(strings, "fuzz")) {
        Check(ArrayEncoding::DecodeStrings(*stored, "fuzz") == strings,
              "a written string array reads back as written");
    } else {
        bool refusable = false;
        for (const std::string& s : strings)
            refusable = refusable || !ArrayEncoding::IsValidUtf8(s) ||
                        ArrayEncoding::CharacterCount(s) > ArrayEncoding::kMaxStringLength;
        Check(refusable, "only over-long or invalid strings are refused");
    }
    return 0;
}
