// The int-array encoding of the profile: any stored text reads without harm, and any list of
// integers (the input's bytes, four at a time) reads back exactly.
#include <cstring>

#include "FuzzSupport.h"
#include "profile/ArrayEncoding.h"

AB_FUZZ_QUIET_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ab::ArrayEncoding;
    using ab::fuzz::Check;
    const std::string_view text = ab::fuzz::Text(data, size);
    const std::vector<std::int32_t> read = ArrayEncoding::DecodeInts(text, "fuzz");
    Check(read.size() * 4 <= text.size(), "no more integers than the text can hold");

    std::vector<std::int32_t> values(size / 4);
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * 4);
    Check(ArrayEncoding::DecodeInts(ArrayEncoding::EncodeInts(values), "fuzz") == values,
          "a written int array reads back as written");
    return 0;
}
