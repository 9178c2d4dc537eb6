#pragma once

#include <string_view>

// Parameter keys that several analytics events share. The catalogue's sources only.
namespace ab::event_keys {

inline constexpr std::string_view kGameMode = "game_mode";
inline constexpr std::string_view kAccountLevel = "account_level";
inline constexpr std::string_view kResult = "result";

}  // namespace ab::event_keys
