/*
 * Converts float and double to and from text with the contracts of std::to_chars and
 * std::from_chars. Writing builds the text in a local buffer: sign first, then a fixed word or the
 * digits WriteFinite lays out, and Put copies it to the caller only if it fits. Reading has
 * NumberEnd find how much of the input is a number, then hands a terminated copy of exactly that
 * part to the C library under a fixed "C" locale. The public overloads differ only in the type
 * they pass to the shared templates.
 */
#include "platform/core/FloatChars.h"

#include <fmt/format.h>

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ab {
namespace {

// All or nothing: when the text does not fit, the caller's range stays untouched and the result
// points at `last`.
std::to_chars_result Put(char* first, char* last, const char* text, size_t size) {
    if (static_cast<size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc{}};
}

// The shortest round-trip digits of `magnitude` (> 0, finite) laid out as std::to_chars lays
// out its plain form: scientific when that is shorter, fixed otherwise.
template <typename T>
size_t WriteFinite(char* out, T magnitude) {
    // fmt's plain form holds the shortest digits ("0.0001234", "1.5e+300", "1e+16"); they are
    // read back out of it and laid out again. Leading and trailing zeros there are not digits.
    char plain[48];
    const size_t plainSize = static_cast<size_t>(fmt::format_to(plain, "{}", magnitude) - plain);
    size_t mantissaEnd = plainSize;
    int exponent = 0;  // of the first digit: d.ddd x 10^exponent
    for (size_t i = 0; i < plainSize; ++i)
        if (plain[i] == 'e') mantissaEnd = i;
    if (mantissaEnd < plainSize) {  // "e+16", "e-05": the text is not terminated
        // The +2 skips the 'e' and its sign, which fmt writes for positive exponents too.
        for (size_t i = mantissaEnd + 2; i < plainSize; ++i)
            exponent = exponent * 10 + (plain[i] - '0');
        if (plain[mantissaEnd + 1] == '-') exponent = -exponent;
    }
    char digits[48];
    int count = 0;
    int beforePoint = -1;  // digits before the point, counting leading zeros
    for (size_t i = 0; i < mantissaEnd; ++i) {
        if (plain[i] == '.')
            beforePoint = count;
        else
            digits[count++] = plain[i];
    }
    if (beforePoint < 0) beforePoint = count;
    int firstNonZero = 0;
    // Neither this loop nor the one below has a bounds check: they stop because a magnitude above
    // zero has at least one nonzero digit.
    while (digits[firstNonZero] == '0')
        ++firstNonZero;
    int end = count;
    while (digits[end - 1] == '0')
        --end;
    // Moves the exponent to the first nonzero digit. "0.0001234" gives digits 00001234,
    // beforePoint 1 and firstNonZero 4, so 0 + 1 - 1 - 4 = -4, that is 1.234e-4.
    exponent += beforePoint - 1 - firstNonZero;
    const char* d = digits + firstNonZero;
    count = end - firstNonZero;

    const int absExponent = std::abs(exponent);
    // An exponent takes at least two digits, as in printf: 1e+05, not 1e+5.
    const int exponentDigits = absExponent >= 100 ? 3 : 2;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    int fixedLength;
    if (exponent < 0)
        fixedLength = 2 + (-exponent - 1) + count;  // "0.000ddd"
    else if (exponent + 1 >= count)
        fixedLength = exponent + 1;  // an integer
    else
        fixedLength = count + 1;  // "ddd.ddd"
    size_t n = 0;
    // A tie goes to fixed: 0.0001234 takes 9 characters either way and stays fixed, while 100000
    // needs 6 against 5 and becomes 1e+05.
    if (scientificLength < fixedLength) {
        out[n++] = d[0];
        if (count > 1) {
            out[n++] = '.';
            std::memcpy(out + n, d + 1, static_cast<size_t>(count - 1));
            n += static_cast<size_t>(count - 1);
        }
        out[n++] = 'e';
        out[n++] = exponent < 0 ? '-' : '+';
        if (exponentDigits == 3) out[n++] = static_cast<char>('0' + absExponent / 100);
        out[n++] = static_cast<char>('0' + absExponent / 10 % 10);
        out[n++] = static_cast<char>('0' + absExponent % 10);
        return n;
    }
    if (exponent < 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = '0';
        std::memcpy(out + n, d, static_cast<size_t>(count));
        return n + static_cast<size_t>(count);
    }
    if (exponent + 1 > count) {
        // An integer longer than its shortest digits: printed exactly, as printf's %.0f does.
        return static_cast<size_t>(fmt::format_to(out, "{:.0f}", magnitude) - out);
    }
    // For 12.5 the digits are 125 and the exponent 1, so two go before the point and one after.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    std::memcpy(out, d, whole);
    if (whole == static_cast<size_t>(count)) return whole;
    out[whole] = '.';
    std::memcpy(out + whole + 1, d + whole, static_cast<size_t>(count) - whole);
    return static_cast<size_t>(count) + 1;
}

template <typename T>
std::to_chars_result ToCharsShortest(char* first, char* last, T value) {
    // Ample room: 17 digits, a point and a three-digit exponent make 23 characters, and fixed is
    // used only when no longer than scientific.
    char text[64];
    size_t n = 0;
    // Tests the sign bit rather than value < 0, so negative zero comes out as "-0" and a NaN keeps
    // its sign.
    if (std::signbit(value)) text[n++] = '-';
    if (std::isnan(value)) {
        std::memcpy(text + n, "nan", 3);
        n += 3;
    } else if (std::isinf(value)) {
        std::memcpy(text + n, "inf", 3);
        n += 3;
    } else if (value == 0) {
        text[n++] = '0';
    } else {
        n += WriteFinite(text + n, std::fabs(value));
    }
    return Put(first, last, text, n);
}

// `word` must be lower case, since only the input is folded. The end check comes before each read,
// so a short input is simply no match.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of the longest prefix of [first, last) that from_chars reads as a number, or
// nullptr; `nonZero` says whether a digit other than 0 came before any exponent, `special`
// whether it is an infinity or a NaN.
const char* NumberEnd(const char* first, const char* last, bool& nonZero, bool& special) {
    const char* p = first;
    // Only a minus is skipped; a leading '+' finds no digit below and is rejected, as from_chars
    // does.
    if (p != last && *p == '-') ++p;
    nonZero = special = false;
    if (StartsWithNoCase(p, last, "inf")) {
        special = true;
        return StartsWithNoCase(p, last, "infinity") ? p + 8 : p + 3;
    }
    if (StartsWithNoCase(p, last, "nan")) {
        special = true;
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_'))
                ++r;
            // Without the closing parenthesis only "nan" counts as read.
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    bool anyDigit = false;
    for (; p != last && IsDigit(*p); ++p) {
        anyDigit = true;
        nonZero |= *p != '0';
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p) {
            anyDigit = true;
            nonZero |= *p != '0';
        }
    }
    if (!anyDigit) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // The exponent is taken only if a digit follows, so "1e+" ends after the 1 and leaves "e+"
        // unread.
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    return p;
}

locale_t CLocale() {
    // Created once and kept for the life of the process. Without it the parse would follow the
    // process locale, where the decimal point may be a comma.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The unnamed pointer only selects the overload. Floats get their own strtof_l call because going
// through double would round twice.
double Parse(const char* text, double*) {
    return strtod_l(text, nullptr, CLocale());
}
float Parse(const char* text, float*) {
    return strtof_l(text, nullptr, CLocale());
}

template <typename T>
std::from_chars_result FromCharsGeneral(const char* first, const char* last, T& value) {
    bool nonZero = false, special = false;
    const char* end = NumberEnd(first, last, nonZero, special);
    if (!end) return {first, std::errc::invalid_argument};
    // strtod needs a terminated copy; numbers in content files are short.
    char small[64];
    std::string large;
    const size_t size = static_cast<size_t>(end - first);
    char* text = small;
    if (size >= sizeof small) {
        large.assign(first, size);
        text = large.data();
    } else {
        std::memcpy(small, first, size);
        small[size] = '\0';
    }
    const T parsed = Parse(text, static_cast<T*>(nullptr));
    // Infinity from plain digits means overflow ("1e999"), and zero despite a nonzero digit means
    // underflow ("1e-999"); "0e5" is a true zero and passes. On error `value` keeps its old
    // contents, while `end` still lets the caller step past the number.
    if (!special && (std::isinf(parsed) || (parsed == 0 && nonZero)))
        return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace

std::to_chars_result FloatChars::ToChars(char* first, char* last, double value) {
    return ToCharsShortest(first, last, value);
}

std::to_chars_result FloatChars::ToChars(char* first, char* last, float value) {
    return ToCharsShortest(first, last, value);
}

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, double& value) {
    return FromCharsGeneral(first, last, value);
}

std::from_chars_result FloatChars::FromChars(const char* first, const char* last, float& value) {
    return FromCharsGeneral(first, last, value);
}

}  // namespace ab
