#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/storage/WriteBatch.h"
#include "profile/CharactersData.h"
#include "profile/Quest.h"
#include "profile/QuestStats.h"
#include "profile/WeaponsData.h"

namespace ab {

class KeyValueStore;

// The one gateway between the game and the profile's key-value store. It keeps no values of its
// own: every getter reads the store, every setter writes it at once (setters return whether the
// store took the write; a failed write is logged by the store and leaves the old value).
//
// Encodings: ints as the store's integer; bools as 1/0, read as true exactly when the integer is
// 1; dates as local "yyyy-MM-ddTHH:mm:ss", read leniently, unparsable text reading as
// DateTime{} (0001-01-01T00:00:00); records as JSON with their fields as keys in field order;
// the timeline and the zone failures in the string-array and int-array encodings
// (ArrayEncoding). A missing key, or a key holding the other value kind, reads as its default.
// A stored record that cannot be read (not JSON, or values of the wrong kind) reads as missing
// and logs one warning naming the key; its text stays in the store until the game writes that
// key again.
//
// Binding: `Instance()` works over the store given to Bind (the app binds its SQLite profile,
// tests a MemoryStore). Used before any Bind, it binds a throw-away MemoryStore and logs one
// warning, so nothing crashes but nothing is saved either. Bind before the other profile
// singletons are created (or reset them): they read the store when they are created.
// Main thread only.
class Preferences {
public:
    // The application version the catalogue merge compares with: the build's project version
    // unless SetApplicationVersion replaced it.
    static const std::string& ApplicationVersion();
    static void SetApplicationVersion(std::string version);

    static Preferences& Instance();
    static void Bind(std::shared_ptr<KeyValueStore> store);
    // Drops the binding and restores the build's application version: the next Instance()
    // starts over (a fresh start for tests). References to the old instance dangle.
    static void Reset();

    KeyValueStore& Store() { return *store_; }
    // Starts a write batch on the store, named after the operation it stores: every setter
    // called while it is open (here or through the profile singletons) lands together with the
    // others at its Commit, or not at all. Check active() before writing: a batch that could not
    // start must not be replaced by single writes. The game's operations use ProfileTransaction.
    WriteBatch BeginBatch(std::string_view operation = {}) {
        return WriteBatch(*store_, operation);
    }

    bool GetFirstLaunch();
    bool SetFirstLaunch(bool value);
    std::int32_t GetLeague();
    bool SetLeague(std::int32_t value);
    std::int32_t GetZone();
    bool SetZone(std::int32_t value);
    std::int32_t GetBestStage();
    bool SetBestStage(std::int32_t value);
    std::vector<std::int32_t> GetCurrentZoneFails();
    bool SetCurrentZoneFails(const std::vector<std::int32_t>& fails);
    std::int32_t GetLeagueCount();
    bool SetLeagueCount(std::int32_t value);
    std::int32_t GetDeathMatchCount();
    bool SetDeathMatchCount(std::int32_t value);
    DateTime GetRewardDate();  // default: now
    bool SetRewardDate(const DateTime& date);
    std::int32_t GetRewardDay();
    bool SetRewardDay(std::int32_t value);
    std::vector<std::string> GetRewardTimeline();
    // False, with the previous value kept, when a string is 256 characters or longer.
    bool SetRewardTimeline(const std::vector<std::string>& timeline);

    // Run the catalogue merge when the stored version differs from ApplicationVersion(), then
    // return a fresh copy of the player's catalogue (the built-in table when nothing is stored).
    CharactersData GetCharactersData();
    bool SetCharactersData(const CharactersData& table);
    WeaponsData GetWeaponsData();
    bool SetWeaponsData(const WeaponsData& table);
    std::optional<std::string> GetCharactersVersion();
    bool UpdateCharactersVersion();  // stores ApplicationVersion()
    std::optional<std::string> GetWeaponsVersion();
    bool UpdateWeaponsVersion();

    std::string GetCharacter();  // default "Warrior"
    bool SetCharacter(std::string_view name);
    std::string GetWeapon();  // default "Sword1"
    bool SetWeapon(std::string_view name);
    std::int32_t GetCoins();
    bool SetCoins(std::int32_t value);
    std::int32_t GetSkulls();
    bool SetSkulls(std::int32_t value);
    std::int32_t GetRank();
    bool SetRank(std::int32_t value);
    std::int32_t GetRankProgress();
    bool SetRankProgress(std::int32_t value);

    DateTime GetUpdateQuestDate();  // default: now minus one day
    bool SetUpdateQuestDate(const DateTime& date);
    QuestStats GetQuestStats();  // default: a new QuestStats (nothing is written)
    bool SetQuestStats(const QuestStats& stats);
    // Default: the quest resource (data/quests.json); throws ContentError when that file is
    // missing or malformed — a content fault that stops the program.
    std::vector<Quest> GetQuestList();
    bool SetQuestList(const std::vector<Quest>& quests);
    std::vector<Quest> GetActiveQuests();  // default: empty
    bool SetActiveQuests(const std::vector<Quest>& quests);

    std::string GetNick();  // default ""
    bool SetNick(std::string_view nick);
    bool GetVibro();
    bool SetVibro(bool value);
    bool GetSound();
    bool SetSound(bool value);
    bool GetMusic();
    bool SetMusic(bool value);
    bool GetRateUs();
    bool SetRateUs(bool value);
    std::int32_t GetRateUsCount();
    bool SetRateUsCount(std::int32_t value);
    DateTime GetRateUsDate();  // default: now
    bool SetRateUsDate(const DateTime& date);

private:
    explicit Preferences(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

    std::int32_t Int(std::string_view key, std::int32_t fallback);
    bool SetIntKey(std::string_view key, std::int32_t value);
    bool Bool(std::string_view key, bool fallback);
    bool SetBoolKey(std::string_view key, bool value);
    DateTime Date(std::string_view key, const DateTime& fallback);
    bool SetDateKey(std::string_view key, const DateTime& date);
    // The record stored under `key`, read by `read`; none when missing or unreadable (the
    // latter with the one warning).
    template <typename T, typename Read>
    std::optional<T> ReadRecord(std::string_view key, Read read);
    template <typename Table, typename Read>
    Table GetCatalogue(std::string_view dataKey, std::string_view versionKey, Read read);

    std::shared_ptr<KeyValueStore> store_;
};

}  // namespace ab
