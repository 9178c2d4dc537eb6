#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "services/StringValueAttribute.h"

namespace ab {

// An enumeration that attaches texts to its members (see StringValueAttribute).
template <typename E>
concept HasStringValues = std::is_enum_v<E> && requires(E e) {
    { StringValues(e) } -> std::convertible_to<std::span<const StringValueAttribute<E>>>;
};

struct EnumHelper {
    // The text attached to `value`, or none when its member has no StringValueAttribute.
    // The first entry for a member wins; the table is scanned (enumerations are short).
    template <HasStringValues E>
    static constexpr std::optional<std::string_view> GetStringValue(E value) {
        for (const StringValueAttribute<E>& attribute : StringValues(value))
            if (attribute.member == value) return attribute.StringValue;
        return std::nullopt;
    }
};

}  // namespace ab
