/*
 * Pins down the exact stored form of array preferences and how damaged values are read. A string
 * array is a Base64 header, holding type byte 3 and one length byte per string, then "|" and the
 * texts run together. An integer array is Base64 throughout: type byte 1, then four bytes per
 * element. Tests write through the preferences and inspect the store, or plant text in the store
 * and read it back. A refused write leaves the old value, and a corrupt one reads as empty with
 * one log entry.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ProfileFixture.h"
#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "profile/ArrayEncoding.h"
#include "profile/PreferenceKeys.h"

namespace ab {
namespace {

using ArrayEncodingTest = test::ProfileTest;
using K = PreferenceKeys;

std::string B64(std::vector<std::uint8_t> bytes) {
    return Base64::Encode(bytes);
}

TEST_F(ArrayEncodingTest, TheTimelineIsStoredAsLengthBytesThenTheTexts) {
    const std::vector<std::string> timeline{"250", "Barbarian", "750", "Axe1", "1500"};
    ASSERT_TRUE(prefs().SetRewardTimeline(timeline));
    // The header is the type byte 3 followed by the lengths of "250", "Barbarian", "750", "Axe1"
    // and "1500". The texts need no separators, because the reader cuts them by these lengths.
    const std::string expected = B64({3, 3, 9, 3, 4, 4}) + "|250Barbarian750Axe11500";
    EXPECT_EQ(expected, "AwMJAwQE|250Barbarian750Axe11500");
    EXPECT_EQ(store->FindString(K::RewardTimeline), expected);
    EXPECT_EQ(prefs().GetRewardTimeline(), timeline);

    prefs().SetRewardTimeline({});
    // An empty array still stores its type byte and the separator.
    EXPECT_EQ(store->FindString(K::RewardTimeline), B64({3}) + "|");
    EXPECT_TRUE(prefs().GetRewardTimeline().empty());

    // Lengths count characters, so texts outside ASCII come back whole.
    const std::vector<std::string> words{"Ниндзя", "", "忍者"};
    prefs().SetRewardTimeline(words);
    // The six Cyrillic letters take 12 bytes and the two Japanese characters take 6, yet the
    // header says 6 and 2. The 0 keeps the empty string in its place.
    const std::string prefix = B64({3, 6, 0, 2}) + "|";
    EXPECT_EQ(store->FindString(K::RewardTimeline).value().substr(0, prefix.size()), prefix);
    EXPECT_EQ(prefs().GetRewardTimeline(), words);
}

TEST_F(ArrayEncodingTest, ATooLongStringIsRefusedAndThePreviousValueKept) {
    prefs().SetRewardTimeline({"250"});
    const auto before = store->FindString(K::RewardTimeline);
    LogCapture log;
    // A length has to fit in one byte, so 255 is the longest allowed. One bad string refuses the
    // whole array, and "500" is not stored either.
    EXPECT_FALSE(prefs().SetRewardTimeline({"500", std::string(256, 'x')}));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message,
              "Strings cannot be longer than 255 characters when setting reward_timeline");
    EXPECT_EQ(store->FindString(K::RewardTimeline), before);
    EXPECT_TRUE(prefs().SetRewardTimeline({std::string(255, 'x')}));
}

// Only valid UTF-8 can be cut back into the strings it came from: "\x80ab", "c" would count as
// 2 + 1 characters but be cut as "\x80a", "b". Such strings are refused when writing, and a
// stored text that is not valid UTF-8 reads as corrupt.
TEST_F(ArrayEncodingTest, InvalidUtf8IsRefusedBothWays) {
    prefs().SetRewardTimeline({"250"});
    const auto before = store->FindString(K::RewardTimeline);
    // In order: a stray continuation byte, two sequences cut short, an overlong form, a surrogate,
    // a code point above U+10FFFF and a byte that never occurs in UTF-8. The first literal is
    // split because a hex escape would otherwise swallow the "ab".
    for (const std::string bad :
         {"\x80"
          "ab",
          "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        LogCapture log;
        EXPECT_FALSE(prefs().SetRewardTimeline({bad, "c"}));
        EXPECT_TRUE(log.Contains("Strings must be valid UTF-8 text when setting reward_timeline"));
        EXPECT_EQ(store->FindString(K::RewardTimeline), before);
    }
    // The lengths 2 and 1 would fit the three letters if the stray byte were not counted, so it is
    // the UTF-8 check that has to reject this text.
    store->SetString(K::RewardTimeline, B64({3, 2, 1}) +
                                            "|\x80"
                                            "abc");
    LogCapture log;
    EXPECT_TRUE(prefs().GetRewardTimeline().empty());
    EXPECT_TRUE(log.Contains("Corrupt preference file for reward_timeline"));
    // Every valid sequence length still counts as one character.
    const std::vector<std::string> valid{"\x7F", "\xC2\x80", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF"};
    ASSERT_TRUE(prefs().SetRewardTimeline(valid));
    // Five header bytes encode to eight Base64 characters including padding, so the first eight
    // are the whole header.
    EXPECT_EQ(store->FindString(K::RewardTimeline)->substr(0, 8), B64({3, 1, 1, 1, 1}));
    EXPECT_EQ(prefs().GetRewardTimeline(), valid);
}

TEST_F(ArrayEncodingTest, ZoneFailuresAreLittleEndianInt32s) {
    // 258 is 0x0102 and is stored as 2, 1, 0, 0, which shows the byte order; -1 is four bytes of
    // 255, and the minimum sets only the top bit of the last byte.
    const std::vector<std::int32_t> fails{0, 1, -1, 258, std::numeric_limits<std::int32_t>::min()};
    prefs().SetCurrentZoneFails(fails);
    EXPECT_EQ(store->FindString(K::CurrentZoneFails),
              B64({1, 0, 0, 0, 0, 1, 0, 0, 0, 255, 255, 255, 255, 2, 1, 0, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(prefs().GetCurrentZoneFails(), fails);
    prefs().SetCurrentZoneFails({});
    EXPECT_EQ(store->FindString(K::CurrentZoneFails), B64({1}));
    EXPECT_TRUE(prefs().GetCurrentZoneFails().empty());
}

// A damaged stored text with the exact message that reading it must log.
struct CorruptCase {
    std::string stored;
    std::string message;
};

TEST_F(ArrayEncodingTest, CorruptStringArraysReadEmptyWithTheirMessage) {
    const std::string corrupt = "Corrupt preference file for reward_timeline";
    // A well-formed header with another type byte gets its own message, so a value of the wrong
    // type can be told from a damaged one.
    const CorruptCase cases[] = {
        {"AQ|abc", corrupt},  // "|" at index 2
        {"no separator", corrupt},
        {B64({3, 5}) + "|abc", corrupt},  // runs past the end
        {"!!!!|abc", corrupt},            // not Base64
        {B64({1, 3}) + "|abc", "reward_timeline is not a string array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store->SetString(K::RewardTimeline, c.stored);
        LogCapture log;
        EXPECT_TRUE(prefs().GetRewardTimeline().empty());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].message, c.message);
        EXPECT_EQ(store->FindString(K::RewardTimeline), c.stored) << "reading never repairs";
    }
}

TEST_F(ArrayEncodingTest, CorruptIntArraysReadEmptyWithTheirMessage) {
    const std::string corrupt = "Corrupt preference file for current_zone_fails";
    // The first case leaves two bytes after the type byte, where each element needs four. The last
    // has one complete element but type byte 2, so only its type is wrong.
    const CorruptCase cases[] = {
        {B64({1, 0, 0}), corrupt},  // not a whole number of elements
        {"", corrupt},              // no type byte at all
        {"%%%", corrupt},           // not Base64
        {B64({2, 0, 0, 0, 0}), "current_zone_fails is not a Int32 array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store->SetString(K::CurrentZoneFails, c.stored);
        LogCapture log;
        EXPECT_TRUE(prefs().GetCurrentZoneFails().empty());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].message, c.message);
    }
}

}  // namespace
}  // namespace ab
