/*
 * Scores character and weapon pairs, then turns the scores into a ranked shopping list. Power
 * combines damage, effective health and a speed factor for one pair, Best runs it over the owned
 * pairs, and Purchases reruns Best once per candidate change. Gains are all differences from one
 * starting power, measured on private copies so the caller's tables stay untouched.
 */
#include "app/autoplay/LoadoutScore.h"

#include <algorithm>
#include <cmath>

#include "profile/ArmoryManager.h"
#include "profile/Stats.h"

namespace ab {

double LoadoutScore::DamagePerSecond(const Stats& s) {
    return static_cast<double>(s.Damage) * s.AttackSpeed * (1.0 + s.CritChance) *
           (1.0 + s.BleedChance);
}

double LoadoutScore::EffectiveHealth(const Stats& s) {
    // The cap keeps the divisor at 0.05 or more, so an evade chance of 1 cannot divide by zero.
    // Evade 0.5 doubles health; 0.95 and above multiply it by 20.
    const double evade = std::min(0.95, static_cast<double>(s.EvadeChance));
    return static_cast<double>(s.Health) / (1.0 - evade) * (1.0 + s.Vampirism) *
           (1.0 + s.Regeneration);
}

double LoadoutScore::Power(const Stats& s) {
    // A negative speed becomes 0 before the root, which would otherwise give NaN. Speed 5 gives a
    // factor of 1, speed 20 a factor of 2.
    return DamagePerSecond(s) * EffectiveHealth(s) *
           std::sqrt(std::max(0.0, static_cast<double>(s.MoveSpeed)) / kReferenceSpeed);
}

double LoadoutScore::Power(const CharacterData& c, const WeaponData& w) {
    return Power(Stats(c, w));
}

LoadoutScore::Loadout LoadoutScore::Best(const CharactersData& characters,
                                         const WeaponsData& weapons) {
    Loadout best;
    for (const CharacterData& c : characters.data) {
        if (!c.isOpened) continue;
        for (const WeaponData& w : weapons.data) {
            if (!w.isOpened) continue;
            const double p = Power(c, w);
            // The null check admits the first owned pair even at power 0; the strict comparison
            // then keeps the earlier pair on a tie.
            if (!best.character || p > best.power) best = {&c, &w, p};
        }
    }
    return best;
}

namespace {

// What a change to one record does to the best loadout's power.
template <typename Table, typename Change>
double GainOf(const CharactersData& characters, const WeaponsData& weapons, Table& table,
              size_t index, double before, Change change) {
    // The table must be one of the two passed to Best, or the change would not show in the new
    // power.
    auto& record = table.data[index];
    const auto kept = record;
    change(record);
    const double after = LoadoutScore::Best(characters, weapons).power;
    // Restoring the record keeps one candidate's change out of the next one's gain.
    record = kept;
    return after - before;
}

template <typename Table>
void Collect(std::vector<LoadoutScore::Purchase>& out, CharactersData& characters,
             WeaponsData& weapons, Table& table, bool weapon, int rank, bool buy, bool upgrade,
             double before) {
    for (size_t i = 0; i < table.data.size(); ++i) {
        const auto& r = table.data[i];
        LoadoutScore::Purchase p;
        p.weapon = weapon;
        p.name = r.name;
        if (!r.isOpened) {
            if (!buy || r.source != ItemSource::Rank || r.rank > rank) continue;
            p.price = r.price;
            p.gain = GainOf(characters, weapons, table, i, before,
                            [](auto& rec) { rec.isOpened = true; });
        } else {
            if (!upgrade || r.lvl >= ArmoryManager::MaxUpgradeLevel) continue;
            p.upgrade = true;
            p.price = Stats::UpgradePrice(r.price, r.lvl);
            p.gain = GainOf(characters, weapons, table, i, before, [](auto& rec) { ++rec.lvl; });
        }
        // An item that does not lift the best pair by itself gains 0 and is dropped, even if it
        // would pay off together with another purchase.
        if (p.gain > 0 && p.price > 0) out.push_back(std::move(p));
    }
}

}  // namespace

std::vector<LoadoutScore::Purchase> LoadoutScore::Purchases(const CharactersData& characters,
                                                            const WeaponsData& weapons, int rank,
                                                            bool buy, bool upgrade) {
    CharactersData c = characters;  // changed one record at a time, then put back
    WeaponsData w = weapons;
    const double before = Best(c, w).power;
    std::vector<Purchase> out;
    Collect(out, c, w, w, true, rank, buy, upgrade, before);
    Collect(out, c, w, c, false, rank, buy, upgrade, before);
    // A gain of 30 for 100 coins (0.3) goes before 50 for 250 (0.2). The sort has to be stable to
    // keep the order of the two Collect calls on ties.
    std::stable_sort(out.begin(), out.end(), [](const Purchase& a, const Purchase& b) {
        return a.PerCoin() > b.PerCoin();
    });
    return out;
}

}  // namespace ab
