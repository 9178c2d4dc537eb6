/*
 * Collects profile values for analytics events on each call, keeping no copy, so a later event
 * reflects later changes.
 */
#include "ads_analytics/AnalyticsProfile.h"

#include "ads_analytics/ProfileEvents.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {

// Shifts the rank by one, so rank 0 is reported as level 1.
std::int32_t AnalyticsProfile::AccountLevel() {
    return RankManager::Instance().Rank() + 1;
}

BattleEvents::Loadout AnalyticsProfile::Loadout(bool league) {
    Preferences& prefs = Preferences::Instance();
    ArmoryManager& armory = ArmoryManager::Instance();
    BattleEvents::Loadout l;
    // The weapon and character are looked up separately, so an unknown weapon leaves its own
    // fields at their defaults while the skin is still filled in.
    if (const WeaponData* w = armory.GetWeaponData(prefs.GetWeapon())) {
        l.weapon = ProfileEvents::ItemName(w->quality, w->name);
        l.weaponLevel = w->lvl;
    }
    if (const CharacterData* c = armory.GetCharacterData(prefs.GetCharacter())) {
        l.skin = ProfileEvents::ItemName(c->quality, c->name);
        l.skinLevel = c->lvl;
    }
    l.battleCount = league ? prefs.GetLeagueCount() : prefs.GetDeathMatchCount();
    l.accountLevel = AccountLevel();
    return l;
}

}  // namespace ab
