#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The icons of the reward windows that the built-in set lacks, drawn from shapes:
//   Rewards/Hero   a helmeted bust: a character reward
//   Rewards/Coins  a small stack of coins: a coin reward
class RewardSprites {
public:
    static constexpr std::string_view kHero = "Rewards/Hero";
    static constexpr std::string_view kCoins = "Rewards/Coins";

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
