#include "platform/ui/TextFit.h"

#include <algorithm>
#include <vector>

#include "platform/ui/TextMeasurer.h"

namespace ab {
namespace {

// The code point at `pos` (advanced past it); a malformed byte reads as U+FFFD, one byte long.
char32_t Next(std::string_view s, size_t& pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    const int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t c = b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto cont = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        c = (c << 6) | (cont & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Marks that end a phrase and must not start a line ("、", "。", "」", "）", "！"...).
bool IsClosing(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0x300D || c == 0x300F || c == 0xFF09 || c == 0xFF01 ||
           c == 0xFF1F || c == 0xFF0C || c == 0xFF1A || c == 0x30FC || c == ')' || c == '!' ||
           c == '?' || c == ',' || c == '.' || c == ':' || c == '%';
}

bool IsOpening(char32_t c) {
    return c == 0x300C || c == 0x300E || c == 0xFF08 || c == '(';
}

bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

// Thai signs that belong to the consonant before them: vowels above and below, tone marks,
// and the vowels written after the consonant.
bool IsThaiFollower(char32_t c) {
    return c == 0x0E30 || c == 0x0E31 || c == 0x0E32 || c == 0x0E33 ||
           (c >= 0x0E34 && c <= 0x0E3A) || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E);
}

// Thai vowels written before the consonant they are read after.
bool IsThaiLeader(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}

bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || IsThaiFollower(c) || c == 0x200D || c == 0xFE0F;
}

// Whether a line may start at `c` after `prev` (neither a space).
bool BreakBetween(char32_t prev, char32_t c) {
    if (IsCombining(c) || IsClosing(c) || IsOpening(prev)) return false;
    if (IsIdeographic(prev) || IsIdeographic(c)) return true;
    return IsThai(prev) && IsThai(c) && !IsThaiLeader(prev);
}

struct Segment {
    size_t begin, end;  // the text without the spaces after it
    size_t next;        // where the next segment starts (after those spaces)
};

std::vector<Segment> Segments(std::string_view line) {
    std::vector<Segment> out;
    size_t pos = 0, start = 0;
    char32_t prev = 0;
    while (pos < line.size()) {
        const size_t at = pos;
        const char32_t c = Next(line, pos);
        if (c == U' ') {
            size_t end = at;
            while (pos < line.size() && line[pos] == ' ')
                ++pos;
            if (end > start)
                out.push_back(Segment{start, end, pos});
            else if (!out.empty())
                out.back().next = pos;  // leading or repeated spaces
            start = pos;
            prev = 0;
            continue;
        }
        if (prev != 0 && at > start && BreakBetween(prev, c)) {
            out.push_back(Segment{start, at, at});
            start = at;
        }
        prev = c;
    }
    if (start < line.size()) out.push_back(Segment{start, line.size(), line.size()});
    return out;
}

// Where the next cluster after `pos` starts: a code point and the marks that sit on it.
size_t NextCluster(std::string_view s, size_t pos) {
    Next(s, pos);
    while (pos < s.size()) {
        size_t peek = pos;
        if (!IsCombining(Next(s, peek))) break;
        pos = peek;
    }
    return pos;
}

struct LineBuilder {
    const TextMeasurer& m;
    std::string_view font;
    float size, width;
    std::string out;
    float widest = 0.f;
    int lines = 0;

    void Emit(std::string_view text, float w) {
        if (lines > 0) out += '\n';
        out.append(text);
        widest = std::max(widest, w);
        ++lines;
    }
    float W(std::string_view t) const { return m.Width(font, size, t); }

    // A word too wide for a line of its own, cut between clusters; returns the part left over
    // (which starts the next line).
    std::string_view Cut(std::string_view word) {
        while (!word.empty()) {
            size_t end = 0, fit = 0;
            while (end < word.size()) {
                const size_t next = NextCluster(word, end);
                if (W(word.substr(0, next)) > width + TextFit::kSlack && fit > 0) break;
                fit = end = next;
            }
            if (fit >= word.size()) return word;
            Emit(word.substr(0, fit), W(word.substr(0, fit)));
            word.remove_prefix(fit);
        }
        return word;
    }

    void Line(std::string_view line) {
        const std::vector<Segment> segs = Segments(line);
        if (segs.empty()) {
            Emit({}, 0.f);
            return;
        }
        size_t lineBegin = segs.front().begin, lineEnd = lineBegin;
        bool open = false;
        for (const Segment& s : segs) {
            if (open) {
                const std::string_view candidate = line.substr(lineBegin, s.end - lineBegin);
                if (W(candidate) <= width + TextFit::kSlack) {
                    lineEnd = s.end;
                    continue;
                }
                const std::string_view done = line.substr(lineBegin, lineEnd - lineBegin);
                Emit(done, W(done));
                open = false;
            }
            std::string_view word = line.substr(s.begin, s.end - s.begin);
            if (W(word) > width + TextFit::kSlack) word = Cut(word);
            lineBegin = static_cast<size_t>(word.data() - line.data());
            lineEnd = lineBegin + word.size();
            open = true;
        }
        if (open) {
            const std::string_view done = line.substr(lineBegin, lineEnd - lineBegin);
            Emit(done, W(done));
        }
    }
};

bool Within(float widest, int lines, float size, Vec2 box) {
    return widest <= box.x + TextFit::kSlack &&
           static_cast<float>(lines) * size <= box.y + TextFit::kSlack;
}

}  // namespace

std::string TextFit::Wrap(const TextMeasurer& m, std::string_view font, std::string_view utf8,
                          float size, float width, float* widest, int* lines) {
    LineBuilder b{m, font, size, width, {}, 0.f, 0};
    size_t at = 0;
    while (true) {
        const size_t nl = utf8.find('\n', at);
        b.Line(utf8.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at));
        if (nl == std::string_view::npos) break;
        at = nl + 1;
    }
    if (widest) *widest = b.widest;
    if (lines) *lines = b.lines;
    return std::move(b.out);
}

FittedText TextFit::Fit(const TextMeasurer& m, std::string_view font, std::string_view utf8,
                        Vec2 box, const Rules& rules) {
    FittedText f;
    const float full = rules.size;
    const float minScale = std::clamp(rules.minScale, kLastResort, 1.f);
    // As set: its own lines, unbroken.
    float widest = 0.f;
    int lines = 0;
    for (size_t at = 0;;) {
        const size_t nl = utf8.find('\n', at);
        widest = std::max(widest, m.Width(font, full, utf8.substr(at, nl - at)));
        ++lines;
        if (nl == std::string_view::npos) break;
        at = nl + 1;
    }
    f.text.assign(utf8);
    f.lines = lines;
    f.size = full;
    f.width = widest;
    if (Within(widest, lines, full, box) || box.x <= 0.f || box.y <= 0.f) return f;

    const auto wrapped = [&](float scale) {
        float w = 0.f;
        int n = 0;
        std::string t = Wrap(m, font, utf8, full * scale, box.x, &w, &n);
        if (!Within(w, n, full * scale, box)) return false;
        f.text = std::move(t);
        f.size = full * scale;
        f.lines = n;
        f.width = w;
        return true;
    };
    if (!rules.wrap) {
        // Shrunk on its own lines, as far as the limit allows.
        const float s =
            std::min(box.x / std::max(widest, 1e-3f), box.y / (static_cast<float>(lines) * full));
        if (s >= minScale - 1e-4f) {
            f.size = full * std::min(s, 1.f);
            f.width = widest * std::min(s, 1.f);
            return f;
        }
    }
    // Broken into lines, from the full size down to the limit, then past it.
    for (float s = 1.f; s >= kLastResort - 1e-4f; s -= kStep) {
        if (wrapped(s)) {
            f.fits = s >= minScale - 1e-4f;
            return f;
        }
    }
    // Even the smallest size overflows: drawn so rather than cut off.
    f.text = Wrap(m, font, utf8, full * kLastResort, box.x, &f.width, &f.lines);
    f.size = full * kLastResort;
    f.fits = false;
    return f;
}

}  // namespace ab
