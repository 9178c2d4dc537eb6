#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/navigation/NavPath.h"

namespace ab {

class Ability;
class HeadlessArena;
class Player;

// Plays the user's side of a headless arena run through the user's own controls only: every
// frame it writes the controller's left stick and taps its buttons into the input state (the
// ControlsRouter turns them into joystick axes and button clicks, so PlayerController moves,
// swings and casts exactly as for a person), and it answers level-up offers by pressing a card
// (HeadlessArena::PressLevelUpCard), generating offers the way the battle flow does. A replay
// keeps its input and its card presses: it needs nothing else.
//
// It may read the world to decide: the combatants, runes, chests, the safe zone and the
// navigation mesh (to walk around obstacles).
//
// Policy (a careful player), in order: stay inside a shrinking safe zone; face an enemy that is
// already on the user (walking away only gives it the user's back) unless a heal rune is a step
// away, or walk out of its reach while its whirlwind spins; finish an enemy a step away that
// one plain hit kills (whatever else is near: it costs a swing and drops a heal); when health
// runs low (below kRetreatBelow, until it is back to kResumeAbove) walk to a
// heal rune, or else to the spawn point farthest from every enemy and let regeneration work;
// back away the same way when two or more enemies crowd the user; take a damage or haste rune
// that is nearer than any enemy; break a chest that is much nearer than any enemy; otherwise
// pick one opponent it clearly out-hits (combos, crits and the buffs, damage runes and
// vampirism running on either side counted, a ready stun credited, never one inside a spinning
// whirlwind; near, alone, weak and not above the user's level scores best), close in, stop within
// reach, face it, swing and cast each ready ability when it reaches (melee ones close, dashes and
// throws from farther, buffs as the fight starts). A heal rune it stands on untaken (entered at
// full health) is stepped off and entered again. Level-up cards are picked by fixed preference
// lists, stunning abilities first.
class Autopilot {
public:
    static constexpr float kZoneMargin = 1.5f;       // world units inside the zone's border
    static constexpr float kHealBelow = 0.45f;       // health share that sends it to heal runes
    static constexpr float kRuneReach = 10.f;        // power runes farther away are ignored
    static constexpr float kChestShare = 0.5f;       // a chest must be this much nearer
    static constexpr float kStandOffShare = 0.8f;    // of the swing's far reach: where to stop
    static constexpr float kFacingCos = 0.9f;        // cos of the largest angle counted as facing
    static constexpr int kReplanFrames = 10;         // a fresh route every this many frames
    static constexpr float kWaypointReached = 0.4f;  // world units
    static constexpr float kStuckSeconds = 1.f;      // window of the stuck check
    static constexpr float kStuckDistance = 0.4f;    // less headway than this in a window
    static constexpr float kSidestepSeconds = 0.5f;
    static constexpr float kRetreatBelow = 0.6f;  // health share that starts a retreat
    static constexpr float kResumeAbove = 1.f;    // health share that ends it
    static constexpr float kRuneUnder = 0.9f;     // crowded: a heal rune is worth it below this
    static constexpr float kThreatRadius = 8.f;   // enemies this near count as on the user
    static constexpr float kCrowdRadius = 6.f;    // enemies this near an enemy make a group
    static constexpr float kCrowdPenalty = 6.f;   // world units added per neighbour of a target
    static constexpr float kLevelPenalty = 4.f;   // world units per level above the user's
    static constexpr float kWeakBonus = 6.f;      // world units taken off a nearly dead target
    static constexpr float kHunterRadius = 10.f;  // bots heading for the user count from here
    static constexpr int kCornerThreats = 2;      // at most this many: fight back when caught
    static constexpr float kEngagedShare = 1.1f;  // of the strike distance: in melee
    static constexpr float kHideMinStep = 4.f;    // a retreat spot is at least this far off
    static constexpr float kHideReplanSeconds = 0.5f;  // how often the retreat spot is chosen
    static constexpr float kCaughtDistance = 2.8f;     // an enemy this near reaches the user's back
    static constexpr float kGrabDistance = 1.5f;       // a heal rune this near is taken first
    static constexpr float kBodyReach = 0.8f;          // added to an ability's radius: the bodies
    static constexpr float kDashFrom = 3.f;            // a dash from closer would overshoot
    static constexpr float kCastReach = 9.f;           // throws and dashes from at most this far
    static constexpr float kBuffReach = 3.5f;          // buffs as the fight starts
    static constexpr float kOnRune = 0.3f;             // world units: standing on it
    static constexpr float kStepOffSeconds = 0.35f;    // walking off a rune to enter it again
    // The user must kill in this share of the time the opponent needs. The estimate counts
    // crits and buffs on both sides, so the margin left for what it leaves out (who strikes
    // first, evasion, abilities) is a quarter.
    static constexpr float kWinShare = 0.75f;
    static constexpr float kStunCreditSeconds = 1.5f;  // a ready stun takes this off it
    static constexpr float kFinishReach = 4.f;  // world units: a one-blow kill worth the step

    // Preferred cards, best first; unlisted ones come after in offer order.
    // Stuns first: a stunned opponent takes a combo without answering.
    static constexpr std::array<std::string_view, 9> kAbilityPreference{
        "ability_ground_slam", "ability_charge",     "ability_bear_trap",
        "ability_battle_cry",  "ability_life_drain", "ability_blood_pact",
        "ability_whirlwind",   "ability_fireball",   "ability_spear"};
    static constexpr std::array<std::string_view, 7> kPerkPreference{
        "perk_vampirism",   "perk_damage", "perk_health",    "perk_attack_speed",
        "perk_crit_chance", "perk_bleed",  "perk_move_speed"};

    explicit Autopilot(HeadlessArena& arena) : arena_(arena) {}

    // Decides this frame's input; call it before every frame is stepped.
    void Drive();
    // Walks the user towards `target` along the navigation mesh through the stick alone (the
    // bonus island's vendors and portal), answering level-up offers on the way.
    void WalkTo(const Vec3& target);
    // Lets go of the stick.
    void Release();

    // Whether the autopilot opens a pending level-up offer itself. A bare arena run (sim) has
    // no battle flow to open it; in the whole game the battle flow does, so it is left to it.
    bool opensOffers = true;
    // Whether the stick goes all the way in the nearest of StickDirection's directions (or
    // rests), which a replay keeps in about a byte a frame, instead of exactly as steered (a
    // pair of floats a frame). A run recorded with --record (sim, autoplay) sets it, so it plays
    // otherwise than an unrecorded run of the same seed, whose outcomes stay as they were.
    bool coarseStick = false;

    int cardsPicked() const { return cardsPicked_; }

private:
    enum class GoalKind { None, Enemy, Chest, Rune, Zone, Centre, Hide };
    struct Goal {
        GoalKind kind = GoalKind::None;
        Vec3 position{0};
    };

    // One living opponent as this frame's decision sees it: its place read once (nothing moves
    // while the autopilot decides, so every distance below is the same as reading the transform).
    struct Seen {
        const Player* player = nullptr;
        Vec3 at{0};
    };

    Goal ChooseGoal(const Player& user);
    // Fills field_ with the arena's living combatants other than `user`, in their order.
    void SeeField(const Player& user);
    // Whether `ability` reaches an enemy `distance` away (the user facing it).
    static bool Lands(const Ability& ability, float distance);
    // Whether one of the user's abilities that stuns is ready.
    bool StunReady(const Player& user) const;
    // The enemy worth fighting now (one the user out-hits), or none; `threats` counts enemies
    // within kThreatRadius, twice for one the user would lose to.
    const Player* ChooseEnemy(const Player& user, int& threats) const;
    const Player* NearestEnemy(const Player& user) const;
    // The nearest enemy within kFinishReach that one plain hit of the user kills, or none.
    const Player* Finishable(const Player& user) const;
    // True when the user, at `userAt`, is the opponent nearest to `bot` (where bots walk).
    bool Hunts(const Seen& bot, const Vec3& userAt) const;
    // The spawn point with the clearest way to it and the fewest enemies near it (kept for
    // kHideReplanSeconds).
    Vec3 HidingSpot(const Player& user);
    // The stick direction (x right, y forward) that walks the route towards `target`.
    Vec2 Steer(const Player& user, const Vec3& target);
    Vec2 Unstick(const Player& user, Vec2 stick);
    void HandleUpgrades();
    void Press(int button);  // 0 attack, 1..3 abilities
    // The left stick as steered, or (coarseStick) all the way in the nearest of its
    // directions or at rest.
    void Push(Vec2 stick);

    HeadlessArena& arena_;
    std::vector<Seen> field_;  // this frame's opponents (SeeField), the buffer reused
    std::vector<Vec3> route_;
    NavPath path_;  // the last route search's result, its buffer reused
    Vec3 routeTarget_{0};
    int routeAge_ = kReplanFrames;
    Vec3 windowStart_{0};
    float windowSeconds_ = 0.f;
    float sidestepLeft_ = 0.f;
    float sidestepSign_ = 1.f;
    int cardsPicked_ = 0;
    bool retreating_ = false;
    Vec3 hideSpot_{0};
    float hideAge_ = kHideReplanSeconds;
    float stepOffLeft_ = 0.f;
};

}  // namespace ab
