// The record keys of the profile (JSON) and the catalogue merge after an application update.
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "profile/CatalogueJson.h"
#include "profile/CatalogueMerge.h"
#include "profile/PreferenceKeys.h"
#include "profile/Preferences.h"
#include "profile/QuestJson.h"
#include "profile/QuestResource.h"

namespace ab {

using K = PreferenceKeys;

// A missing key gives none silently; a key without readable text, or whose text `read` rejects,
// gives none with the warning. The result alone does not tell the two apart, so a caller that
// cares has to ask HasKey. T appears only in the return type and must be named in the call.
template <typename T, typename Read>
std::optional<T> Preferences::ReadRecord(std::string_view key, Read read) {
    if (!store_->HasKey(key)) return std::nullopt;
    const auto text = store_->FindString(key);
    std::optional<T> record;
    if (text) record = read(*text);
    if (!record)
        Log::Warn(
            "The stored \"{}\" is not a readable record; reading it as missing (the stored "
            "value is kept until the game writes \"{}\" again)",
            key, key);
    return record;
}

template <typename Table, typename Read>
Table Preferences::GetCatalogue(std::string_view dataKey, std::string_view versionKey, Read read) {
    std::optional<Table> stored = ReadRecord<Table>(dataKey, read);
    // Separates a damaged catalogue from one that was never stored, as both leave `stored` empty.
    const bool unreadable = !stored && store_->HasKey(dataKey);
    // A missing version compares unequal to any string, so a profile without one goes on to the
    // merge. With an equal version nothing is written, even when the table itself is missing.
    if (store_->FindString(versionKey) == ApplicationVersion())
        return stored ? std::move(*stored) : Table::BuiltIn();
    // Merging over an unreadable catalogue would overwrite it with the bare built-in table;
    // leave both keys alone so the merge is tried again, and play on the built-in table.
    if (unreadable) return Table::BuiltIn();
    const Table builtIn = Table::BuiltIn();
    // With nothing stored, the built-in table is merged with itself, which puts the first
    // catalogue and its version into the store.
    Table merged = CatalogueMerge::Merge(stored ? *stored : builtIn, builtIn);
    // The merged table and its version are stored together, so a failed write means the merge
    // simply runs again next time.
    WriteBatch batch = BeginBatch("catalogue update");
    // The first write that fails skips the rest, and the batch then goes out of scope without a
    // commit. The caller still gets the merged table for this call.
    if (batch.active() && store_->SetString(dataKey, CatalogueJson::Write(merged)) &&
        store_->SetString(versionKey, ApplicationVersion()))
        batch.Commit();
    return merged;
}

CharactersData Preferences::GetCharactersData() {
    return GetCatalogue<CharactersData>(K::CharactersData, K::CharactersVersion,
                                        &CatalogueJson::ReadCharacters);
}
// Leaves the version key alone: if that is behind the application, the next GetCharactersData
// merges over the table written here.
bool Preferences::SetCharactersData(const CharactersData& table) {
    return store_->SetString(K::CharactersData, CatalogueJson::Write(table));
}
WeaponsData Preferences::GetWeaponsData() {
    return GetCatalogue<WeaponsData>(K::WeaponsData, K::WeaponsVersion,
                                     &CatalogueJson::ReadWeapons);
}
bool Preferences::SetWeaponsData(const WeaponsData& table) {
    return store_->SetString(K::WeaponsData, CatalogueJson::Write(table));
}

std::optional<std::string> Preferences::GetCharactersVersion() {
    return store_->FindString(K::CharactersVersion);
}
// Marks the stored catalogue as current without touching it, so GetCharactersData then returns it
// as it is and skips the merge.
bool Preferences::UpdateCharactersVersion() {
    return store_->SetString(K::CharactersVersion, ApplicationVersion());
}
std::optional<std::string> Preferences::GetWeaponsVersion() {
    return store_->FindString(K::WeaponsVersion);
}
bool Preferences::UpdateWeaponsVersion() {
    return store_->SetString(K::WeaponsVersion, ApplicationVersion());
}

QuestStats Preferences::GetQuestStats() {
    return ReadRecord<QuestStats>(K::QuestStats, &QuestJson::ReadStats).value_or(QuestStats{});
}
bool Preferences::SetQuestStats(const QuestStats& stats) {
    return store_->SetString(K::QuestStats, QuestJson::Write(stats));
}

std::vector<Quest> Preferences::GetQuestList() {
    // A stored list with no quests still counts as stored and is returned empty. The resource list
    // is not written back, so it is loaded on each call until SetQuestList succeeds.
    if (auto list = ReadRecord<QuestList>(K::QuestList, &QuestJson::ReadList))
        return std::move(list->quests);
    return QuestResource::Load();
}
bool Preferences::SetQuestList(const std::vector<Quest>& quests) {
    return store_->SetString(K::QuestList, QuestJson::Write(QuestList{quests}));
}

std::vector<Quest> Preferences::GetActiveQuests() {
    if (auto list = ReadRecord<QuestList>(K::ActiveQuests, &QuestJson::ReadList))
        return std::move(list->quests);
    return {};
}
// Wrapped in a QuestList because ReadList expects the object form with its "quests" key, not a
// bare array.
bool Preferences::SetActiveQuests(const std::vector<Quest>& quests) {
    return store_->SetString(K::ActiveQuests, QuestJson::Write(QuestList{quests}));
}

}  // namespace ab
