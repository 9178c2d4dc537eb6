// Base64: decoding any text never fails unsafely, and whatever it decodes encodes and decodes
// back to the same bytes; any bytes survive an encode and decode.
#include "FuzzSupport.h"
#include "platform/core/Base64.h"

AB_FUZZ_QUIET_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ab::Base64;
    using ab::fuzz::Check;
    const std::string_view text = ab::fuzz::Text(data, size);
    if (const auto decoded = Base64::Decode(text)) {
        Check(decoded->size() <= text.size() / 4 * 3, "no more bytes than the text can hold");
        Check(Base64::Decode(Base64::Encode(*decoded)) == decoded, "decoded bytes re-encode");
    }
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string encoded = Base64::Encode(bytes);
    Check(encoded.size() == (size + 2) / 3 * 4, "four characters per three bytes");
    Check(Base64::Decode(encoded) == bytes, "any bytes survive an encode and decode");
    Check(Base64::Encode(text) == encoded, "both encoders agree");
    return 0;
}
