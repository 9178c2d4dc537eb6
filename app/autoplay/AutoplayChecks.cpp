/*
 * Compares what the game did with what its rules allow and words each mismatch as a message. The
 * coin check holds the stored and shown balances against a ledger fed by StartLedger and Expect,
 * so StartLedger has to come first. The experience check needs no state, since both totals are
 * passed in. The combatant check remembers an anchor point and a time per bot between calls, so it
 * finds a stuck bot only when called repeatedly with advancing game time.
 */
#include "app/autoplay/AutoplayChecks.h"

#include <cmath>

#include "bots/BotController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/core/TextFormat.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

std::string Who(const Player& p) {
    return (p.Info ? "\"" + p.Info->nick + "\"" : std::string("a combatant")) + " (" +
           p.gameObject().tag() + ")";
}

std::string Where(const Vec3& v) {
    return TextFormat::F("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

// What a bot that stopped was doing, so that a report says why: its agent's destination and
// speed, its own decision, its health and its nearest living opponent.
std::string BotState(const Player& bot, const ArenaController& match) {
    std::string out;
    if (const NavMeshAgent* agent = bot.Agent)
        out += TextFormat::F("; its agent heads for {0} at {1:F2} m/s (top {2:F1})",
                             Where(agent->destination()), glm::length(agent->velocity()),
                             agent->speed);
    if (const BotController* brain = bot.gameObject().GetComponent<BotController>())
        out += "; it decided on " + Where(brain->destination);
    if (bot.Info)
        out += TextFormat::F("; health {0} of {1}", bot.Info->CurrentHealth, bot.Info->Health);
    const Player* nearest = nullptr;
    float best = 0;
    for (const Player* p : match.Players()) {
        if (!p || p == &bot || p->IsDead) continue;
        const float d = glm::length(p->transform().position() - bot.transform().position());
        // best means nothing until nearest is set, so the first living candidate is taken at any
        // distance.
        if (!nearest || d < best) nearest = p, best = d;
    }
    if (nearest)
        out += "; the nearest opponent " + Who(*nearest) + TextFormat::F(" {0:F1} m away", best);
    return out;
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void AutoplayChecks::StartLedger(std::int32_t storedCoins) {
    expected_ = storedCoins;
}

void AutoplayChecks::Expect(std::int64_t amount) {
    expected_ += amount;
}

std::string AutoplayChecks::CheckCoins(std::int32_t stored, std::int32_t shown) const {
    if (stored < 0 || shown < 0)
        return TextFormat::F("the coins went negative (stored {0}, held {1})", stored, shown);
    // The difference is signed: 130 stored against 120 expected gives 10, and missing coins give a
    // negative number.
    if (stored != expected_)
        return TextFormat::F(
            "the profile stores {0} coins, but what the screens paid and charged comes to {1} "
            "({2} unaccounted for)",
            stored, expected_, stored - expected_);
    if (shown != stored)
        return TextFormat::F("the game holds {0} coins but the profile stores {1}", shown, stored);
    return {};
}

std::int64_t AutoplayChecks::TotalExperience(std::int32_t rank, std::int32_t progress) {
    std::int64_t total = progress;
    // Rank 2 with progress 5 gives the thresholds of ranks 0 and 1 plus 5, so totals stay
    // comparable across a rank-up that resets the progress.
    for (std::int32_t r = 0; r < rank; ++r)
        total += RankManager::ThresholdOf(r);
    return total;
}

std::string AutoplayChecks::CheckExperience(std::int64_t before, std::int64_t after, int kills,
                                            int times) {
    // Widened before the multiplication so that the product is 64-bit. At 15 per kill, 4 kills
    // paid twice must add 120.
    const std::int64_t expected = before + std::int64_t{RankManager::CalculateXp(kills)} * times;
    if (after == expected) return {};
    return TextFormat::F(
        "the rank experience went from {0} to {1}, but {2} kills paid {3} time(s) make {4}", before,
        after, kills, times, expected);
}

AutoplayChecks::Watch& AutoplayChecks::WatchOf(const Player* player) {
    for (Watch& w : watched_)
        if (w.player == player) return w;
    // A new watch has tracking false, so its first check sets the anchor. Growing the vector can
    // move the watches, so a returned reference holds only until the next WatchOf call.
    watched_.push_back(Watch{player});
    return watched_.back();
}

std::string AutoplayChecks::CheckCombatants(const ArenaController& match, const NavMesh* mesh,
                                            double now) {
    for (Watch& w : watched_)
        w.seen = false;
    const Player* user = match.Player();
    // A bot left alone on the field (the user dead, the others gone) has nothing to walk to.
    int alive = 0;
    for (const Player* p : match.Players())
        alive += p && !p->IsDead;
    for (const Player* p : match.Players()) {
        if (!p) continue;
        const Vec3 at = p->transform().position();
        // Must come before the distance tests: comparisons with NaN are false, so such a position
        // would pass them.
        if (!Finite(at)) return Who(*p) + " stands at " + Where(at);
        if (mesh) {
            const std::optional<Vec3> ground = mesh->NearestPoint(at, kOffMeshMetres);
            if (!ground || glm::length(*ground - at) > kOffMeshMetres)
                return Who(*p) + " at " + Where(at) + " is more than " +
                       TextFormat::F("{0:F1}", kOffMeshMetres) + " m off the navigation mesh";
        }
        // The user and the dead are checked for position but not for standing still. Skipping them
        // leaves seen false, which ends any watch below.
        if (p == user || p->IsDead || alive < 2) continue;
        Watch& w = WatchOf(p);
        // Distance is measured from the anchor, not from the last position. Steps of 0.1 m in one
        // direction pass 0.25 m on the third and restart the time, while jitter around one spot
        // never does. A bot anchored at 12 s is reported from 22 s on.
        if (!w.tracking || glm::length(at - w.anchor) > kStillMetres) {
            w.anchor = at;
            w.since = now;
            w.tracking = true;
        } else if (now - w.since >= kStillSeconds) {
            return Who(*p) + " has stood still at " + Where(w.anchor) + " for " +
                   TextFormat::F("{0:F1}", now - w.since) + " s while alive" + BotState(*p, match);
        }
        w.seen = true;
    }
    // A bot that died or went back to the pool starts a fresh watch when it is back.
    for (Watch& w : watched_)
        if (!w.seen) w.tracking = false;
    return {};
}

}  // namespace ab
