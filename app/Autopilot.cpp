#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/HeadlessArena.h"
#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/Chest.h"
#include "combat/Modificator.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ReusableFx.h"
#include "combat/Rune.h"
#include "combat/SessionPerk.h"
#include "combat/SessionUpgrades.h"
#include "league/Zoning.h"
#include "platform/core/Time.h"
#include "platform/input/ControlMap.h"
#include "platform/input/Key.h"
#include "platform/input/StickDirection.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/ui/Button.h"

namespace ab {
namespace {

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Flat(b - a));
}

Vec2 StickTowards(const Vec3& from, const Vec3& to) {
    const Vec3 d = Flat(to - from);
    const float len = glm::length(d);
    return len > Mathf::kEpsilon ? Vec2{d.x / len, d.z / len} : Vec2{0};
}

// A key's place in a preference list; unlisted keys come after every listed one.
template <size_t N>
size_t Rank(const std::array<std::string_view, N>& preference, std::string_view key) {
    for (size_t i = 0; i < N; ++i)
        if (preference[i] == key) return i;
    return N;
}

bool IsHeal(Rune::Type t) {
    return t == Rune::Type::MinorHeal || t == Rune::Type::MajorHeal;
}

// A spinning aura (a whirlwind) that is acting hits whoever stands near it twice a second:
// nobody walks into one.
bool AuraActive(const Player& p) {
    for (const Ref<Ability>& r : p.Abilities)
        if (const Ability* a = r.get(); a && a->mechanic == Mechanics::Aura && a->ttlImpact > 0.f)
            return true;
    return false;
}

}  // namespace

void Autopilot::Release() {
    Push(Vec2{0});
}

void Autopilot::Push(Vec2 stick) {
    if (!coarseStick) {
        arena_.input().SetPadAxis(PadAxis::LeftX, stick.x);
        arena_.input().SetPadAxis(PadAxis::LeftY, stick.y);
        return;
    }
    // All the way in one of the stick's directions, or at rest: a push within the stick's dead
    // zone moves nobody, and any push beyond it moves at full speed.
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    const std::optional<int> direction =
        length > ControlMap::kStickDeadZone ? StickDirection::Nearest(stick) : std::nullopt;
    const Vec2 v = direction ? StickDirection::Of(*direction) : Vec2{0};
    arena_.input().SetPadAxis(PadAxis::LeftX, v.x);
    arena_.input().SetPadAxis(PadAxis::LeftY, v.y);
}

void Autopilot::WalkTo(const Vec3& target) {
    const Player* user = arena_.user();
    if (!user || user->IsDead || !user->Info) return Release();
    HandleUpgrades();
    Push(Unstick(*user, Steer(*user, target)));
}

void Autopilot::Drive() {
    const Player* user = arena_.user();
    if (!user || user->IsDead || !user->Info) return Release();
    HandleUpgrades();

    const Goal goal = ChooseGoal(*user);
    const Vec3 here = user->transform().position();
    const float reach = user->Info->Stats.AttackRadius;
    Vec2 stick{0};
    bool swing = false;
    bool cast = false;
    if (goal.kind == GoalKind::Enemy || goal.kind == GoalKind::Chest) {
        // A swing reaches a sphere of the reach's radius centred (reach - inset) ahead: stand
        // off near its far side, where the victim's own reach does not get to the user.
        const float strike = 2.f * reach - Player::kAttackCenterInset;
        const float standOff =
            goal.kind == GoalKind::Enemy ? strike * kStandOffShare : reach * 0.5f;
        const float d = FlatDistance(here, goal.position);
        if (d > standOff) {
            stick = Steer(*user, goal.position);
        }
        if (d <= strike) {
            const Vec2 to = StickTowards(here, goal.position);
            const Vec3 forward = Flat(Mathf::Forward(user->transform().rotation()));
            const bool facing = glm::dot(forward, Vec3{to.x, 0, to.y}) >= kFacingCos;
            if (!facing) stick = to;  // one frame's step turns the user towards it
            swing = facing;
        }
        // Abilities reach from the stand-off (a dash or a throw from farther).
        cast = goal.kind == GoalKind::Enemy && d <= kCastReach;
        if (cast && d > strike) {
            const Vec2 to = StickTowards(here, goal.position);
            const Vec3 forward = Flat(Mathf::Forward(user->transform().rotation()));
            cast = glm::dot(forward, Vec3{to.x, 0, to.y}) >= kFacingCos;
        }
    } else if (goal.kind == GoalKind::Rune && FlatDistance(here, goal.position) < kOnRune) {
        // Standing on a rune that was not taken (it was entered at full health): a rune is
        // taken on entering it, so step off and walk on again.
        stepOffLeft_ = kStepOffSeconds;
        stick = StickTowards(goal.position, here);
    } else if (goal.kind != GoalKind::None) {
        stick = Steer(*user, goal.position);
    }
    if (stepOffLeft_ > 0.f) {
        stepOffLeft_ -= static_cast<float>(HeadlessArena::kFrameSeconds);
        if (goal.kind == GoalKind::Rune) stick = StickTowards(goal.position, here);
    }
    // Whatever the focus area offers in reach is worth a swing on the way.
    if (const Transform* focus = user->FocusTarget.get())
        if (Mathf::Distance(here, focus->position()) <= reach) swing = true;

    stick = Unstick(*user, stick);
    Push(stick);
    if (swing) Press(0);
    if (cast) {
        const auto& buttons = arena_.controls().abilities;
        const float d = FlatDistance(here, goal.position);
        for (size_t k = 0; k < buttons.size() && k < user->Abilities.size(); ++k) {
            const Ability* ability = user->Abilities[k].get();
            if (buttons[k] && buttons[k]->IsInteractable() && ability && Lands(*ability, d)) {
                Press(static_cast<int>(k) + 1);
                break;
            }
        }
    }
}

Autopilot::Goal Autopilot::ChooseGoal(const Player& user) {
    const ArenaController* arena = arena_.arena();
    if (!arena) return {};
    const Vec3 here = user.transform().position();
    const Zoning* zone = arena->ActiveZoning() ? arena->Zoning() : nullptr;
    auto inside = [zone](const Vec3& p) {
        return !zone || FlatDistance(p, zone->Center()) <= zone->Radius() - kZoneMargin;
    };
    if (zone && !inside(here)) return {GoalKind::Zone, zone->Center()};
    SeeField(user);

    const PlayerInfo& info = *user.Info;
    const float health = info.Health > 0 ? info.CurrentHealth / static_cast<float>(info.Health) : 1;
    if (health < kRetreatBelow) retreating_ = true;
    if (health >= kResumeAbove) retreating_ = false;

    const Rune* heal = nullptr;
    const Rune* power = nullptr;
    float healDistance = 0, powerDistance = 0;
    for (const Rune* r : arena->Runes()) {
        if (!r || r->taken() || !inside(r->transform().position())) continue;
        const float d = FlatDistance(here, r->transform().position());
        if (IsHeal(r->type)) {
            if (!heal || d < healDistance) heal = r, healDistance = d;
        } else if (r->type != Rune::Type::Armor && d < kRuneReach) {
            if (!power || d < powerDistance) power = r, powerDistance = d;
        }
    }
    // One that is already on the user hits the back of whoever walks away: face it. But a
    // spinning aura hits twice a second whatever the user does: walk out of it.
    if (const Player* near = NearestEnemy(user);
        near && FlatDistance(here, near->transform().position()) <= kCaughtDistance &&
        !(heal && healDistance <= kGrabDistance)) {
        if (!AuraActive(*near)) return {GoalKind::Enemy, near->transform().position()};
        return {GoalKind::Hide, HidingSpot(user)};
    }

    // One blow from dead and within a step: finishing it costs a swing and drops a heal.
    if (const Player* weak = Finishable(user))
        return {GoalKind::Enemy, weak->transform().position()};

    int threats = 0;
    const Player* enemy = ChooseEnemy(user, threats);
    const float enemyDistance = enemy ? FlatDistance(here, enemy->transform().position()) : 0.f;
    const float strike = 2.f * info.Stats.AttackRadius - Player::kAttackCenterInset;

    if (retreating_ || threats >= 2) {
        // Cornered by one that keeps up: fighting back beats taking hits in the back.
        if (const Player* near = NearestEnemy(user);
            near && !heal && FlatDistance(here, near->transform().position()) <= strike &&
            threats <= kCornerThreats)
            return {GoalKind::Enemy, near->transform().position()};
        if (heal && (retreating_ || health < kRuneUnder))
            return {GoalKind::Rune, heal->transform().position()};
        if (threats > 0 || retreating_) return {GoalKind::Hide, HidingSpot(user)};
    }
    if (heal && health < kHealBelow) return {GoalKind::Rune, heal->transform().position()};
    if (power && (!enemy || powerDistance < enemyDistance))
        return {GoalKind::Rune, power->transform().position()};

    const Chest* chest = nullptr;
    float chestDistance = 0;
    if (const Transform* chests = arena_.scene().root->transform().Find("Chests"))
        for (const Transform* t : chests->children()) {
            const Chest* c = t->gameObject().GetComponent<Chest>();
            if (!c || !c->isActiveAndEnabled() || c->hits <= 0 || !inside(t->position())) continue;
            const float d = FlatDistance(here, t->position());
            if (!chest || d < chestDistance) chest = c, chestDistance = d;
        }
    if (chest && (!enemy || chestDistance < enemyDistance * kChestShare))
        return {GoalKind::Chest, chest->transform().position()};
    if (enemy) return {GoalKind::Enemy, enemy->transform().position()};
    return {GoalKind::Centre, zone ? zone->Center() : Vec3{0}};
}

namespace {

// Seconds of swinging `attacker` needs to bring `victim` down, from the damage a hit does (each
// swing of a combo adding its step, three swings to a combo) and the swing rate, with what is
// running on either side now: battle cries and other buffs, a damage rune, the victim's intake
// multipliers and the share of it the victim drinks back while it fights. A rough measure:
// evasion and abilities to come are left out.
float SecondsToKill(const Player& attacker, const Player& victim) {
    constexpr int kComboSwings = 3;
    constexpr int kMostHits = 64;
    const PlayerInfo& a = *attacker.Info;
    const PlayerInfo& v = *victim.Info;
    const AbilitiesImpact* ai = attacker.abilitiesImpact;
    const AbilitiesImpact* vi = victim.abilitiesImpact;
    float hit = static_cast<float>(a.Damage) * (ai ? ai->DamageDoneValue() : 1.f);
    hit *= 1.f + std::min(1.f, a.CritChance + (ai ? ai->CritValue() : 0.f));  // crits double
    if (attacker.damageRune && attacker.damageRune->isActive()) hit *= 2.f;
    hit *= victim.dmgMod * (vi ? vi->DamageTakenValue() : 1.f);
    const float rate = std::max(0.1f, a.AttackSpeed * (ai ? ai->AttackSpeedValue() : 1.f));
    // What the victim heals back of its own hits on the attacker, per hit taken.
    const float drink = (v.Vampirism + (vi ? vi->VampirismValue() : 0.f)) *
                        static_cast<float>(v.Damage) *
                        (v.AttackSpeed * (vi ? vi->AttackSpeedValue() : 1.f)) / rate;
    const float base = std::max(1.f, hit - drink);
    float dealt = 0;
    int hits = 0;
    while (dealt < v.CurrentHealth && hits < kMostHits)
        dealt += base * (1.f + Player::kComboStep * static_cast<float>(hits++ % kComboSwings));
    return static_cast<float>(hits) / rate;
}

}  // namespace

bool Autopilot::StunReady(const Player& user) const {
    const auto& buttons = arena_.controls().abilities;
    for (size_t k = 0; k < buttons.size() && k < user.Abilities.size(); ++k) {
        const Ability* a = user.Abilities[k].get();
        if (!a || !buttons[k] || !buttons[k]->IsInteractable()) continue;
        bool stuns = false;
        a->gameObject().ForEachComponent<Modificator>([&stuns](const Modificator& m) {
            stuns = stuns || m.modification == Modification::Stun;
        });
        if (stuns) return true;
    }
    return false;
}

bool Autopilot::Lands(const Ability& ability, float distance) {
    switch (ability.mechanic) {
        case Mechanics::Melee:
        case Mechanics::Aura:
        case Mechanics::Trap:
            return distance <= ability.range.radius + kBodyReach;
        case Mechanics::Dash:
            return distance >= kDashFrom && distance <= kCastReach;
        case Mechanics::Range:
            return distance <= std::min(ability.distance, kCastReach);
        case Mechanics::Buff:
            return distance <= kBuffReach;
    }
    return false;
}

const Player* Autopilot::ChooseEnemy(const Player& user, int& threats) const {
    const Vec3 here = user.transform().position();
    // A stun ready to open with is worth the seconds it holds the opponent, whoever that is.
    const float credit = StunReady(user) ? kStunCreditSeconds : 0.f;
    const Player* best = nullptr;
    float bestScore = 0;
    threats = 0;
    for (const Seen& seen : field_) {
        const Player* p = seen.player;
        if (!p->Info) continue;
        const Vec3 at = seen.at;
        const float d = FlatDistance(here, at);
        const float share =
            p->Info->Health > 0 ? p->Info->CurrentHealth / static_cast<float>(p->Info->Health) : 1;
        const float level =
            kLevelPenalty * static_cast<float>(std::max(0, p->Info->Level - user.Info->Level));
        const float weak = kWeakBonus * (1.f - share);
        // The score without neighbours, summed in the same order: neighbours only add to it, so
        // one that cannot beat the best so far even alone is not weighed further.
        const bool beaten = best && (d + level) - weak >= bestScore;
        const bool counts = d <= kThreatRadius || (d <= kHunterRadius && Hunts(seen, here));
        if (beaten && !counts) continue;
        // A fight the user would lose is one to stay out of, not one to pick.
        // Only a clear win counts: the other side may strike first or crit.
        const bool winnable = !AuraActive(*p) && SecondsToKill(user, *p) - credit <=
                                                     kWinShare * SecondsToKill(*p, user);
        if (counts) threats += winnable ? 1 : 2;
        if (!winnable || beaten) continue;
        int neighbours = 0;
        for (const Seen& q : field_)
            if (q.player != p && FlatDistance(at, q.at) <= kCrowdRadius) ++neighbours;
        const float score = d + kCrowdPenalty * static_cast<float>(neighbours) + level - weak;
        if (!best || score < bestScore) best = p, bestScore = score;
    }
    return best;
}

const Player* Autopilot::Finishable(const Player& user) const {
    const Vec3 here = user.transform().position();
    const AbilitiesImpact* ui = user.abilitiesImpact;
    const float hit = static_cast<float>(user.Info->Damage) * (ui ? ui->DamageDoneValue() : 1.f);
    const Player* best = nullptr;
    float bestDistance = kFinishReach;
    for (const Seen& seen : field_) {
        const Player* p = seen.player;
        if (!p->Info || AuraActive(*p)) continue;
        const AbilitiesImpact* pi = p->abilitiesImpact;
        const float landed = hit * p->dmgMod * (pi ? pi->DamageTakenValue() : 1.f);
        const float d = FlatDistance(here, seen.at);
        if (p->Info->CurrentHealth <= landed && d <= bestDistance) best = p, bestDistance = d;
    }
    return best;
}

bool Autopilot::Hunts(const Seen& bot, const Vec3& userAt) const {
    // Bots walk at whoever is nearest to them: is that the user?
    const float toUser = FlatDistance(bot.at, userAt);
    for (const Seen& q : field_)
        if (q.player != bot.player && FlatDistance(bot.at, q.at) < toUser) return false;
    return true;
}

const Player* Autopilot::NearestEnemy(const Player& user) const {
    const Vec3 here = user.transform().position();
    const Player* nearest = nullptr;
    float best = 0;
    for (const Seen& seen : field_) {
        const Player* p = seen.player;
        const float d = FlatDistance(here, seen.at);
        if (!nearest || d < best) nearest = p, best = d;
    }
    return nearest;
}

void Autopilot::SeeField(const Player& user) {
    field_.clear();
    for (const Player* p : arena_.arena()->Players())
        if (p && p != &user && !p->IsDead) field_.push_back({p, p->transform().position()});
}

Vec3 Autopilot::HidingSpot(const Player& user) {
    hideAge_ += static_cast<float>(HeadlessArena::kFrameSeconds);
    if (hideAge_ < kHideReplanSeconds) return hideSpot_;
    hideAge_ = 0.f;
    const ArenaController* arena = arena_.arena();
    const Vec3 here = user.transform().position();
    float bestScore = 0;
    bool found = false;
    if (arena->spawns)
        for (const Transform* spot : arena->spawns->children()) {
            const Vec3 at = spot->position();
            if (FlatDistance(here, at) < kHideMinStep) continue;  // standing still is no escape
            // How close any enemy comes to the way there, and to the spot itself.
            float route = 1e9f, nearest = 1e9f;
            for (const Seen& seen : field_) {
                const Vec3 e = Flat(seen.at);
                nearest = std::min(nearest, FlatDistance(at, e));
                const Vec3 a = Flat(here), ab = Flat(at) - a;
                const float t = std::clamp(glm::dot(e - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
                route = std::min(route, glm::length(e - (a + ab * t)));
            }
            const float score = route + 0.5f * nearest - 0.1f * FlatDistance(here, at);
            if (!found || score > bestScore) bestScore = score, hideSpot_ = at, found = true;
        }
    if (!found) hideSpot_ = here;
    return hideSpot_;
}

Vec2 Autopilot::Steer(const Player& user, const Vec3& target) {
    const Vec3 here = user.transform().position();
    const NavigationWorld* nav = arena_.engine().Service<NavigationWorld>();
    if (++routeAge_ >= kReplanFrames || FlatDistance(routeTarget_, target) > 1.f) {
        routeAge_ = 0;
        routeTarget_ = target;
        route_.clear();
        if (nav && nav->navMesh())
            if (nav->navMesh()->FindPath(here, target, path_))
                route_.assign(path_.corners.begin(), path_.corners.end());
    }
    for (size_t i = 1; i < route_.size(); ++i)
        if (FlatDistance(here, route_[i]) > kWaypointReached) return StickTowards(here, route_[i]);
    return StickTowards(here, target);
}

Vec2 Autopilot::Unstick(const Player& user, Vec2 stick) {
    const float dt = static_cast<float>(HeadlessArena::kFrameSeconds);
    const Vec3 here = user.transform().position();
    if (sidestepLeft_ > 0.f) {
        sidestepLeft_ -= dt;
        if (stick != Vec2{0}) stick = Vec2{-stick.y, stick.x} * sidestepSign_;
        return stick;
    }
    if (stick == Vec2{0}) {
        windowSeconds_ = 0.f;
        windowStart_ = here;
        return stick;
    }
    windowSeconds_ += dt;
    if (windowSeconds_ >= kStuckSeconds) {
        if (FlatDistance(windowStart_, here) < kStuckDistance) {
            sidestepLeft_ = kSidestepSeconds;
            sidestepSign_ = -sidestepSign_;
            routeAge_ = kReplanFrames;  // plan afresh once free
        }
        windowSeconds_ = 0.f;
        windowStart_ = here;
    }
    return stick;
}

void Autopilot::HandleUpgrades() {
    SessionUpgrades* panel = arena_.upgrades();
    if (!panel) return;
    if (!panel->IsShown()) {
        if (opensOffers) arena_.OpenPendingOffer();
        return;  // the card is pressed once the offer has been on screen for a frame
    }
    int best = 0;
    size_t bestRank = SIZE_MAX;
    const size_t offered = panel->isAbility ? panel->abilities.size() : panel->perks.size();
    for (size_t k = 0; k < offered; ++k) {
        const std::string_view key = panel->isAbility
                                         ? std::string_view(panel->abilities[k]->name())
                                         : std::string_view(panel->perks[k]->descriptionKey);
        const size_t rank =
            panel->isAbility ? Rank(kAbilityPreference, key) : Rank(kPerkPreference, key);
        if (rank < bestRank) {
            bestRank = rank;
            best = static_cast<int>(k);
        }
    }
    // Pressed directly, as it always was (a tap would land a frame later and play otherwise);
    // a replay's recorder hears of the press (HeadlessArena::onCardPressed).
    if (arena_.PressLevelUpCard(best)) ++cardsPicked_;
}

void Autopilot::Press(int button) {
    static constexpr std::array<PadButton, 4> kButtons{PadButton::A, PadButton::X, PadButton::Y,
                                                       PadButton::B};
    arena_.input().TapPadButton(kButtons[static_cast<size_t>(button)]);
}

}  // namespace ab
