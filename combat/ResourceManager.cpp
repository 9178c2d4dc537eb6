#include "combat/ResourceManager.h"

#include "platform/core/Log.h"

namespace ab {

const Template* ResourceManager::GetWeapon(std::string_view name) const {
    for (const auto& t : weaponList)
        if (t && t->name() == name) return t.get();
    return nullptr;
}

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
    const auto index = static_cast<size_t>(type);
    return index < runes.size() ? runes[index].get() : nullptr;
}

}  // namespace ab
