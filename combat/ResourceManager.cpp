/*
 * Answers lookups by scanning the template lists, and makes offers by collecting candidates,
 * shuffling them and keeping the first kOfferSize. Returned template pointers are borrowed from
 * the lists, which hold the ownership. Whatever needs a built object, such as perks and AbilityOf,
 * goes through Shelved, which builds a copy on first request and hands out the same one
 * afterwards.
 */
#include "combat/ResourceManager.h"

#include <algorithm>

#include "combat/Ability.h"
#include "combat/SessionPerk.h"
#include "platform/core/Extensions.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

const Template* ResourceManager::GetWeapon(std::string_view name) const {
    for (const auto& t : weaponList)
        if (t && t->name() == name) return t.get();
    return nullptr;
}

// The result can be shorter than keys, so do not match the two by index. A key given twice yields
// its template twice.
std::vector<const Template*> ResourceManager::GetAbilitiesByKeys(
    const std::vector<std::string>& keys) const {
    std::vector<const Template*> found;
    found.reserve(keys.size());
    for (const std::string& key : keys) {
        const Template* match = nullptr;
        for (const auto& t : abilities)
            if (t && t->name() == key) {
                match = t.get();
                break;
            }
        if (match) {
            found.push_back(match);
        } else {
            Log::Error("no ability template for the key \"{}\"", key);
        }
    }
    return found;
}

const Template* ResourceManager::GetRune(Rune::Type type) const {
    // The enum value is the array index, so the order of runes must follow Rune::Type. A value
    // past the end gives nullptr.
    const auto index = static_cast<size_t>(type);
    return index < runes.size() ? runes[index].get() : nullptr;
}

// With eight templates and two of them owned, six are shuffled and the first three returned. Empty
// Refs in exclude are ignored.
std::vector<const Template*> ResourceManager::GetRandomAbilities(
    const std::vector<Ref<Ability>>& exclude) {
    std::vector<const Template*> offer;
    for (const auto& t : abilities) {
        if (!t) continue;
        const bool owned = std::any_of(exclude.begin(), exclude.end(), [&t](const Ref<Ability>& a) {
            return a && a->descriptionKey == t->name();
        });
        if (!owned) offer.push_back(t.get());
    }
    Extensions::Shuffle(offer);
    if (offer.size() < static_cast<size_t>(kOfferSize))
        Log::Error("only {} ability templates left to offer, {} expected", offer.size(),
                   kOfferSize);
    if (offer.size() > static_cast<size_t>(kOfferSize)) offer.resize(kOfferSize);
    return offer;
}

std::vector<SessionPerk*> ResourceManager::GetRandomSessionPerks() {
    std::vector<SessionPerk*> all;
    GetRandomSessionPerks(all);
    return all;
}

void ResourceManager::GetRandomSessionPerks(std::vector<SessionPerk*>& all) {
    all.clear();
    // Empty templates and those that build no SessionPerk are left out, so they also count towards
    // the shortage logged below.
    for (const auto& t : perks)
        if (GameObject* copy = t ? Shelved(t) : nullptr)
            if (SessionPerk* perk = copy->GetComponent<SessionPerk>()) all.push_back(perk);
    Extensions::Shuffle(all);
    if (all.size() < static_cast<size_t>(kOfferSize))
        Log::Error("only {} session perks to offer, {} expected", all.size(), kOfferSize);
    if (all.size() > static_cast<size_t>(kOfferSize)) all.resize(kOfferSize);
}

// Matches by address, not by name, and passes on the list's own shared_ptr because the shelf entry
// must share ownership.
const Ability* ResourceManager::AbilityOf(const Template& abilityTemplate) {
    for (const auto& t : abilities)
        if (t.get() == &abilityTemplate) {
            GameObject* copy = Shelved(t);
            return copy ? copy->GetComponent<Ability>() : nullptr;
        }
    return nullptr;
}

GameObject* ResourceManager::Shelved(const std::shared_ptr<const Template>& t) {
    for (auto it = shelf_.begin(); it != shelf_.end(); ++it)
        if (it->source == t) {
            if (GameObject* copy = it->copy.get()) return copy;
            // Erasing invalidates the iterator, so the loop has to end right here.
            shelf_.erase(it);  // destroyed by someone: shelve it afresh
            break;
        }
    // The root is made and switched off before the first copy goes under it, so a copy never has
    // an active parent.
    if (!shelfRoot_) {
        GameObject* root = engine().CreateObject("Shelf", &transform());
        root->SetActive(false);  // nothing on the shelf ever runs
        shelfRoot_ = root;
    }
    GameObject* copy = t->Instantiate(engine(), &shelfRoot_->transform());
    // The entry holds only a Ref to the copy, so growth of shelf_ does not disturb pointers
    // already handed out.
    shelf_.push_back(ShelfEntry{t, copy});
    return copy;
}

}  // namespace ab
