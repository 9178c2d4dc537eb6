// The game's own elementary functions against long-double references: special values bit for
// bit, and within one unit in the last place (nearly always the correctly rounded float) over
// structured samples of their domains. bench/core's math_sweep runs every float.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Rng.h"
#include "support/FloatUlps.h"

namespace ab {
namespace {

using test::UlpDistance;
// Expected values at the edges of the float range. kNan also fixes the exact bit pattern that
// invalid arguments must return.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// The smallest positive float, 2^-149; half of it is where results round to zero.
constexpr float kMinSub = std::numeric_limits<float>::denorm_min();
constexpr float kMax = std::numeric_limits<float>::max();

// Copying the bytes is the defined way to read a float's bits. It keeps apart what == does not,
// such as 0 and -0.
std::uint32_t Bits(float x) {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}
// The inverse of Bits(); the sweeps use it to step through floats by bit pattern.
float FromBits(std::uint32_t u) {
    float x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

using Unary = float (*)(float);
using Binary = float (*)(float, float);

// Same bits, or both NaN (every invalid argument gives the one quiet NaN).
::testing::AssertionResult SameFloat(float got, float want) {
    // NaN compares unequal to everything, itself included, so it needs its own branch. Any NaN
    // other than the one quiet pattern is a failure, even one that differs only in sign or
    // payload.
    if (std::isnan(want)) {
        if (Bits(got) == Bits(kNan)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << got << ", want the quiet NaN";
    }
    // Comparing bits rather than values makes a lost sign of zero fail: sin(-0) must give -0, not
    // 0.
    if (Bits(got) == Bits(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << " (" << std::hexfloat << got
                                         << "), want " << want << " (" << want << ")";
}

// One row of the table: f(x) must equal want bit for bit.
struct UnaryCase {
    const char* name;
    Unary f;
    float x, want;
};

// The rows sit on the edges of each domain. Exp(89) overflows because ln of the largest float is
// about 88.72, and Exp(-104) is below ln(2^-150), about -103.97, so it rounds to zero. Exp2(-150)
// lies exactly halfway between 0 and 2^-149, and the tie goes to the even one, zero.
TEST(Elementary, SpecialValuesOfOneArgument) {
    // Written in hex so that they are exactly the floats nearest to pi and pi/2, with no decimal
    // conversion in between.
    const float pi = 0x1.921fb6p+1f, halfPi = 0x1.921fb6p+0f;
    const UnaryCase cases[] = {
        {"sin", Mathf::Sin, 0.f, 0.f},
        {"sin", Mathf::Sin, -0.f, -0.f},
        {"sin", Mathf::Sin, kMinSub, kMinSub},
        {"sin", Mathf::Sin, -1e-30f, -1e-30f},
        {"sin", Mathf::Sin, kInf, kNan},
        {"sin", Mathf::Sin, -kInf, kNan},
        {"sin", Mathf::Sin, kNan, kNan},
        {"cos", Mathf::Cos, -0.f, 1.f},
        {"cos", Mathf::Cos, kInf, kNan},
        {"cos", Mathf::Cos, kNan, kNan},
        {"tan", Mathf::Tan, -0.f, -0.f},
        {"tan", Mathf::Tan, kInf, kNan},
        {"asin", Mathf::Asin, -0.f, -0.f},
        {"asin", Mathf::Asin, 1.f, halfPi},
        {"asin", Mathf::Asin, -1.f, -halfPi},
        {"asin", Mathf::Asin, 1.0000001f, kNan},
        {"asin", Mathf::Asin, -kInf, kNan},
        {"acos", Mathf::Acos, 1.f, 0.f},
        {"acos", Mathf::Acos, -1.f, pi},
        {"acos", Mathf::Acos, -0.f, halfPi},
        {"acos", Mathf::Acos, -1.0000001f, kNan},
        {"acos", Mathf::Acos, kNan, kNan},
        {"atan", Mathf::Atan, -0.f, -0.f},
        {"atan", Mathf::Atan, kInf, halfPi},
        {"atan", Mathf::Atan, -kInf, -halfPi},
        {"atan", Mathf::Atan, kNan, kNan},
        {"exp", Mathf::Exp, -0.f, 1.f},
        {"exp", Mathf::Exp, kInf, kInf},
        {"exp", Mathf::Exp, -kInf, 0.f},
        {"exp", Mathf::Exp, 89.f, kInf},
        {"exp", Mathf::Exp, -104.f, 0.f},
        {"exp", Mathf::Exp, kNan, kNan},
        {"exp2", Mathf::Exp2, 10.f, 1024.f},
        {"exp2", Mathf::Exp2, -149.f, kMinSub},
        {"exp2", Mathf::Exp2, -150.f, 0.f},
        {"exp2", Mathf::Exp2, 128.f, kInf},
        {"exp2", Mathf::Exp2, -kInf, 0.f},
        {"log", Mathf::Log, 1.f, 0.f},
        {"log", Mathf::Log, 0.f, -kInf},
        {"log", Mathf::Log, -0.f, -kInf},
        {"log", Mathf::Log, -kMinSub, kNan},
        {"log", Mathf::Log, kInf, kInf},
        {"log", Mathf::Log, -kInf, kNan},
        {"log", Mathf::Log, kNan, kNan},
        {"log2", Mathf::Log2, kMinSub, -149.f},
        {"log2", Mathf::Log2, 0x1p127f, 127.f},
        {"log10", Mathf::Log10, 1000.f, 3.f},
        {"log10", Mathf::Log10, 1e-5f, -5.f},
        {"log10", Mathf::Log10, 0.f, -kInf},
    };
    for (const UnaryCase& c : cases)
        EXPECT_TRUE(SameFloat(c.f(c.x), c.want)) << c.name << "(" << c.x << ")";
}

struct BinaryCase {
    const char* name;
    Binary f;
    float a, b, want;
};

// Signs of zero choose the side in atan2: (0, -0) is pi while (-0, -0) is -pi. Pow follows the C
// rules: anything to the power 0 and 1 to any power are 1, even with NaN, and a negative base
// needs a whole exponent, whose oddness decides the sign. Hypot with an infinite side is infinite
// even when the other side is NaN.
TEST(Elementary, SpecialValuesOfTwoArguments) {
    // The floats nearest to pi, pi/2, pi/4 and 3 pi/4, the last two for atan2 of two infinities.
    const float pi = 0x1.921fb6p+1f, halfPi = 0x1.921fb6p+0f, quarter = 0x1.921fb6p-1f,
                threeQuarters = 0x1.2d97c8p+1f;
    const BinaryCase cases[] = {
        {"atan2", Mathf::Atan2, 0.f, 0.f, 0.f},
        {"atan2", Mathf::Atan2, -0.f, 0.f, -0.f},
        {"atan2", Mathf::Atan2, 0.f, -0.f, pi},
        {"atan2", Mathf::Atan2, -0.f, -0.f, -pi},
        {"atan2", Mathf::Atan2, 0.f, -1.f, pi},
        {"atan2", Mathf::Atan2, -0.f, -1.f, -pi},
        {"atan2", Mathf::Atan2, 1.f, 0.f, halfPi},
        {"atan2", Mathf::Atan2, -1.f, -0.f, -halfPi},
        {"atan2", Mathf::Atan2, kInf, kInf, quarter},
        {"atan2", Mathf::Atan2, -kInf, -kInf, -threeQuarters},
        {"atan2", Mathf::Atan2, kInf, 5.f, halfPi},
        {"atan2", Mathf::Atan2, 5.f, kInf, 0.f},
        {"atan2", Mathf::Atan2, -5.f, -kInf, -pi},
        {"atan2", Mathf::Atan2, kMinSub, kMax, 0.f},
        {"atan2", Mathf::Atan2, kMax, kMinSub, halfPi},
        {"atan2", Mathf::Atan2, kNan, 1.f, kNan},
        {"atan2", Mathf::Atan2, 1.f, kNan, kNan},
        {"pow", Mathf::Pow, kNan, 0.f, 1.f},
        {"pow", Mathf::Pow, 1.f, kNan, 1.f},
        {"pow", Mathf::Pow, kNan, 1.f, kNan},
        {"pow", Mathf::Pow, 2.f, kNan, kNan},
        {"pow", Mathf::Pow, -1.f, kInf, 1.f},
        {"pow", Mathf::Pow, 0.5f, kInf, 0.f},
        {"pow", Mathf::Pow, 0.5f, -kInf, kInf},
        {"pow", Mathf::Pow, 2.f, kInf, kInf},
        {"pow", Mathf::Pow, -2.f, -kInf, 0.f},
        {"pow", Mathf::Pow, -0.f, -3.f, -kInf},
        {"pow", Mathf::Pow, -0.f, -2.f, kInf},
        {"pow", Mathf::Pow, 0.f, -0.5f, kInf},
        {"pow", Mathf::Pow, -0.f, 3.f, -0.f},
        {"pow", Mathf::Pow, -0.f, 2.f, 0.f},
        {"pow", Mathf::Pow, kInf, -1.f, 0.f},
        {"pow", Mathf::Pow, kInf, 0.5f, kInf},
        {"pow", Mathf::Pow, -kInf, -3.f, -0.f},
        {"pow", Mathf::Pow, -kInf, 3.f, -kInf},
        {"pow", Mathf::Pow, -kInf, 2.f, kInf},
        {"pow", Mathf::Pow, -2.f, 3.f, -8.f},
        {"pow", Mathf::Pow, -2.f, 0.5f, kNan},
        {"pow", Mathf::Pow, -2.f, 0x1p24f, kInf},     // a huge float is even
        {"pow", Mathf::Pow, -1.f, 16777215.f, -1.f},  // the largest odd float
        {"pow", Mathf::Pow, 2.f, 10.f, 1024.f},
        {"pow", Mathf::Pow, 10.f, -2.f, 0.01f},
        {"pow", Mathf::Pow, 2.f, -149.f, kMinSub},
        {"pow", Mathf::Pow, 2.f, -151.f, 0.f},
        {"pow", Mathf::Pow, 2.f, 128.f, kInf},
        {"pow", Mathf::Pow, 7.f, 1.f, 7.f},
        {"hypot", Mathf::Hypot, 3.f, -4.f, 5.f},
        {"hypot", Mathf::Hypot, kMax, kMax, kInf},
        {"hypot", Mathf::Hypot, kMinSub, 0.f, kMinSub},
        {"hypot", Mathf::Hypot, kNan, -kInf, kInf},
        {"hypot", Mathf::Hypot, kNan, 1.f, kNan},
    };
    for (const BinaryCase& c : cases)
        EXPECT_TRUE(SameFloat(c.f(c.a, c.b), c.want)) << c.name << "(" << c.a << ", " << c.b << ")";
}

// Accuracy over samples: every result within one unit of the reference, and at most one in
// 100,000 not the correctly rounded one (the kernels work to about 2^-50).
struct Tally {
    // Counts of samples and of results that differ from the rounded reference; ExpectAccurate()
    // judges their ratio.
    long samples = 0, misrounded = 0;
    int worst = 0;
    // The arguments of the worst result, so a failure can be reproduced; the second stays 0 for
    // functions of one argument.
    float worstAt = 0, worstAt2 = 0;
    // The reference is rounded to float before comparing, so a distance of 0 means the result is
    // the float that the long-double value rounds to.
    void Add(float got, long double ref, float x, float y = 0) {
        const float want = static_cast<float>(ref);
        ++samples;
        const int d = UlpDistance(got, want);
        misrounded += d != 0;
        // Strictly greater, so the first argument that reached the worst distance is the one
        // reported.
        if (d > worst) {
            worst = d;
            worstAt = x;
            worstAt2 = y;
        }
    }
};

// Call it after all samples are in. Arguments print as hex floats, which name the exact float to
// try again.
void ExpectAccurate(const char* name, const Tally& t) {
    EXPECT_LE(t.worst, 1) << name << " at " << std::hexfloat << t.worstAt << ", " << t.worstAt2;
    // Multiplying avoids an integer division that would round the ratio down to 0. With fewer than
    // 100,000 samples not one misrounding passes: 1 * 100000 is more than 50,000. With 150,000
    // samples one is allowed.
    EXPECT_LE(t.misrounded * 100000, t.samples)
        << name << ": " << t.misrounded << " of " << t.samples << " not correctly rounded";
}

// Floats of [lo, hi] (same sign), every `stride`-th bit pattern.
template <typename F>
void EveryNth(float lo, float hi, std::uint32_t stride, F&& f) {
    // Bit patterns of positive floats rise with their value, so a negative range is walked by
    // magnitude and negated: -104..-88.7 runs from the bits of 88.7 up to those of 104.
    const bool negative = std::signbit(lo);
    std::uint32_t a = Bits(negative ? -hi : lo), b = Bits(negative ? -lo : hi);
    // The test u >= a ends the loop if adding the stride wraps around. The upper end itself is
    // only visited when the stride happens to land on it.
    for (std::uint32_t u = a; u <= b && u >= a; u += stride)
        f(negative ? -FromBits(u) : FromBits(u));
}

// One function, its long-double reference and the range to sample.
struct Sweep {
    const char* name;
    Unary f;
    long double (*ref)(long double);
    float lo, hi;  // of one sign; -hi..-lo too when `symmetric`
    bool symmetric;
};

TEST(Elementary, OneArgumentFunctionsAreWithinAUnit) {
    const Sweep sweeps[] = {
        {"sin", Mathf::Sin, sinl, 1e-6f, kMax, true},
        {"cos", Mathf::Cos, cosl, 1e-6f, kMax, true},
        {"tan", Mathf::Tan, tanl, 1e-6f, kMax, true},
        {"asin", Mathf::Asin, asinl, 1e-6f, 1.f, true},
        {"acos", Mathf::Acos, acosl, 1e-6f, 1.f, true},
        {"atan", Mathf::Atan, atanl, 1e-6f, kMax, true},
        {"exp", Mathf::Exp, expl, 1e-8f, 88.7f, true},
        {"exp", Mathf::Exp, expl, -104.f, -88.7f, false},  // down to the underflow
        {"exp2", Mathf::Exp2, exp2l, 1e-8f, 128.f, true},
        {"log", Mathf::Log, logl, kMinSub, kMax, false},
        {"log2", Mathf::Log2, log2l, kMinSub, kMax, false},
        {"log10", Mathf::Log10, log10l, kMinSub, kMax, false},
    };
    // Each sweep gets its own tally, so a fault in one function or range is not diluted by the
    // samples of another.
    for (const Sweep& s : sweeps) {
        Tally t;
        const auto check = [&](float x) { t.Add(s.f(x), s.ref(x), x); };
        // Over the whole range, and densely where the game's arguments live.
        EveryNth(s.lo, s.hi, 4099, check);
        // The dense range is 0.01..100 cut to the sweep's own. For asin that leaves 0.01..1; for
        // exp over -104..-88.7 the low end comes out above the high end, and the dense pass is
        // skipped.
        const float denseLo = std::max(s.lo, 0.01f), denseHi = std::min(s.hi, 100.f);
        if (denseLo < denseHi) EveryNth(denseLo, denseHi, 173, check);
        if (s.symmetric) {
            // Negated bounds swap places, so the range still runs from low to high as EveryNth()
            // expects.
            EveryNth(-s.hi, -s.lo, 4099, check);
            if (denseLo < denseHi) EveryNth(-denseHi, -denseLo, 1733, check);
        }
        ExpectAccurate(s.name, t);
    }
}

// Angles the game reduces at every scale: integers, multiples of pi/2 and their neighbours.
TEST(Elementary, ReductionNearMultiplesOfAQuarterTurn) {
    // Near a multiple of pi/2 the reduced angle is tiny, so any error in subtracting the multiple
    // becomes large relative to the result of sin, cos or tan.
    Tally sin, cos, tan;
    // Steps of 7 are 3 modulo 4, so successive multiples pass through all four quadrants, on both
    // sides of zero.
    for (int k = -200000; k <= 200000; k += 7) {
        // The product is formed in long double and rounded once, giving the float closest to that
        // multiple; its two neighbours then lie on either side.
        const float x = static_cast<float>(k * 1.5707963267948966L);
        for (const float v :
             {x, std::nextafter(x, kInf), std::nextafter(x, -kInf), static_cast<float>(k)}) {
            sin.Add(Mathf::Sin(v), sinl(v), v);
            cos.Add(Mathf::Cos(v), cosl(v), v);
            tan.Add(Mathf::Tan(v), tanl(v), v);
        }
    }
    for (int e = 18; e < 128; ++e)  // every exponent of the long reduction
        for (std::uint32_t m = 0; m < (1u << 23); m += 40009) {
            // Builds 2^e * (1 + m / 2^23) from its bits: e = 18 and m = 0 give 262144. The loop
            // stops at e = 127, since the next exponent field would mean infinity or NaN.
            const float v = FromBits((static_cast<std::uint32_t>(e + 127) << 23) | m);
            sin.Add(Mathf::Sin(v), sinl(v), v);
            cos.Add(Mathf::Cos(v), cosl(v), v);
        }
    ExpectAccurate("sin", sin);
    ExpectAccurate("cos", cos);
    ExpectAccurate("tan", tan);
    float s, c;
    for (const float v : {0.f, 1e-7f, 0.7f, 2.f, -3.f, 1e5f, 3e38f}) {
        // SinCos() must agree with Sin() and Cos() bit for bit, so callers can switch between them
        // without changing a result.
        Mathf::SinCos(v, s, c);
        EXPECT_TRUE(SameFloat(s, Mathf::Sin(v))) << v;
        EXPECT_TRUE(SameFloat(c, Mathf::Cos(v))) << v;
    }
}

TEST(Elementary, TwoArgumentFunctionsAreWithinAUnit) {
    // A fixed seed draws the same arguments on each run, so a failure can be repeated.
    Rng rng(20240522);
    // A float of random sign and magnitude 2^lo..2^hi, spread evenly over the exponents.
    const auto spread = [&](float lo, float hi, bool bothSigns) {
        // Uses the game's own Exp2, which is harmless here: it only picks the argument, and
        // function and reference both get the same value.
        const float v = Mathf::Exp2(rng.Range(lo, hi));
        return bothSigns && rng.Range(0, 2) == 0 ? -v : v;
    };
    Tally atan2, pow, powGame, powNegative, hypot;
    for (int i = 0; i < 150000; ++i) {
        // Magnitudes down to 2^-140 take in subnormal floats, which start below 2^-126.
        const float y = spread(-140, 120, true), x = spread(-140, 120, true);
        atan2.Add(Mathf::Atan2(y, x), atan2l(y, x), y, x);
        // The exponent reaches 16 in magnitude, so results run as far as (2^20)^16 = 2^320, and
        // overflow to infinity and underflow to zero are sampled too.
        const float a = spread(-20, 20, false), b = spread(-4, 4, true);
        pow.Add(Mathf::Pow(a, b), powl(a, b), a, b);
        // Sides stay at or below about 2^126, so the result, at most about 2^126.5, still fits a
        // float although the squares of the sides would not.
        const float h1 = spread(-140, 126, true), h2 = spread(-140, 126, true);
        hypot.Add(Mathf::Hypot(h1, h2), hypotl(h1, h2), h1, h2);
    }
    for (int i = 0; i < 50000; ++i) {
        // The game's growth curves and gains: 1.1^level, 10^(dB / 20), 2^(note / 12).
        const float base = rng.Range(0.5f, 12.f), exponent = rng.Range(-40.f, 40.f);
        powGame.Add(Mathf::Pow(base, exponent), powl(base, exponent), base, exponent);
        // The exponent is a whole number because a negative base has no real result otherwise; odd
        // and even ones together check the sign.
        const float nb = -rng.Range(0.1f, 4.f), ne = static_cast<float>(rng.Range(-60, 61));
        powNegative.Add(Mathf::Pow(nb, ne), powl(nb, ne), nb, ne);
    }
    ExpectAccurate("atan2", atan2);
    ExpectAccurate("pow", pow);
    ExpectAccurate("pow (game)", powGame);
    ExpectAccurate("pow (negative base)", powNegative);
    ExpectAccurate("hypot", hypot);
}

TEST(Elementary, RotationsFromAnglesAndBetweenThem) {
    // Both AngleAxis functions expect a unit axis; without normalizing, the result would not be a
    // rotation.
    const Vec3 axis = glm::normalize(Vec3{1, 2, -0.5f});
    for (const float a : {0.f, 0.3f, -1.2f, 3.1f, 7.f}) {
        // Components are compared directly, so the sign of the quaternion must match too, also for
        // 7 radians, which is more than a full turn.
        const Quat ours = Mathf::AngleAxis(a, axis), ref = glm::angleAxis(a, axis);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(ours[i], ref[i], 1e-6f) << a;
    }
    EXPECT_NEAR(glm::length(Mathf::Forward(Mathf::YawDegrees(90)) - Vec3{1, 0, 0}), 0, 1e-6f);

    // Halfway from 10 to 130 degrees is 70, which is what the middle rotation's forward direction
    // is held against.
    const Quat from = Mathf::YawDegrees(10), to = Mathf::YawDegrees(130);
    EXPECT_NEAR(glm::length(Mathf::Slerp(from, to, 0) - from), 0, 1e-6f);
    const Quat mid = Mathf::Slerp(from, to, 0.5f);
    EXPECT_NEAR(glm::length(Mathf::Forward(mid) - Mathf::Forward(Mathf::YawDegrees(70))), 0, 1e-5f);
    EXPECT_NEAR(glm::length(Mathf::Slerp(from, to, 1) - to), 0, 1e-6f);
    // -to is the same rotation: the shorter arc still passes 70 degrees, not 250.
    const Quat viaNegative = Mathf::Slerp(from, -to, 0.5f);
    EXPECT_NEAR(glm::length(Mathf::Forward(viaNegative) - Mathf::Forward(mid)), 0, 1e-5f);
    // Nearly equal rotations still give a unit rotation between them.
    const Quat close = Mathf::YawDegrees(10.0001f);
    // Here the angle between the rotations is almost zero, where dividing by its sine would lose
    // accuracy; a length of 1 shows that the result is still a rotation.
    EXPECT_NEAR(glm::length(Mathf::Slerp(from, close, 0.5f)), 1, 1e-6f);
}

}  // namespace
}  // namespace ab
