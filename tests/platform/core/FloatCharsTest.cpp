// FloatChars must write and read exactly what the standard library's to_chars / from_chars do,
// so the desktop and the browser (whose libc++ has neither for floats) print the same bytes.
// The native library is the reference here.
#include "platform/core/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ab {
namespace {

template <typename T>
using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;

template <typename T>
Bits<T> BitsOf(T v) {
    Bits<T> b;
    std::memcpy(&b, &v, sizeof v);
    return b;
}

template <typename T>
T FromBits(Bits<T> b) {
    T v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// How many random bit patterns per type; AB_FLOAT_CHARS_VALUES asks for a longer run.
size_t RandomCount() {
    if (const char* env = std::getenv("AB_FLOAT_CHARS_VALUES"); env && *env)
        return std::strtoull(env, nullptr, 10);
    return 150'000;
}

// Parses `text` with both and says where they differ ("" when they agree).
template <typename T>
std::string ParseMismatch(std::string_view text) {
    const T kSentinel = static_cast<T>(-12345.5);
    T theirs = kSentinel, ours = kSentinel;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto a = std::from_chars(first, last, theirs);
    const auto b = FloatChars::FromChars(first, last, ours);
    if (a.ec != b.ec) return "error code differs";
    if (a.ptr != b.ptr)
        return "reads " + std::to_string(b.ptr - first) + " characters, not " +
               std::to_string(a.ptr - first);
    // NaNs agree on being NaN and on their sign; other values bit for bit.
    if (std::isnan(theirs) || std::isnan(ours)) {
        if (std::isnan(theirs) != std::isnan(ours) || std::signbit(theirs) != std::signbit(ours))
            return "NaN differs";
    } else if (BitsOf(theirs) != BitsOf(ours)) {
        return "value differs";
    }
    return "";
}

// Prints `v` with both and parses the text back with both; "" when everything agrees.
template <typename T>
std::string Mismatch(T v) {
    char theirs[64], ours[64];
    const auto a = std::to_chars(theirs, theirs + sizeof theirs, v);
    const auto b = FloatChars::ToChars(ours, ours + sizeof ours, v);
    const std::string_view expected(theirs, static_cast<size_t>(a.ptr - theirs));
    const std::string_view got(ours, static_cast<size_t>(b.ptr - ours));
    if (b.ec != std::errc{} || expected != got)
        return "prints \"" + std::string(got) + "\", not \"" + std::string(expected) + "\"";
    if (std::string why = ParseMismatch<T>(expected); !why.empty())
        return "reading \"" + std::string(expected) + "\": " + why;
    return "";
}

template <typename T>
std::vector<T> EdgeValues() {
    using L = std::numeric_limits<T>;
    std::vector<T> v = {0,
                        L::denorm_min(),
                        L::min(),
                        L::max(),
                        L::epsilon(),
                        L::infinity(),
                        L::quiet_NaN(),
                        std::nextafter(L::min(), T(0)),  // the largest subnormal
                        T(1) / 3,
                        T(0.1),
                        T(123456789),
                        T(9007199254740992.0),     // 2^53
                        T(1152921504606846976.0),  // 2^60: an integer past the shortest digits
                        T(4294967296.0)};
    for (int e = L::min_exponent10 - 10; e <= L::max_exponent10; ++e) {
        const T p = static_cast<T>(std::pow(10.0L, e));
        v.insert(v.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())});
    }
    for (int e = L::min_exponent - L::digits; e < L::max_exponent; ++e)
        v.push_back(std::ldexp(T(1), e));
    const size_t positives = v.size();
    for (size_t i = 0; i < positives; ++i)
        v.push_back(-v[i]);
    return v;
}

template <typename T>
void ExpectEdgeValuesAgree() {
    int failures = 0;
    for (const T v : EdgeValues<T>()) {
        const std::string why = Mismatch(v);
        if (!why.empty() && failures++ < 10)
            ADD_FAILURE() << "bits " << std::hex << BitsOf(v) << ": " << why;
    }
    EXPECT_EQ(failures, 0);
}

template <typename T>
void ExpectRandomBitsAgree(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    const size_t n = RandomCount();
    int failures = 0;
    for (size_t i = 0; i < n; ++i) {
        const T v = FromBits<T>(static_cast<Bits<T>>(rng()));
        const std::string why = Mismatch(v);
        if (!why.empty() && failures++ < 10)
            ADD_FAILURE() << "bits " << std::hex << BitsOf(v) << ": " << why;
    }
    EXPECT_EQ(failures, 0) << "of " << n << " random values";
}

TEST(FloatChars, EdgeValuesPrintAndReadAsTheStandardLibrary) {
    ExpectEdgeValuesAgree<double>();
    ExpectEdgeValuesAgree<float>();
}

TEST(FloatChars, RandomBitPatternsPrintAndReadAsTheStandardLibrary) {
    ExpectRandomBitsAgree<double>(1);
    ExpectRandomBitsAgree<float>(2);
}

TEST(FloatChars, ShortDecimalsPrintAsTheStandardLibrary) {
    // The values content files and the game's texts hold: few digits, any magnitude.
    std::mt19937_64 rng(3);
    std::uniform_int_distribution<int> digits(0, 999999), exponent(-30, 30);
    int failures = 0;
    for (int i = 0; i < 40'000; ++i) {
        const double d = digits(rng) * std::pow(10.0, exponent(rng));
        for (const std::string& why : {Mismatch(d), Mismatch(static_cast<float>(d))})
            if (!why.empty() && failures++ < 10) ADD_FAILURE() << d << ": " << why;
    }
    EXPECT_EQ(failures, 0);
}

TEST(FloatChars, TextsReadAsTheStandardLibrary) {
    const std::string longDigits = "0." + std::string(790, '0') + "17976931348623157";
    const std::vector<std::string> texts = {
        // malformed or partial
        "", "-", "+1", " 1", ".", "-.", "e5", "-e5", "x", "1e", "1e+", "1e-x", "1.5e3x", "0x1p3",
        "1,5", "--1", "1..2", "1.2.3",
        // plain
        "0", "-0", "00012", "5.", ".5", "-.5e1", "1E5", "1e+05", "123.456e-2", "3.14159265358979",
        // specials
        "inf", "-inf", "INF", "Infinity", "infinit", "infinityx", "nan", "-nan", "NaN", "nan()",
        "nan(123)", "nan(abc_1)", "nan(", "nan(1", "nan(a-b)",
        // beyond the range, subnormal and long
        "1e400", "-1e400", "1e-400", "-1e-400", "0e999", "0.0e-999", "1e39", "1e-46", "4.9e-324",
        "2.4e-324", "2.5e-324", "1e-320", "3.4028235e38", "3.4028236e38", "1.17549435e-38",
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649"
        "0171e219",
        longDigits, "1" + std::string(400, '0'), "0." + std::string(400, '0') + "1",
        // what follows a number is left unread
        "12 ", "7;", "2.5f", "1e5.5"};
    for (const std::string& t : texts) {
        EXPECT_EQ(ParseMismatch<double>(t), "") << "double from \"" << t << "\"";
        EXPECT_EQ(ParseMismatch<float>(t), "") << "float from \"" << t << "\"";
    }
}

TEST(FloatChars, ShortBufferIsRefusedAsTheStandardLibraryDoes) {
    for (const double v : {0.1, -1e300, 123456.0, 5e-324}) {
        char theirs[64], ours[64];
        const size_t full =
            static_cast<size_t>(std::to_chars(theirs, theirs + sizeof theirs, v).ptr - theirs);
        for (size_t size = 0; size < full; ++size) {
            const auto a = std::to_chars(theirs, theirs + size, v);
            const auto b = FloatChars::ToChars(ours, ours + size, v);
            EXPECT_EQ(b.ec, std::errc::value_too_large) << v << " in " << size;
            EXPECT_EQ(a.ec, b.ec);
            EXPECT_EQ(b.ptr, ours + size);
        }
        EXPECT_EQ(FloatChars::ToChars(ours, ours + full, v).ec, std::errc{}) << v;
    }
}

// Switches the process to a locale that writes a decimal comma. A machine with none generated
// (a fresh Debian has only C and POSIX) gets one compiled from the locales package's sources
// into a private folder that LOCPATH names, which glibc reads on every setlocale.
bool SwitchToADecimalComma() {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_ALL, name)) return true;
    const std::string dir = ::testing::TempDir() + "ab-float-chars-locales";
    const std::string make = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                             "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return false;
    ::setenv("LOCPATH", dir.c_str(), 1);
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    return switched;
}

TEST(FloatChars, ReadsThePointWhateverTheProcessLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!SwitchToADecimalComma())
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be made";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    double v = 0;
    const std::string_view text = "1.5";
    const auto r = FloatChars::FromChars(text.data(), text.data() + text.size(), v);
    char out[32];
    const auto w = FloatChars::ToChars(out, out + sizeof out, 2.25);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(r.ptr, text.data() + text.size());
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(std::string_view(out, static_cast<size_t>(w.ptr - out)), "2.25");
}

}  // namespace
}  // namespace ab
