#include "services/TextKeys.h"

namespace ab {
namespace {

// One block per feature area; keep each key next to the ones of its screen.
constexpr TextKeyUse kUsed[] = {
    // item qualities and levels (selection screens, rank-up and daily rewards)
    {"common"},
    {"rare"},
    {"epic"},
    {"legendary"},
    {"lvl_n", 1},
    {"max_lvl_n", 1},
    {"unlock_on_rank_n", 1},
    {"n_hps", 1},
    {"day_n", 1},

    // menus: loading, dialogs
    {"loading"},
    {"league_locked", 1},
    {"skulls_hint"},

    // ads: the consent panel, the waiting panel, the desktop ad video (its "reward in" text is
    // taken as a pattern and formatted with the seconds left)
    {"consent_title"},
    {"consent_text"},
    {"privacy_policy"},
    {"accept"},
    {"loading_video"},
    {"cancel"},
    {"ad_video_title"},
    {"ad_video_tap"},
    {"ad_video_reward_in", 1},
    {"ad_video_reward_earned"},
    {"close"},

    // quests and daily rewards
    {"quests"},
    {"new_quests_daily"},
    {"collect"},
    {"completed"},
    {"daily_rewards"},
    {"daily_reward_ready"},

    // the battle: level-up cards, floating texts, kill feed, the result title of a league loss
    {"choose_upgrade"},
    {"miss"},
    {"kill_streaks", 0, true},
    {"defeat"},
    {"restart"},
    {"exit"},

    // the battle flow: top HUD, in-battle menu, revive and bonus offers, result screen,
    // rank-up window
    {"players_alive"},
    {"pause"},
    {"resume"},
    {"leave_battle"},
    {"leave_battle_warning"},
    {"revive_offer"},
    {"revive"},
    {"watch_video"},
    {"no_thanks"},
    {"bonus_perk_offer"},
    {"bonus_heal_offer"},
    {"battle_over"},
    {"reward_not_saved"},
    {"victory"},
    {"rank"},
    {"experience"},
    {"kills"},
    {"damage"},
    {"chests"},
    {"coins"},
    {"double_reward"},
    {"home"},
    {"continue"},
    {"rank_up"},
    {"new_items_unlocked"},
    {"ok"},

    // league: stage flags, vendors, zone and league notices, the league map
    {"stage_cleared"},
    {"portal_hint"},
    {"congratulations"},
    {"vendor_perk"},
    {"vendor_heal"},
    {"shambles_opened"},
    {"tundra_opened"},
    {"desert_opened"},
    {"dungeon_opened"},
    {"bronze_league"},
    {"silver_league"},
    {"gold_league"},
    {"bronze_league_passed"},
    {"silver_league_passed"},
    {"gold_league_passed"},

    // the browser page: its storage refused or full (the notice over the game)
    {"storage_not_kept"},
    {"storage_full"},
};

}  // namespace

std::span<const TextKeyUse> TextKeys::Used() {
    return kUsed;
}

}  // namespace ab
