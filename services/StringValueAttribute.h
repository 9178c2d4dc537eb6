#pragma once

#include <string_view>

namespace ab {

// A fixed text attached to one member of an enumeration (for example the name an analytics
// event uses for it). C++ has no attributes on enumerators, so an enumeration lists its texts in
// a constexpr table next to its declaration and exposes it through a function `StringValues`
// that argument-dependent lookup finds:
//
//     enum class Modificator { Health, Damage, AttackSpeed };
//     constexpr StringValueAttribute<Modificator> kModificatorTexts[] = {
//         {Modificator::Health, "health"}, {Modificator::Damage, "damage"}};
//     constexpr std::span<const StringValueAttribute<Modificator>> StringValues(Modificator) {
//         return kModificatorTexts;
//     }
//
// The function goes in the enumeration's namespace; for an enumeration nested in a class it is
// a `friend` defined inside that class. Members left out of the table have no text.
template <typename E>
struct StringValueAttribute {
    E member;
    std::string_view StringValue;
};

}  // namespace ab
