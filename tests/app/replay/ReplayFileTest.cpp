/*
 * Puts recorded input through the codec and the replay file and back, in memory, and checks that
 * nothing changes on the way. Frames() builds a sequence that one codec encodes into a
 * ReplayWriter and another decodes from the bytes alone. Sample() builds a small file, which the
 * later tests read back, damage or mark as foreign. Refusal comes in two stages: FromBytes throws
 * for bytes it can't read, while CheckPlayable throws for a sound file made by another game
 * version or with other content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay/InputFrameCodec.h"
#include "app/replay/ReplayFile.h"
#include "platform/input/StickDirection.h"

namespace ab {
namespace {

// Frames of every kind the codec has a form for: a rest, stick turns and taps, a let-go, keys,
// a fractional and a whole pointer step, typed text, the window resized, hover, a controller
// plugged in, the mouse wheel, a changed frame length and a long run of nothing.
std::vector<std::pair<double, InputFrame>> Frames() {
    std::vector<std::pair<double, InputFrame>> out;
    // One frame is changed step by step and copied into the list, so whatever isn't reset carries
    // on: W stays held and the stick stays at (0.3, -0.25) to the end.
    InputFrame f;
    out.push_back({1.0 / 60, f});
    const auto stick = [&f](Vec2 v) {
        f.axes[0] = v.x;
        f.axes[1] = v.y;
    };
    stick(StickDirection::Of(10));
    out.push_back({1.0 / 60, f});
    stick(StickDirection::Of(14));
    f.padDown.set(static_cast<size_t>(PadButton::A));
    f.padUp.set(static_cast<size_t>(PadButton::A));
    out.push_back({1.0 / 60, f});
    f.padDown.reset();
    f.padUp.reset();
    stick(StickDirection::Of(140));  // a turn too far for one byte
    out.push_back({1.0 / 60, f});
    stick(Vec2{0});
    out.push_back({1.0 / 60, f});
    stick(Vec2{0.3f, -0.25f});  // a person's stick
    out.push_back({1.0 / 60, f});
    f.held.set(static_cast<size_t>(Key::W));
    f.down.set(static_cast<size_t>(Key::W));
    out.push_back({1.0 / 60, f});
    f.down.reset();
    f.pointerEvents = {{PointerEvent::kMouse, PointerEvent::Phase::Down, Vec2{640, 360}},
                       {3, PointerEvent::Phase::Move, Vec2{641.5f, 359.25f}}};
    // Unlike the pointer events, this list isn't cleared below, so both pointers stay down through
    // the long run without any event of their own.
    f.pointersDown = {PointerEvent::kMouse, 3};
    f.text = "Ni\xc3\xb1o";
    f.screen = Vec2{2400, 1080};
    f.hover = Vec2{640, 360};
    f.padCount = 1;
    f.wheel = -2.f;
    out.push_back({0.0167, f});
    f.pointerEvents.clear();
    f.text.clear();
    f.wheel = 0.f;
    f.hover.reset();
    // The first of these still differs from the frame before, by the cleared events, text, wheel
    // and hover; the other 299 repeat it exactly.
    for (int i = 0; i < 300; ++i)
        out.push_back({0.0167, f});
    f.axes[3] = 0.5f;
    out.push_back({0.0171, f});
    return out;
}

TEST(ReplayCodecTest, EveryFrameComesBackAsItWasWritten) {
    const auto frames = Frames();
    // Cards pressed before a frame that alone would be one turn byte, and before the last.
    const auto cardsOf = [&](size_t i) {
        return i == 1                   ? std::vector<int>{2}
               : i == frames.size() - 1 ? std::vector<int>{0}
                                        : std::vector<int>{};
    };
    InputFrameCodec writer;
    ReplayWriter out;
    for (size_t i = 0; i < frames.size(); ++i)
        writer.Encode(frames[i].first, frames[i].second, cardsOf(i), out);
    // Must follow the last Encode and precede the size check, so that whatever it adds is counted
    // too. The list has 309 frames, so even one byte for each would break the limit of 120.
    writer.Finish(out);
    EXPECT_LT(out.bytes().size(), 120u) << "300 unchanged frames are a few bytes";

    const std::string bytes = out.Take();
    ReplayReader in(bytes);
    // A codec of its own, so nothing the writer remembers can help the decoding.
    InputFrameCodec reader;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Fresh outputs for each frame: a value Decode failed to set can't pass as a leftover of
        // the frame before.
        double seconds = 0;
        InputFrame frame;
        std::vector<int> cards;
        ASSERT_TRUE(reader.Decode(in, seconds, frame, cards)) << "frame " << i;
        // Compared exactly: 1.0 / 60 rounded to 0.0167 would fail.
        EXPECT_EQ(seconds, frames[i].first) << "frame " << i;
        EXPECT_EQ(frame, frames[i].second) << "frame " << i;
        EXPECT_EQ(cards, cardsOf(i)) << "frame " << i;
    }
    // Bytes left over after the last frame would escape the comparisons above.
    EXPECT_TRUE(in.atEnd());
}

ReplayFile Sample() {
    ReplayFile f = ReplayFile::ForThisGame("sim", "sim");
    f.seed = 18446744073709551615u;  // the largest --seed
    ReplayBattle b;
    b.start = {{"sim", {{"mode", "deathmatch"}}}};
    b.frameCount = 2;
    // The length is given because the first byte is zero: without it the string would end there
    // and be empty.
    b.frames = std::string("\x00\xc0", 2);
    b.summary = ReplayBattle::Kept({{"ended", "died"}, {"combatants", {{{"nick", "A"}}}}});
    f.battles.push_back(b);
    return f;
}

TEST(ReplayFileTest, AFileReadsBackWithItsBattlesAndASummaryIsKeptShort) {
    const ReplayFile read = ReplayFile::FromBytes(Sample().Bytes(), "r.replay");
    ASSERT_EQ(read.battles.size(), 1u);
    EXPECT_EQ(read.kind, "sim");
    // A signed 64-bit number or a double on the way would not hold this value.
    EXPECT_EQ(read.seed, 18446744073709551615u);
    EXPECT_EQ(read.battles[0].frames, Sample().battles[0].frames);
    // The list of one combatant is kept as its count, yet EndsWith below must still tell A from B,
    // so the count alone can't be what it compares.
    EXPECT_EQ(read.battles[0].summary["combatants"], 1);
    EXPECT_TRUE(read.battles[0].EndsWith({{"ended", "died"}, {"combatants", {{{"nick", "A"}}}}}));
    EXPECT_FALSE(read.battles[0].EndsWith({{"ended", "died"}, {"combatants", {{{"nick", "B"}}}}}))
        << "a summary differing only in a combatant is another summary";
    // Refusal is an exception, so returning at all is the check.
    read.CheckPlayable("r.replay");
}

TEST(ReplayFileTest, ADamagedOrForeignFileIsRefusedSayingWhy) {
    const std::string good = Sample().Bytes();
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    // Changed before Bytes() is called, so the checksum fits and only CheckPlayable has a reason
    // to refuse.
    ReplayFile otherVersion = Sample();
    otherVersion.gameVersion = "0.0.9";
    ReplayFile otherContent = Sample();
    otherContent.contentHash = "0123456789abcdef";
    const std::pair<std::string, std::string> unreadable[] = {
        {flipped, "r.replay is damaged: its checksum does not match"},
        {good.substr(0, good.size() - 5), "r.replay is damaged"},
        {"not a replay at all, just text", "r.replay is not an Arena Brawl replay"},
        {"", "r.replay is not an Arena Brawl replay"},
    };
    for (const auto& [bytes, message] : unreadable) {
        try {
            ReplayFile::FromBytes(bytes, "r.replay");
            ADD_FAILURE() << message;
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    const std::pair<ReplayFile, std::string> foreign[] = {
        {otherVersion, "recorded by Arena Brawl 0.0.9; this is " AB_VERSION},
        {otherContent, "recorded with other game content (content 0123456789abcdef"},
    };
    for (const auto& [file, message] : foreign) {
        // Outside the try: a foreign file must still read, and an exception here fails the test.
        const ReplayFile read = ReplayFile::FromBytes(file.Bytes(), "r.replay");
        try {
            read.CheckPlayable("r.replay");
            ADD_FAILURE() << message;
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ab
