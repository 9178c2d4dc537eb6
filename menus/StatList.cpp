/*
 * Turns a character and weapon pair into the texts of nine stat cells. UpdateStats looks up the
 * stored pair, builds a Stats from it and hands that to Show, which can also be called directly
 * with another stat block. A cell reference that resolves to null is skipped, so the remaining
 * cells are still filled.
 */
#include "menus/StatList.h"

#include "menus/StatCell.h"
#include "platform/core/Mathf.h"
#include "platform/core/TextFormat.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/Stats.h"
#include "services/Localization.h"

namespace ab {
namespace {

void Fill(const Ref<StatCell>& cell, const std::string& value, bool active) {
    if (StatCell* c = cell.get()) c->SetData(value, active);
}

// A chance as a whole percentage; "0%" when it is not above 0.
std::string Percent(float chance) {
    // The negated test also catches NaN, keeping it away from the rounding below. A tiny chance
    // such as 0.004 passes the test and still rounds to "0%", but its cell is active.
    if (!(chance > 0.f)) return "0%";
    return TextFormat::F("{0}%", Mathf::RoundToInt(chance * 100.f));
}

}  // namespace

void StatList::UpdateStats() {
    ArmoryManager& armory = ArmoryManager::Instance();
    Preferences& prefs = Preferences::Instance();
    const CharacterData* character = armory.GetCharacterData(prefs.GetCharacter());
    const WeaponData* weapon = armory.GetWeaponData(prefs.GetWeapon());
    if (!character || !weapon) return;  // stored names always match a record (the armory's merge)
    Show(Stats(*character, *weapon));
}

void StatList::Show(const Stats& s) {
    Fill(healthCell, TextFormat::F("{0}", s.Health), true);
    Fill(speedCell, TextFormat::F("{0:F1}", s.MoveSpeed), true);
    Fill(damageCell, TextFormat::F("{0}", s.Damage), true);
    Fill(attackSpeedCell, TextFormat::F("{0:F2}", s.AttackSpeed), true);
    Fill(critCell, Percent(s.CritChance), s.CritChance > 0.f);
    Fill(vampirismCell, Percent(s.Vampirism), s.Vampirism > 0.f);
    Fill(bleedCell, Percent(s.BleedChance), s.BleedChance > 0.f);
    Fill(evasionCell, Percent(s.EvadeChance), s.EvadeChance > 0.f);
    const bool regen = s.Regeneration > 0.f;
    // Regeneration is a fraction of Health: 0.02 with 150 Health puts 3 into the translated text.
    const std::string hps =
        regen ? Localization::Instance().Translate(
                    "n_hps", {Mathf::RoundToInt(s.Regeneration * static_cast<float>(s.Health))})
              : std::string("0 hps");
    Fill(regenCell, hps, regen);
}

}  // namespace ab
