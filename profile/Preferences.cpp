// Binding and the plain keys of the profile. The record keys and the catalogue merge are in
// PreferencesRecords.cpp.
#include "profile/Preferences.h"

#include <cassert>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArrayEncoding.h"
#include "profile/PreferenceKeys.h"

#ifndef AB_APPLICATION_VERSION
#error "ab_profile is built with AB_APPLICATION_VERSION, the project version"
#endif

namespace ab {
namespace {

using K = PreferenceKeys;

// Stands in while no character name is stored; GetCharacter returns it without writing it to the
// store.
constexpr std::string_view kDefaultCharacter = "Warrior";
constexpr std::string_view kDefaultWeapon = "Sword1";
// Puts the default refresh time one day in the past, so a profile with no stored date is due for
// new quests at the first QuestManager::UpdateQuests.
constexpr int kQuestDateDefaultDaysAgo = 1;

// Holds the one instance shared by Instance, Bind and Reset; empty means nothing is bound. As a
// function-local static it is built at the first call, whatever the initialization order of other
// globals.
std::unique_ptr<Preferences>& Slot() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}

// A changeable copy of the build macro, so a replacement can be set at run time and Reset can
// assign the macro's value again.
std::string& Version() {
    static std::string version = AB_APPLICATION_VERSION;
    return version;
}

}  // namespace

// The reference is to the shared string itself, so a later SetApplicationVersion or Reset shows
// through a reference kept by the caller.
const std::string& Preferences::ApplicationVersion() {
    return Version();
}
// Takes effect at the next catalogue read, because GetCatalogue compares versions on each call.
// Nothing is stored here.
void Preferences::SetApplicationVersion(std::string version) {
    Version() = std::move(version);
}

Preferences& Preferences::Instance() {
    // The fallback Bind fills the slot, so the warning is not repeated until Reset empties it
    // again.
    if (!Slot()) {
        Log::Warn(
            "Preferences used before a profile store was bound; using a throw-away "
            "in-memory store (nothing will be saved)");
        Bind(std::make_shared<MemoryStore>());
    }
    return *Slot();
}

// Replaces any earlier instance, so references obtained from Instance() before this call dangle.
// The store must not be null: the accessors dereference it without checking.
void Preferences::Bind(std::shared_ptr<KeyValueStore> store) {
    assert(store && "Preferences::Bind needs a store");
    // The constructor is private, which rules out std::make_unique; the new object is complete
    // before reset destroys the old one.
    Slot().reset(new Preferences(std::move(store)));
}

void Preferences::Reset() {
    Slot().reset();
    Version() = AB_APPLICATION_VERSION;
}

std::int32_t Preferences::Int(std::string_view key, std::int32_t fallback) {
    return store_->FindInt(key).value_or(fallback);
}
bool Preferences::SetIntKey(std::string_view key, std::int32_t value) {
    return store_->SetInt(key, value);
}
// The fallback travels through Int as 1 or 0. A stored 2 therefore reads as false even where the
// fallback is true.
bool Preferences::Bool(std::string_view key, bool fallback) {
    return Int(key, fallback ? 1 : 0) == 1;
}
bool Preferences::SetBoolKey(std::string_view key, bool value) {
    return store_->SetInt(key, value ? 1 : 0);
}

// The two failures end differently: a missing key gives the fallback, while text that cannot be
// parsed gives DateTime{}. For the quest refresh date that means year 1, which is long past, so a
// refresh is due.
DateTime Preferences::Date(std::string_view key, const DateTime& fallback) {
    // The fallback is turned into text and parsed back like a stored date, so both come out with
    // the same precision.
    const std::string text = store_->FindString(key).value_or(fallback.ToIsoString());
    return DateTime::ParseLenient(text).value_or(DateTime{});
}
bool Preferences::SetDateKey(std::string_view key, const DateTime& date) {
    return store_->SetString(key, date.ToIsoString());
}

bool Preferences::GetFirstLaunch() {
    return Bool(K::FirstLaunch, true);
}
bool Preferences::SetFirstLaunch(bool v) {
    return SetBoolKey(K::FirstLaunch, v);
}
std::int32_t Preferences::GetLeague() {
    return Int(K::League, 0);
}
bool Preferences::SetLeague(std::int32_t v) {
    return SetIntKey(K::League, v);
}
std::int32_t Preferences::GetZone() {
    return Int(K::Zone, 0);
}
bool Preferences::SetZone(std::int32_t v) {
    return SetIntKey(K::Zone, v);
}
std::int32_t Preferences::GetBestStage() {
    return Int(K::BestStage, 0);
}
bool Preferences::SetBestStage(std::int32_t v) {
    return SetIntKey(K::BestStage, v);
}

// A missing key and a stored empty list look the same to the caller: both give an empty vector.
std::vector<std::int32_t> Preferences::GetCurrentZoneFails() {
    const auto text = store_->FindString(K::CurrentZoneFails);
    if (!text) return {};
    return ArrayEncoding::DecodeInts(*text, K::CurrentZoneFails);
}
bool Preferences::SetCurrentZoneFails(const std::vector<std::int32_t>& fails) {
    return store_->SetString(K::CurrentZoneFails, ArrayEncoding::EncodeInts(fails));
}

std::int32_t Preferences::GetLeagueCount() {
    return Int(K::LeagueCount, 0);
}
bool Preferences::SetLeagueCount(std::int32_t v) {
    return SetIntKey(K::LeagueCount, v);
}
std::int32_t Preferences::GetDeathMatchCount() {
    return Int(K::DeathMatchCount, 0);
}
bool Preferences::SetDeathMatchCount(std::int32_t v) {
    return SetIntKey(K::DeathMatchCount, v);
}
// The default is read from the clock on each call and not written back, so two reads before the
// first SetRewardDate can differ.
DateTime Preferences::GetRewardDate() {
    return Date(K::RewardDate, Clock::Current().LocalNow());
}
bool Preferences::SetRewardDate(const DateTime& d) {
    return SetDateKey(K::RewardDate, d);
}
std::int32_t Preferences::GetRewardDay() {
    return Int(K::RewardDay, 0);
}
bool Preferences::SetRewardDay(std::int32_t v) {
    return SetIntKey(K::RewardDay, v);
}

std::vector<std::string> Preferences::GetRewardTimeline() {
    const auto text = store_->FindString(K::RewardTimeline);
    if (!text) return {};
    return ArrayEncoding::DecodeStrings(*text, K::RewardTimeline);
}
bool Preferences::SetRewardTimeline(const std::vector<std::string>& timeline) {
    const auto text = ArrayEncoding::EncodeStrings(timeline, K::RewardTimeline);
    // A refused encoding gives no text, and the && then stops before the store is touched. True
    // needs both the encoding and the write to succeed.
    return text && store_->SetString(K::RewardTimeline, *text);
}

std::string Preferences::GetCharacter() {
    // The std::string is built explicitly because value_or needs an implicit conversion, which
    // string_view to string does not have.
    return store_->FindString(K::Character).value_or(std::string(kDefaultCharacter));
}
// The name is stored as given, without a lookup in the character table.
bool Preferences::SetCharacter(std::string_view n) {
    return store_->SetString(K::Character, n);
}
std::string Preferences::GetWeapon() {
    return store_->FindString(K::Weapon).value_or(std::string(kDefaultWeapon));
}
bool Preferences::SetWeapon(std::string_view n) {
    return store_->SetString(K::Weapon, n);
}
std::int32_t Preferences::GetCoins() {
    return Int(K::Coins, 0);
}
// Overwrites the whole balance rather than adding to it; no range is checked here.
bool Preferences::SetCoins(std::int32_t v) {
    return SetIntKey(K::Coins, v);
}
std::int32_t Preferences::GetSkulls() {
    return Int(K::Skulls, 0);
}
bool Preferences::SetSkulls(std::int32_t v) {
    return SetIntKey(K::Skulls, v);
}
std::int32_t Preferences::GetRank() {
    return Int(K::Rank, 0);
}
bool Preferences::SetRank(std::int32_t v) {
    return SetIntKey(K::Rank, v);
}
std::int32_t Preferences::GetRankProgress() {
    return Int(K::RankProgress, 0);
}
bool Preferences::SetRankProgress(std::int32_t v) {
    return SetIntKey(K::RankProgress, v);
}

// Computed from the clock at each call until a date is stored, so the default stays one day behind
// the present.
DateTime Preferences::GetUpdateQuestDate() {
    return Date(K::UpdateQuestDate, Clock::Current().LocalNow().AddDays(-kQuestDateDefaultDaysAgo));
}
bool Preferences::SetUpdateQuestDate(const DateTime& d) {
    return SetDateKey(K::UpdateQuestDate, d);
}

// A player with no stored nick cannot be told from one who stored an empty nick.
std::string Preferences::GetNick() {
    return store_->FindString(K::Nick).value_or("");
}
bool Preferences::SetNick(std::string_view n) {
    return store_->SetString(K::Nick, n);
}
// Vibration, sound and music read as on until the player stores a choice, hence the true
// fallbacks.
bool Preferences::GetVibro() {
    return Bool(K::Vibro, true);
}
bool Preferences::SetVibro(bool v) {
    return SetBoolKey(K::Vibro, v);
}
bool Preferences::GetSound() {
    return Bool(K::Sound, true);
}
bool Preferences::SetSound(bool v) {
    return SetBoolKey(K::Sound, v);
}
bool Preferences::GetMusic() {
    return Bool(K::Music, true);
}
bool Preferences::SetMusic(bool v) {
    return SetBoolKey(K::Music, v);
}
bool Preferences::GetRateUs() {
    return Bool(K::RateUs, true);
}
bool Preferences::SetRateUs(bool v) {
    return SetBoolKey(K::RateUs, v);
}
std::int32_t Preferences::GetRateUsCount() {
    return Int(K::RateUsCount, 0);
}
bool Preferences::SetRateUsCount(std::int32_t v) {
    return SetIntKey(K::RateUsCount, v);
}
DateTime Preferences::GetRateUsDate() {
    return Date(K::RateUsDate, Clock::Current().LocalNow());
}
bool Preferences::SetRateUsDate(const DateTime& d) {
    return SetDateKey(K::RateUsDate, d);
}

}  // namespace ab
