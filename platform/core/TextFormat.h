#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ab {

// Enumerations that want "{0:G}" to print their name provide `std::string_view EnumName(E)`
// in their own namespace; it is found by argument-dependent lookup.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

// One argument of a composite pattern.
class FormatArg {
public:
    enum class Kind { Int, Float, Double, Text, Enum, Bool };

    FormatArg(int v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), int_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Int), int_(v) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v), float_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    template <typename E>
    requires std::is_enum_v<E> FormatArg(E e) : kind_(Kind::Enum), int_(static_cast<long long>(e)) {
        if constexpr (NamedEnum<E>) {
            text_ = EnumName(e);
            named_ = true;
        }
    }

    Kind kind() const { return kind_; }
    // Appends this argument rendered with a format specifier ("", "G", "D", "D3", "F1", "N0", "X").
    void AppendTo(std::string& out, std::string_view format) const;

private:
    Kind kind_;
    long long int_ = 0;
    double double_ = 0;
    float float_ = 0;
    std::string_view text_;
    bool named_ = false;
};

// The composite text formatter of the game: "{0}", "{1}", "{0:F1}", "{0:G}", "{0:D}", "{0,5}",
// "{{" and "}}". A float written by "{0}" uses its shortest exact form (87.5 -> "87.5",
// 100 -> "100", 0.1f -> "0.1"). Numbers use the invariant culture (a dot for decimals).
// A malformed placeholder or a missing argument is copied to the output as written: texts are
// content, and a bad translation must not stop the game. An alignment ("{0,5}", "{0,-5}") is
// at most kMaxAlignment characters either way; a larger one makes the placeholder malformed.
class TextFormat {
public:
    static constexpr int kMaxAlignment = 1000;

    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
        return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args);

    template <typename... Args>
    static std::string F(std::string_view pattern, const Args&... args) {
        return Format(pattern, {FormatArg(args)...});
    }

    // True when every placeholder of the pattern is well formed and below `argumentCount`.
    static bool IsValidPattern(std::string_view pattern, int argumentCount);
};

}  // namespace ab
