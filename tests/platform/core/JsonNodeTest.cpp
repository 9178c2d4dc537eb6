/*
 * Checks that faults in JSON content produce messages that name the file, the place and what was
 * expected. Text that does not parse is placed by line and column; faults in parsed content, such
 * as a wrong type or a repeated key, are placed by their path from the root. Each failing read
 * runs inside ErrorOf, which turns the exception into text to compare.
 */
#include "platform/core/JsonNode.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ab {
namespace {

// Catches ContentError only, so an exception of another type escapes and fails the test. When
// nothing is thrown, the returned text matches no expected message.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonNode, ErrorsNameFilePlaceAndExpectation) {
    const auto doc =
        nlohmann::json::parse(R"({"spawns":[{"x":1},{"x":"far"}],"n":3.5,"mode":"x"})");
    const JsonNode root = JsonNode::Root(doc, "data/arena.json");
    EXPECT_EQ(root["spawns"].At(0)["x"].Float(), 1.f);
    EXPECT_EQ(ErrorOf([&] { root["spawns"].At(1)["x"].Float(); }),
              "data/arena.json: at /spawns/1/x: expected a number, found the string \"far\"");
    // A missing member is reported at the object that lacks it, here the root, written as a single
    // slash.
    EXPECT_EQ(ErrorOf([&] { root["walls"]; }),
              "data/arena.json: at /: expected a member \"walls\"");
    EXPECT_EQ(ErrorOf([&] { root["n"].Int(); }),
              "data/arena.json: at /n: expected a whole number, found the number 3.5");
    // The message counts elements, not indexes: index 5 needs 6.
    EXPECT_EQ(ErrorOf([&] { root["spawns"].At(5); }),
              "data/arena.json: at /spawns: expected at least 6 elements");
    EXPECT_EQ(ErrorOf([&] {
                  root["mode"].OneOf({"deathmatch", "league"});
              }),
              "data/arena.json: at /mode: expected one of \"deathmatch\", \"league\", found the "
              "string \"x\"");
    EXPECT_EQ(root.IntOr("missing", 4), 4);
}

TEST(JsonNode, LoadFileReportsMissingFilesAndSyntaxErrors) {
    EXPECT_NE(ErrorOf([] { JsonNode::LoadFile("/nonexistent/x.json"); }).find("cannot open"),
              std::string::npos);
    const auto path = std::filesystem::temp_directory_path() / "ab_jsonnode_bad.json";
    // The stray bracket is the eighth character of the third line, after two spaces, the quoted
    // key, the colon and a space.
    std::ofstream(path) << "{\n  \"a\": 1,\n  \"b\": ]\n}";
    const std::string e = ErrorOf([&] { JsonNode::LoadFile(path); });
    EXPECT_NE(e.find("ab_jsonnode_bad.json: at line 3, column 8"), std::string::npos) << e;
    std::filesystem::remove(path);

    const auto twice = std::filesystem::temp_directory_path() / "ab_jsonnode_twice.json";
    // The key x may appear once in a and once in b; only the second x within b is a fault.
    std::ofstream(twice) << R"({"a": {"x": 1, "y": 2}, "b": {"x": 1, "x": 3}})";
    EXPECT_NE(ErrorOf([&] { JsonNode::LoadFile(twice); }).find("the key \"x\" is written twice"),
              std::string::npos);
    std::filesystem::remove(twice);
}

// Every JSON fault is a content error with the file and the place, never an exception of the
// JSON library: a number a double cannot hold, broken UTF-8, a key written twice.
TEST(JsonNode, EveryKindOfJsonErrorNamesTheFileAndThePlace) {
    // For a number that is too large, the column is that of its last character: 1e999 fills
    // columns 14 to 18. The lone byte 0x80 is not valid UTF-8 and is reported where it stands, at
    // column 11.
    const struct {
        std::string text;
        std::string error;  // the start of the message
    } cases[] = {
        {"{\n  \"players\": 1e999\n}",
         "data/league.json: at line 2, column 18: expected valid JSON"},
        {"[1, -1e400]", "data/league.json: at line 1, column 10: expected valid JSON"},
        {"{\"name\": \"\x80\"}", "data/league.json: at line 1, column 11: expected valid JSON"},
        {"", "data/league.json: at line 1, column 1: expected valid JSON"},
        {R"({"zones": [{"x": 1, "x": 2}]})",
         "data/league.json: at /zones/0: the key \"x\" is written twice in one object"},
    };
    for (const auto& c : cases) {
        const std::string e = ErrorOf([&] { JsonNode::Parse(c.text, "data/league.json"); });
        // Searching backwards from position 0 can match only at the start, so the rest of the
        // message is left open.
        EXPECT_EQ(e.rfind(c.error, 0), 0u) << "got:  " << e << "\nwant: " << c.error;
    }
}

TEST(JsonNode, NumbersOutsideTheirTypeAreContentErrors) {
    // The first two are whole numbers, 2^64 - 1 and 2^32, but too big for an int. 1e300 fits a
    // double but not a float, whose largest value is about 3.4e38.
    const auto doc = JsonNode::Parse(
        R"({"huge": 18446744073709551615, "big": 4294967296, "far": 1e300, "ok": 3e38})", "t.json");
    const JsonNode root = JsonNode::Root(doc, "t.json");
    EXPECT_EQ(ErrorOf([&] { root["huge"].Int(); }),
              "t.json: at /huge: expected a whole number, found the number 18446744073709551615");
    EXPECT_NE(ErrorOf([&] { root["big"].Int(); }).find("expected a whole number"),
              std::string::npos);
    EXPECT_EQ(ErrorOf([&] { root["far"].Float(); }),
              "t.json: at /far: expected a number within the range of a float, found the number "
              "1e+300");
    EXPECT_EQ(root["ok"].Float(), 3e38f);
}

}  // namespace
}  // namespace ab
