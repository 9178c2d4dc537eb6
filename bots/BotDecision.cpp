// Where a bot walks, and how it spends its level-up choices.
#include "bots/BotController.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "combat/Rune.h"
#include "combat/SessionPerk.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

bool IsHeal(Rune::Type type) {
    return type == Rune::Type::MinorHeal || type == Rune::Type::MajorHeal;
}

// The bot's 1st, 3rd and 5th choices (0-based 0, 2, 4) are ability choices.
bool IsAbilityChoice(int n) {
    return n == 0 || n == 2 || n == 4;
}

}  // namespace

void BotController::Decide() {
    if (isNearVoidZone) {
        isNearVoidZone = false;
        destination = dispersionVector;  // a point within `dispersion` of the arena's centre
        return;
    }
    Vec3 target{0};
    if (ClosestRune(target)) {
        destination = target;  // runes are walked to exactly
    } else if (ClosestOpponent(target)) {
        destination = target + dispersionVector;
    } else {
        destination = Vec3{0};
    }
}

bool BotController::ClosestRune(Vec3& position) const {
    const ArenaController* arena = arenaController.get();
    if (!arena || !player || !player->Info) return false;
    const PlayerInfo& info = *player->Info;
    const bool wantsHeal = info.Health > 0 && info.CurrentHealth / static_cast<float>(info.Health) <
                                                  kHealRuneHealthShare;
    const Vec3 here = transform().position();
    bool found = false;
    float best = kRuneSearchDistance;
    for (const Rune* rune : arena->Runes()) {
        if (!rune || rune->taken() || rune->gameObject().destroyRequested()) continue;
        if (IsHeal(rune->type) && !wantsHeal) continue;
        const Vec3 p = rune->transform().position();
        const float d = Mathf::Distance(here, p);
        if (d < best) {  // strictly closer: ties keep the earlier rune
            best = d;
            position = p;
            found = true;
        }
    }
    return found;
}

bool BotController::ClosestOpponent(Vec3& position) const {
    const ArenaController* arena = arenaController.get();
    if (!arena) return false;
    const Vec3 here = transform().position();
    bool found = false;
    float best = 0.f;
    for (const Player* other : arena->Players()) {
        if (!other || other == player || other->IsDead) continue;
        const Vec3 p = other->transform().position();
        const float d = Mathf::Distance(here, p);
        if (!found || d < best) {
            best = d;
            position = p;
            found = true;
        }
    }
    return found;
}

void BotController::SelfUpgrade() {
    if (!player || !player->Info) return;
    const int n = upgrades++;
    const size_t owned = player->Abilities.size();
    // A registry short of abilities (a content fault) gives a perk instead of an ability.
    if (IsAbilityChoice(n) && owned < static_cast<size_t>(Player::kMaxAbilities) &&
        owned < predefineAbilities.size() && predefineAbilities[owned]) {
        GameObject* copy = predefineAbilities[owned]->Instantiate(engine(), &transform());
        if (Ability* ability = copy ? copy->GetComponent<Ability>() : nullptr) {
            player->AddAbility(ability->Init(player));
            return;
        }
        Log::Error("ability template '{}' has no Ability", predefineAbilities[owned]->name());
        if (copy) engine().Destroy(copy);
    }
    ResourceManager* resources = ResourceManager::Instance();
    std::vector<SessionPerk*>& offer = perkOffer_;
    offer.clear();
    if (resources) resources->GetRandomSessionPerks(offer);
    if (!offer.empty()) {
        const int pick = Rng::Shared().Range(0, static_cast<int>(offer.size()));
        if (const SessionPerk* perk = offer[static_cast<size_t>(pick)]) {
            player->AddPerk(*perk);
            return;
        }
    }
    // Nothing to give: spend the choice anyway, or the bot would retry every frame forever.
    Log::Warn("bot '{}': no session perk to take", gameObject().name());
    player->Info->Upgrade();
}

}  // namespace ab
