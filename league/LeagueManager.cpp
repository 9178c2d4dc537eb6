#include "league/LeagueManager.h"

#include <cassert>

#include "platform/core/Mathf.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"

namespace ab {
namespace {

std::unique_ptr<LeagueManager>& Slot() {
    static std::unique_ptr<LeagueManager> instance;
    return instance;
}

}  // namespace

LeagueManager& LeagueManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new LeagueManager());
    return *slot;
}

void LeagueManager::ResetInstance() {
    Slot().reset();
}

LeagueManager::LeagueManager() {
    ReadStored();
}

void LeagueManager::ReadStored() {
    Preferences& prefs = Preferences::Instance();
    // A stored value outside its range (a hand-edited or foreign profile) is brought back into
    // it, so the scene lookups below can never leave the tables.
    activeLeague_ = Mathf::Clamp(prefs.GetLeague(), 0, MaxLeague);
    zonePassed_ = Mathf::Clamp(prefs.GetZone(), 0, ZoneCount - 1);
    bestStage_ = Mathf::Clamp(prefs.GetBestStage(), 0, ArenasPerZone);
    currentZoneFails_ = prefs.GetCurrentZoneFails();
}

void LeagueManager::SetActiveLeague(int league) {
    assert(league >= 0 && league <= MaxLeague && "ActiveLeague is 0..MaxLeague");
    activeLeague_ = Mathf::Clamp(league, 0, MaxLeague);
    Preferences::Instance().SetLeague(activeLeague_);
}

void LeagueManager::SetActiveZone(int zone) {
    assert(zone >= 0 && zone < ZoneCount && "ActiveZone is 0..4");
    activeZone_ = Mathf::Clamp(zone, 0, ZoneCount - 1);
}

std::string LeagueManager::ActiveArena() const {
    return std::string(
        Arenas[static_cast<size_t>(activeZone_)][static_cast<size_t>(currentArena_)]);
}

void LeagueManager::PrepareForBattle() {
    currentArena_ = 0;
    lastStatus_ = LeagueStatus::NextArena;
    playerInfo_.reset();
    showLeagueSelection_ = false;
    if (currentZoneFails_.empty()) {
        currentZoneFails_.assign(static_cast<size_t>(TotalStages()), 0);
        Preferences::Instance().SetCurrentZoneFails(currentZoneFails_);
    }
}

LeagueStatus LeagueManager::NextStage() {
    LeagueStatus status = LeagueStatus::NextArena;
    bool bestChanged = false, zoneChanged = false, leagueChanged = false;

    currentArena_ += 1;
    if (currentArena_ > bestStage_) {
        bestStage_ = currentArena_;
        bestChanged = true;
    }
    if (currentArena_ >= TotalStages()) {
        currentArena_ = 0;
        showLeagueSelection_ = true;
        zonePassed_ += 1;
        if (zonePassed_ < ZoneCount) {
            bestStage_ = 0;
            bestChanged = zoneChanged = true;
            status = LeagueStatus::NextZone;
        } else {
            zonePassed_ = 0;
            activeLeague_ += 1;
            leagueChanged = true;
            if (activeLeague_ < MaxLeague) {
                bestStage_ = 0;
                bestChanged = zoneChanged = true;
                status = LeagueStatus::NextLeague;
            } else {
                // The campaign is over: the zone count is not written, so the stored one keeps
                // the value of the last zone played.
                activeLeague_ = MaxLeague;
                status = LeagueStatus::Completed;
            }
        }
    }
    lastStatus_ = status;
    if (bestChanged || zoneChanged || leagueChanged)
        StoreProgress(bestChanged, zoneChanged, leagueChanged);
    return status;
}

void LeagueManager::StoreProgress(bool best, bool zone, bool league) {
    // The best stage, zone and league move on together. A stage that cannot be stored is still
    // won in this run; the profile keeps the progress it had.
    ProfileTransaction change("league progress");
    if (!change.active()) {
        ReadStored();
        return;
    }
    change.OnRollBack([this] { ReadStored(); });
    Preferences& prefs = Preferences::Instance();
    if (best) prefs.SetBestStage(bestStage_);
    if (zone) prefs.SetZone(zonePassed_);
    if (league) prefs.SetLeague(activeLeague_);
    change.Commit();
}

void LeagueManager::RecordFail() {
    // Counters stored by an older layout may be shorter than a zone; grow them rather than
    // write past the end.
    const size_t index = static_cast<size_t>(currentArena_);
    if (currentZoneFails_.size() <= index) currentZoneFails_.resize(index + 1, 0);
    currentZoneFails_[index] += 1;
    Preferences::Instance().SetCurrentZoneFails(currentZoneFails_);
}

}  // namespace ab
