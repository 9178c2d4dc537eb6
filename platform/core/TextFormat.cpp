/*
 * Expands patterns such as "{0,8:F2}" with C#-style number formatting. Format scans the pattern
 * once, ParsePlaceholder splits each placeholder into index, alignment and format, and
 * FormatArg::AppendTo picks the text by the argument's kind and the format's first letter.
 * IsValidPattern walks a pattern with the same parser but rejects what Format would copy through
 * as written, so the two scans must change together.
 */
#include "platform/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/FloatChars.h"

namespace ab {
namespace {

// C# writes exponents as "E+20"; to_chars writes "e+20".
void AppendShortest(std::string& out, double value, bool single) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[64];
    // The float overload matters: 0.1f printed as a double would show the digits
    // 0.10000000149011612. The result is not null-terminated, so r.ptr marks its end.
    std::to_chars_result r =
        single ? FloatChars::ToChars(buf, buf + sizeof buf, static_cast<float>(value))
               : FloatChars::ToChars(buf, buf + sizeof buf, value);
    for (char* p = buf; p != r.ptr; ++p)
        out += (*p == 'e') ? 'E' : *p;
}

void AppendFixed(std::string& out, double value, int decimals, bool groups) {
    // Room for the longest case: a sign, 309 integer digits, the point and the 99 decimals
    // ParsePrecision allows.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string_view s = buf;
    // A small negative can round to zero: -0.001 with two decimals prints as "-0.00" and becomes
    // "0.00". The second test accepts only strings made of the sign, zeros and the point.
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos))
        s.remove_prefix(1);  // C# never writes a negative zero
    if (!groups) {
        out += s;
        return;
    }
    // Thousands separators, built by appending (no inserts into the middle of a string).
    size_t pos = 0;
    if (!s.empty() && s[0] == '-') {
        out += '-';
        pos = 1;
    }
    size_t end = s.find('.');
    if (end == std::string_view::npos) end = s.size();
    // Counts integer digits without the sign, so -123 does not become "-,123". For 1234567.89
    // there are 7 digits, and commas go in where 6 and 3 remain: "1,234,567.89".
    const size_t digits = end - pos;
    for (size_t k = 0; k < digits; ++k) {
        if (k > 0 && (digits - k) % 3 == 0) out += ',';
        out += s[pos + k];
    }
    out += s.substr(end);
}

// "-42" for -42 with at least `width` digits; the magnitude is taken unsigned, so the smallest
// 64-bit integer, whose negation does not fit in 64 signed bits, prints correctly too.
void AppendDecimal(std::string& out, long long value, int width) {
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    if (value < 0) out += '-';
    // Width counts digits and not the sign: -42 with width 5 gives "-00042".
    for (int i = static_cast<int>(digits.size()); i < width; ++i)
        out += '0';
    out += digits;
}

// Reads the number after the format letter. "F3" gives 3, while "F", "F100" and "F2x" give the
// fallback. The limit of 99 is what the fixed-size buffers of the callers rely on.
int ParsePrecision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int n = 0;
    auto [p, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), n);
    if (ec != std::errc() || p != format.data() + format.size() || n < 0 || n > 99) return fallback;
    return n;
}

}  // namespace

// Appends the argument to `out` without clearing it. Text and Bool ignore the format, and a letter
// a number kind does not handle falls back to its plain form.
void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    const char kind = format.empty() ? 'G' : static_cast<char>(format[0] & ~0x20);  // upper case
    switch (kind_) {
        case Kind::Text:
            out += text_;
            return;
        case Kind::Bool:
            out += int_ ? "True" : "False";
            return;
        case Kind::Enum:
            // Only "D" forces the number of an enum; otherwise the name is used when there is one.
            if (kind == 'D') {
                AppendDecimal(out, int_, ParsePrecision(format, 0));
            } else if (named_) {
                out += text_;
            } else {
                out += std::to_string(int_);
            }
            return;
        case Kind::Int:
            switch (kind) {
                case 'D':
                    AppendDecimal(out, int_, ParsePrecision(format, 0));
                    return;
                case 'F':
                    AppendFixed(out, static_cast<double>(int_), ParsePrecision(format, 2), false);
                    return;
                case 'N':
                    AppendFixed(out, static_cast<double>(int_), ParsePrecision(format, 2), true);
                    return;
                case 'X': {
                    char buf[128];  // up to 99 digits of padding
                    // The case of the format letter picks the case of the digits. A negative value
                    // is widened to 64 bits, so -1 prints as sixteen F digits.
                    std::snprintf(buf, sizeof buf, (format[0] == 'x') ? "%0*llx" : "%0*llX",
                                  ParsePrecision(format, 0), static_cast<unsigned long long>(int_));
                    out += buf;
                    return;
                }
                default:
                    out += std::to_string(int_);
                    return;
            }
        case Kind::Float:
        case Kind::Double:
            switch (kind) {
                case 'F':
                    AppendFixed(out, double_, ParsePrecision(format, 2), false);
                    return;
                case 'N':
                    AppendFixed(out, double_, ParsePrecision(format, 2), true);
                    return;
                case 'P':
                    // 0.256 with "P1" gives "25.6 %".
                    AppendFixed(out, double_ * 100.0, ParsePrecision(format, 2), true);
                    out += " %";
                    return;
                default:
                    AppendShortest(out, kind_ == Kind::Float ? float_ : double_,
                                   kind_ == Kind::Float);
                    return;
            }
    }
}

namespace {

// `format` is a view into the pattern, so a Placeholder must not outlive the pattern's text.
struct Placeholder {
    int index = -1;
    int alignment = 0;
    std::string_view format;
    size_t end = 0;  // one past the closing brace
};

// Parses "{index[,alignment][:format]}" starting at the opening brace; false if malformed.
bool ParsePlaceholder(std::string_view p, size_t open, Placeholder& ph) {
    size_t i = open + 1;
    // The first closing brace ends the placeholder, so a format cannot contain one.
    const size_t close = p.find('}', i);
    if (close == std::string_view::npos) return false;
    std::string_view body = p.substr(i, close - i);
    std::string_view head = body, format;
    // The colon is split off before the comma is sought, so a comma inside the format is not taken
    // for an alignment.
    if (const size_t colon = body.find(':'); colon != std::string_view::npos) {
        head = body.substr(0, colon);
        format = body.substr(colon + 1);
    }
    std::string_view indexPart = head, alignPart;
    if (const size_t comma = head.find(','); comma != std::string_view::npos) {
        indexPart = head.substr(0, comma);
        alignPart = head.substr(comma + 1);
    }
    // Spaces are allowed after the index but not before it: "{0 ,5}" parses and "{ 0}" does not.
    while (!indexPart.empty() && indexPart.back() == ' ')
        indexPart.remove_suffix(1);
    auto [ip, iec] =
        std::from_chars(indexPart.data(), indexPart.data() + indexPart.size(), ph.index);
    if (indexPart.empty() || iec != std::errc() || ip != indexPart.data() + indexPart.size() ||
        ph.index < 0)
        return false;
    // "{0,}" passes with alignment 0, but "{0, }" fails, as nothing is left to parse once the
    // space is gone.
    if (!alignPart.empty()) {
        while (!alignPart.empty() && alignPart.front() == ' ')
            alignPart.remove_prefix(1);
        auto [ap, aec] =
            std::from_chars(alignPart.data(), alignPart.data() + alignPart.size(), ph.alignment);
        if (aec != std::errc() || ap != alignPart.data() + alignPart.size()) return false;
        // The bound limits how much padding a pattern can ask for, and keeps the negation of the
        // alignment in Format from overflowing.
        if (ph.alignment < -TextFormat::kMaxAlignment || ph.alignment > TextFormat::kMaxAlignment)
            return false;
    }
    ph.format = format;
    ph.end = close + 1;
    return true;
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const FormatArg* argv = args.data();
    const int argc = static_cast<int>(args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '{') {
            // Escapes are tested first, so "{{{0}}}" gives the value of argument 0 inside single
            // braces.
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            Placeholder ph;
            if (ParsePlaceholder(pattern, i, ph) && ph.index < argc) {
                // Built apart from `out` because its length must be known before any left padding
                // is written.
                std::string piece;
                argv[ph.index].AppendTo(piece, ph.format);
                // A positive alignment pads on the left, a negative one on the right: "42" under
                // "{0,5}" gets three leading spaces. Width is counted in bytes, and longer text is
                // never cut.
                const int width = ph.alignment < 0 ? -ph.alignment : ph.alignment;
                const int pad = width - static_cast<int>(piece.size());
                if (pad > 0 && ph.alignment > 0) out.append(static_cast<size_t>(pad), ' ');
                out += piece;
                if (pad > 0 && ph.alignment < 0) out.append(static_cast<size_t>(pad), ' ');
                i = ph.end;
                continue;
            }
            // Malformed or out of range: keep the text as written.
            const size_t close = pattern.find('}', i);
            // Skips past the closing brace so that scanning resumes after the bad placeholder:
            // "{x} {0}" keeps "{x}" and still fills in "{0}". With no closing brace the whole rest
            // is copied.
            const size_t stop = close == std::string_view::npos ? pattern.size() : close + 1;
            out.append(pattern.substr(i, stop - i));
            i = stop;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        // A single closing brace also lands here and is kept as it is.
        out += c;
        ++i;
    }
    return out;
}

// With one argument "{0}" is valid and "{1}" is not. Format letters are not checked, since
// AppendTo has a fallback for unknown ones.
bool TextFormat::IsValidPattern(std::string_view pattern, int argumentCount) {
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '{') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
                i += 2;
                continue;
            }
            Placeholder ph;
            if (!ParsePlaceholder(pattern, i, ph) || ph.index >= argumentCount) return false;
            i = ph.end;
            continue;
        }
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                i += 2;
                continue;
            }
            // Stricter than Format, which would print a lone closing brace.
            return false;
        }
        ++i;
    }
    return true;
}

}  // namespace ab
