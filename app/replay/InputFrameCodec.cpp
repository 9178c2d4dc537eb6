/*
 * Turns input frames into a compact byte stream and back, each frame as its difference from the
 * one before. Encode tries the cheapest form first: a pending run for an unchanged frame, then a
 * single turn byte, then a flags byte followed by the changed parts. Decode tells the three apart
 * by the top two bits and rebuilds the frame on top of Unchanged(). Both directions keep the same
 * last frame, length, pointer position and stick direction, and must update them at the same
 * points, or later frames decode wrongly. Finish must follow the last Encode.
 */
#include "app/replay/InputFrameCodec.h"

#include <cmath>

#include "platform/input/StickDirection.h"

namespace ab {
namespace {

// The parts follow the flags byte in the order of these bits and carry no tags of their own, so
// Encode and Decode must handle them in the same order. The highest value is 0x40, which leaves
// bit 0x80 clear and so keeps a flags byte apart from turns and runs.
enum Flag : std::uint8_t {
    kLength = 0x01,
    kKeys = 0x02,
    kButtons = 0x04,
    kStick = 0x08,
    kAxes = 0x10,
    kPointers = 0x20,
    kOther = 0x40,
};
// The first byte's top two bits: 0x: flags, 10: a turn of the stick and / or a tap of the
// attack button in one byte, 11: a run of unchanged frames.
constexpr std::uint8_t kTurn = 0x80, kRun = 0xC0, kKind = 0xC0;
constexpr std::uint8_t kTurnTap = 0x20;  // in a turn byte: the A button tapped
// A turn byte's low five bits: 0 the stick as it was, 1 the stick let go, else the stick
// pushed in the last direction it had (even from rest) turned by the bits less kTurnZero.
constexpr int kTurnStill = 0, kTurnRest = 1, kTurnZero = 17, kTurnMin = 2 - kTurnZero,
              kTurnMax = 31 - kTurnZero;
// A second flags byte, present only with kOther. Its parts too are written and read in bit order.
enum Other : std::uint8_t {
    kText = 1,
    kScreen = 2,
    kHover = 4,
    kPads = 8,
    kWheel = 16,
    kCards = 32
};
// A run byte has six bits for the length less one, so 63 + 1 frames is the longest run it can
// hold.
constexpr int kMaxRun = 64;
constexpr size_t kAttack = static_cast<size_t>(PadButton::A);
constexpr float kWholeLimit = 16777216.f;     // 2^24: whole floats up to here are exact
constexpr std::uint64_t kMaxEvents = 100000;  // pointer steps in one frame, far beyond any
constexpr std::uint64_t kMaxCards = 3;        // level-up cards on offer

// Writes a count, then an index byte and a state byte for each entry that changed or had an event.
// A key that goes down and stays held gives 1 | 2 = 3; one released gives 4. An index must fit in
// a byte.
template <size_t N>
void WriteBits(const std::bitset<N>& held, const std::bitset<N>& down, const std::bitset<N>& up,
               const std::bitset<N>& heldBefore, ReplayWriter& out) {
    int count = 0;
    for (size_t i = 0; i < N; ++i)
        count += held[i] != heldBefore[i] || down[i] || up[i];
    out.Unsigned(static_cast<std::uint64_t>(count));
    for (size_t i = 0; i < N; ++i)
        if (held[i] != heldBefore[i] || down[i] || up[i]) {
            out.Byte(static_cast<std::uint8_t>(i));
            out.Byte(static_cast<std::uint8_t>(held[i] | down[i] << 1 | up[i] << 2));
        }
}

// `held` must come in as the frame before had it: entries not listed in the stream keep that
// value. An index outside the set or a state above 7 marks the stream as damaged.
template <size_t N>
bool ReadBits(std::bitset<N>& held, std::bitset<N>& down, std::bitset<N>& up, ReplayReader& in) {
    const std::uint64_t count = in.Unsigned();
    if (count > N) return false;
    for (std::uint64_t k = 0; k < count; ++k) {
        const std::uint8_t i = in.Byte();
        const std::uint8_t bits = in.Byte();
        if (i >= N || bits > 7) return false;
        held[i] = bits & 1;
        down[i] = bits & 2;
        up[i] = bits & 4;
    }
    return !in.failed();
}

// True when the float converts to an integer and back without loss, which Position needs for
// writing differences. 12 passes; 12.5, 2^24, infinity and NaN do not.
bool Whole(float v) {
    return std::isfinite(v) && std::fabs(v) < kWholeLimit && std::floor(v) == v;
}

// The stick's direction code, or -1 at rest, or -2 for any other value.
int StickCode(const std::array<float, kPadAxisCount>& axes) {
    const Vec2 v{axes[0], axes[1]};
    if (v == Vec2{0}) return -1;
    const std::optional<int> code = StickDirection::CodeOf(v);
    return code ? *code : -2;
}

// A turn byte for `frame` after `same` (the frame before with nothing new), if one says it all:
// the same length, keys, axes other than the stick, pointers and the rest; the buttons as held
// or with A tapped alone; the stick still, let go, or pushed a few directions from `lastCode`.
std::optional<std::uint8_t> TurnByte(const InputFrame& frame, const InputFrame& same,
                                     int lastCode) {
    if (frame.held != same.held || frame.down.any() || frame.up.any()) return std::nullopt;
    // A turn byte can only say that A went down and up within one frame, so a frame with A still
    // held needs the full form.
    if (frame.padHeld != same.padHeld || frame.padHeld.test(kAttack)) return std::nullopt;
    std::bitset<kPadButtonCount> tap;
    tap.set(kAttack);
    const bool tapped = frame.padDown == tap && frame.padUp == tap;
    if (!tapped && (frame.padDown.any() || frame.padUp.any())) return std::nullopt;
    for (size_t a = 2; a < frame.axes.size(); ++a)
        if (frame.axes[a] != same.axes[a]) return std::nullopt;
    if (!frame.pointerEvents.empty() || frame.pointersDown != same.pointersDown ||
        !frame.text.empty() || frame.wheel != 0.f || frame.screen != same.screen ||
        frame.hover != same.hover || frame.padCount != same.padCount)
        return std::nullopt;
    int bits = kTurnStill;
    if (frame.axes[0] != same.axes[0] || frame.axes[1] != same.axes[1]) {
        const int to = StickCode(frame.axes);
        if (to == -1) {
            bits = kTurnRest;
        } else {
            if (to < 0) return std::nullopt;
            const int half = StickDirection::kCount / 2;
            // The shortest way round the circle, from -half up to half - 1 for an even count. From
            // code 0 to the last code, kCount - 1, the sum leaves half - 1 after the remainder, so
            // the turn is -1 and the bits are 16. Turns outside -15 to 14 do not fit in the bits 2
            // to 31 and take the full form.
            const int turn =
                (to - lastCode + StickDirection::kCount + half) % StickDirection::kCount - half;
            if (turn < kTurnMin || turn > kTurnMax) return std::nullopt;
            bits = turn + kTurnZero;
        }
    }
    return static_cast<std::uint8_t>(kTurn | (tapped ? kTurnTap : 0) | bits);
}

}  // namespace

// Carries over what lasts (held keys and buttons, axes, pointers down, hover, screen size,
// controller count) and clears what belongs to a single frame. A new field of InputFrame that
// lasts one frame has to be cleared here too, or it would repeat in every following frame.
InputFrame InputFrameCodec::Unchanged() const {
    InputFrame f = last_;
    f.down.reset();
    f.up.reset();
    f.padDown.reset();
    f.padUp.reset();
    f.pointerEvents.clear();
    f.text.clear();
    f.wheel = 0.f;
    f.quit = false;
    return f;
}

// From (100, 200) to (103, 198) this writes 0, +3, -2. The differences chain through lastPoint_,
// which pointer steps and hover share, so positions must be read back in the order they were
// written.
void InputFrameCodec::Position(Vec2 p, ReplayWriter& out) {
    if (Whole(p.x) && Whole(p.y)) {
        out.Byte(0);
        out.Signed(static_cast<std::int64_t>(p.x) - static_cast<std::int64_t>(lastPoint_.x));
        out.Signed(static_cast<std::int64_t>(p.y) - static_cast<std::int64_t>(lastPoint_.y));
    } else {
        out.Byte(1);
        out.Float(p.x);
        out.Float(p.y);
    }
    lastPoint_ = p;
}

Vec2 InputFrameCodec::Position(ReplayReader& in) {
    Vec2 p;
    // A last point with a fraction is cut to a whole number here just as in the writer: after
    // 10.5, a move to 12 is written as +2 and read as 10 + 2.
    if (in.Byte() == 0) {
        p.x = static_cast<float>(static_cast<std::int64_t>(lastPoint_.x) + in.Signed());
        p.y = static_cast<float>(static_cast<std::int64_t>(lastPoint_.y) + in.Signed());
    } else {
        p.x = in.Float();
        p.y = in.Float();
    }
    lastPoint_ = p;
    return p;
}

// Splits a long run into bytes of at most 64 frames: 100 frames become 0xFF (64) and 0xE3 (36).
// With nothing held back it writes nothing.
void InputFrameCodec::Finish(ReplayWriter& out) {
    while (run_ > 0) {
        const int n = std::min(run_, kMaxRun);
        out.Byte(static_cast<std::uint8_t>(kRun | (n - 1)));
        run_ -= n;
    }
}

void InputFrameCodec::Encode(double seconds, const InputFrame& input, const std::vector<int>& cards,
                             ReplayWriter& out) {
    InputFrame frame = input;
    // Dropped before the comparison, so a frame whose only news is a window close still counts as
    // unchanged.
    frame.quit = false;
    const InputFrame same = Unchanged();
    // Lengths are compared exactly, as the decoder repeats seconds_ for such a frame. last_ can
    // stay as it is: any events in it are cleared again by the next Unchanged().
    if (seconds == seconds_ && frame == same && cards.empty()) {
        ++run_;
        return;
    }
    // The frames held back come earlier in time, so their bytes must go out before any of this
    // frame's.
    Finish(out);
    // A turn byte has no room for a length or for cards, so both must be ruled out first.
    if (seconds == seconds_ && cards.empty())
        if (const std::optional<std::uint8_t> turn = TurnByte(frame, same, lastCode_)) {
            out.Byte(*turn);
            Keep(frame);
            return;
        }
    std::uint8_t flags = 0;
    if (seconds != seconds_) flags |= kLength;
    if (frame.held != same.held || frame.down.any() || frame.up.any()) flags |= kKeys;
    if (frame.padHeld != same.padHeld || frame.padDown.any() || frame.padUp.any())
        flags |= kButtons;
    if (frame.axes[0] != same.axes[0] || frame.axes[1] != same.axes[1]) flags |= kStick;
    for (size_t a = 2; a < frame.axes.size(); ++a)
        if (frame.axes[a] != same.axes[a]) flags |= kAxes;
    if (!frame.pointerEvents.empty() || frame.pointersDown != same.pointersDown) flags |= kPointers;
    std::uint8_t other = 0;
    if (!frame.text.empty()) other |= kText;
    if (frame.screen != same.screen) other |= kScreen;
    if (frame.hover != same.hover) other |= kHover;
    if (frame.padCount != same.padCount) other |= kPads;
    if (frame.wheel != 0.f) other |= kWheel;
    if (!cards.empty()) other |= kCards;
    if (other) flags |= kOther;
    out.Byte(flags);

    if (flags & kLength) {
        // The count is used only if multiplying it back gives exactly the same double, since the
        // decoder does that same multiplication. A frame of 1/60 s rounds to 167 ticks, which is
        // 0.0167 s and not equal, so it goes as a full double.
        const double ticks = std::round(seconds / kTick);
        if (ticks >= 0 && ticks < 1e9 && ticks * kTick == seconds) {
            out.Byte(0);
            out.Unsigned(static_cast<std::uint64_t>(ticks));
        } else {
            out.Byte(1);
            out.Double(seconds);
        }
    }
    if (flags & kKeys) WriteBits(frame.held, frame.down, frame.up, same.held, out);
    if (flags & kButtons) WriteBits(frame.padHeld, frame.padDown, frame.padUp, same.padHeld, out);
    if (flags & kStick) {
        const Vec2 stick{frame.axes[0], frame.axes[1]};
        if (stick == Vec2{0}) {
            // The kind byte: 0 at rest, 1 a direction code, 2 the raw floats for a stick value
            // that matches no direction.
            out.Byte(0);
        } else if (const std::optional<int> code = StickDirection::CodeOf(stick)) {
            out.Byte(1);
            out.Unsigned(static_cast<std::uint64_t>(*code));
        } else {
            out.Byte(2);
            out.Float(stick.x);
            out.Float(stick.y);
        }
    }
    if (flags & kAxes) {
        // Bit a stands for axis a, so the two low bits, the left stick's, stay 0. The floats
        // follow in rising order of axis.
        std::uint8_t mask = 0;
        for (size_t a = 2; a < frame.axes.size(); ++a)
            if (frame.axes[a] != same.axes[a]) mask |= static_cast<std::uint8_t>(1 << a);
        out.Byte(mask);
        for (size_t a = 2; a < frame.axes.size(); ++a)
            if (mask & (1 << a)) out.Float(frame.axes[a]);
    }
    if (flags & kPointers) {
        out.Unsigned(frame.pointerEvents.size());
        for (const PointerEvent& e : frame.pointerEvents) {
            out.Signed(e.id);
            out.Byte(static_cast<std::uint8_t>(e.phase));
            Position(e.position, out);
        }
        out.Unsigned(frame.pointersDown.size());
        for (std::int64_t id : frame.pointersDown)
            out.Signed(id);
    }
    if (flags & kOther) {
        out.Byte(other);
        if (other & kText) out.Text(frame.text);
        if (other & kScreen) {
            out.Float(frame.screen.x);
            out.Float(frame.screen.y);
        }
        if (other & kHover) {
            out.Byte(frame.hover ? 1 : 0);
            if (frame.hover) Position(*frame.hover, out);
        }
        if (other & kPads) out.Unsigned(static_cast<std::uint64_t>(frame.padCount));
        if (other & kWheel) out.Float(frame.wheel);
        if (other & kCards) {
            out.Unsigned(cards.size());
            for (int card : cards)
                out.Byte(static_cast<std::uint8_t>(card));
        }
    }
    seconds_ = seconds;
    Keep(frame);
}

// Called for each frame that is not part of a run, in both directions. lastCode_ changes only when
// the stick points in a known direction, so after a rest the next push is still measured from the
// last one.
void InputFrameCodec::Keep(const InputFrame& frame) {
    last_ = frame;
    if (const int code = StickCode(frame.axes); code >= 0) lastCode_ = code;
}

// After a false return the codec's state may be half updated, so the stream cannot be continued
// from there.
bool InputFrameCodec::Decode(ReplayReader& in, double& seconds, InputFrame& frame,
                             std::vector<int>& cards) {
    cards.clear();
    if (run_ > 0) {
        --run_;
        seconds = seconds_;
        frame = Unchanged();
        return true;
    }
    const std::uint8_t flags = in.Byte();
    if (in.failed()) return false;
    if ((flags & kKind) == kRun) {
        // The low bits hold the length less one, which is just what remains after this frame: 0xE3
        // returns one frame now and leaves 35 for the calls that follow.
        run_ = flags & ~kKind;  // this frame is the run's first
        seconds = seconds_;
        frame = Unchanged();
        return true;
    }
    frame = Unchanged();
    if ((flags & kKind) == kTurn) {
        const int bits = flags & 0x1F;
        if (bits != kTurnStill) {
            // The inverse of TurnByte: bits 16 mean one direction back from lastCode_. The sum is
            // not wrapped here, so StickDirection::Of has to take codes below 0 and past the last
            // one.
            const Vec2 v =
                bits == kTurnRest ? Vec2{0} : StickDirection::Of(lastCode_ + bits - kTurnZero);
            frame.axes[0] = v.x;
            frame.axes[1] = v.y;
        }
        if (flags & kTurnTap) {
            frame.padDown.set(kAttack);
            frame.padUp.set(kAttack);
        }
        seconds = seconds_;
        Keep(frame);
        return true;
    }
    if (flags & kLength) {
        const std::uint8_t kind = in.Byte();
        if (kind == 0)
            seconds_ = static_cast<double>(in.Unsigned()) * kTick;
        else if (kind == 1)
            seconds_ = in.Double();
        else
            return false;
    }
    if ((flags & kKeys) && !ReadBits(frame.held, frame.down, frame.up, in)) return false;
    if ((flags & kButtons) && !ReadBits(frame.padHeld, frame.padDown, frame.padUp, in))
        return false;
    if (flags & kStick) {
        const std::uint8_t kind = in.Byte();
        Vec2 stick{0};
        // The remainder keeps a code from a damaged stream within the known directions.
        if (kind == 1)
            stick = StickDirection::Of(static_cast<int>(in.Unsigned() % StickDirection::kCount));
        else if (kind == 2)
            stick = Vec2{in.Float(), in.Float()};
        else if (kind != 0)
            return false;
        frame.axes[0] = stick.x;
        frame.axes[1] = stick.y;
    }
    if (flags & kAxes) {
        const std::uint8_t mask = in.Byte();
        for (size_t a = 2; a < frame.axes.size(); ++a)
            if (mask & (1 << a)) frame.axes[a] = in.Float();
    }
    if (flags & kPointers) {
        // The limit and the check for a failed read keep a damaged count from growing the list
        // without end.
        const std::uint64_t events = in.Unsigned();
        if (events > kMaxEvents) return false;
        for (std::uint64_t k = 0; k < events && !in.failed(); ++k) {
            PointerEvent e;
            e.id = in.Signed();
            const std::uint8_t phase = in.Byte();
            if (phase > static_cast<std::uint8_t>(PointerEvent::Phase::Cancel)) return false;
            e.phase = static_cast<PointerEvent::Phase>(phase);
            e.position = Position(in);
            frame.pointerEvents.push_back(e);
        }
        const std::uint64_t down = in.Unsigned();
        if (down > 64) return false;
        // The pointers down are sent as a full list, not as changes, so the ids carried over from
        // the frame before must go first.
        frame.pointersDown.clear();
        for (std::uint64_t k = 0; k < down; ++k)
            frame.pointersDown.push_back(in.Signed());
    }
    if (flags & kOther) {
        const std::uint8_t other = in.Byte();
        if (other & kText) frame.text = in.Text();
        // Braces make the two reads run left to right, so x is read before y; arguments in
        // parentheses would have no such fixed order.
        if (other & kScreen) frame.screen = Vec2{in.Float(), in.Float()};
        if (other & kHover) {
            // A zero byte means that the hover ended, which differs from the kHover bit being
            // absent: then the old position stays.
            if (in.Byte())
                frame.hover = Position(in);
            else
                frame.hover.reset();
        }
        if (other & kPads) frame.padCount = static_cast<int>(in.Unsigned());
        if (other & kWheel) frame.wheel = in.Float();
        if (other & kCards) {
            const std::uint64_t count = in.Unsigned();
            if (count > kMaxCards) return false;
            for (std::uint64_t k = 0; k < count; ++k) {
                const std::uint8_t card = in.Byte();
                if (card >= kMaxCards) return false;
                cards.push_back(card);
            }
        }
    }
    // Most reads above are not checked one by one. This test comes before Keep so that a frame cut
    // short is not returned as a good one.
    if (in.failed()) return false;
    seconds = seconds_;
    Keep(frame);
    return true;
}

}  // namespace ab
