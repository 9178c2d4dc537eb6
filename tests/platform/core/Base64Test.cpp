/*
 * Checks that Base64 encodes known texts, decodes them back, and gives no value for malformed
 * input.
 */
#include "platform/core/Base64.h"

#include <gtest/gtest.h>

namespace ab {
namespace {

TEST(Base64, KnownVectorsRoundTrip) {
    // One leftover byte pads with two signs, two bytes with one. The last row holds a zero byte,
    // hence its explicit length.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\x10", 3), "AP8Q"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto back = Base64::Decode(encoded);
        ASSERT_TRUE(back.has_value()) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace ab
