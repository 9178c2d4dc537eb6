/*
 * Builds the game's whole set of sound clips in memory and lists them as one flat sequence.
 * Synthesize splits the work into two jobs that fill separate members of the same GameClips, so
 * they need no lock between them. The second job owns the random generator and passes it by
 * reference from recipe to recipe, which makes the order of its calls part of the result.
 */
#include "art/sound/GameClips.h"

#include "art/sound/MusicComposer.h"
#include "art/sound/SoundEffects.h"
#include "platform/core/Rng.h"
#include "platform/core/WorkerPool.h"

namespace ab {
namespace {

// A fixed seed: the same sounds every run, and the game's shared generator is not touched.
constexpr std::uint64_t kSynthSeed = 0x5EED50D5ull;
constexpr int kStepVariants = 4;
constexpr int kSwingVariants = 3;
constexpr int kHitVariants = 3;
constexpr int kChestHitVariants = 2;
constexpr int kDeathVariants = 2;
constexpr int kSelectVariants = 2;

// Calls make in index order, which matters where it draws from the shared generator: variant 1
// continues the random sequence where variant 0 stopped.
template <typename Make>
std::vector<ClipPtr> Variants(int count, Make make) {
    std::vector<ClipPtr> out;
    for (int v = 0; v < count; ++v)
        out.push_back(make(v));
    return out;
}

}  // namespace

GameClips GameClips::Synthesize(int rate) {
    GameClips c;
    // The lobby's music draws no random numbers, so it is made beside the rest (on the worker
    // pool, where there are threads): every clip comes out as it would one after another.
    WorkerPool::Shared().ForEach(2, [&](int job, int) {
        if (job == 0) {
            c.lobbyMusic = MusicComposer::Lobby(rate);
            return;
        }
        // Local to this job, so the other thread cannot disturb the sequence. Moving a call that
        // takes rng, or changing a variant count, shifts the numbers drawn by the noisy clips
        // after it.
        Rng rng(kSynthSeed);
        c.click = SoundEffects::Click(rate);
        c.play = SoundEffects::Play(rate);
        c.selectMode = SoundEffects::SelectMode(rate, rng);
        c.upgrade = SoundEffects::Upgrade(rate);
        c.selectCharacter = Variants(kSelectVariants,
                                     [&](int v) { return SoundEffects::SelectCharacter(rate, v); });
        c.selectWeapon =
            Variants(kSelectVariants, [&](int v) { return SoundEffects::SelectWeapon(rate, v); });
        c.steps = Variants(kStepVariants, [&](int v) { return SoundEffects::Step(rate, v, rng); });
        c.weaponSwing =
            Variants(kSwingVariants, [&](int v) { return SoundEffects::Swing(rate, v, rng); });
        c.weaponHit =
            Variants(kHitVariants, [&](int v) { return SoundEffects::Hit(rate, v, rng); });
        c.chestHit = Variants(kChestHitVariants,
                              [&](int v) { return SoundEffects::ChestHit(rate, v, rng); });
        // A list of one, so it is used like the sounds that have variants.
        c.chestOpen = {SoundEffects::ChestOpen(rate, rng)};
        c.death =
            Variants(kDeathVariants, [&](int v) { return SoundEffects::Death(rate, v, rng); });
        c.damageRune = SoundEffects::DamageRune(rate, rng);
        c.hasteRune = SoundEffects::HasteRune(rate);
        c.healRune = SoundEffects::HealRune(rate);
        c.battleMusic = MusicComposer::Battle(rate, rng);
    });
    return c;
}

// With the variant counts above this gives 28 clips: 4 singles, 19 list entries, 3 runes and 2
// music loops.
std::vector<ClipPtr> GameClips::All() const {
    std::vector<ClipPtr> all{click, play, selectMode, upgrade};
    for (const auto* list : {&selectCharacter, &selectWeapon, &steps, &weaponSwing, &weaponHit,
                             &chestHit, &chestOpen, &death})
        all.insert(all.end(), list->begin(), list->end());
    all.insert(all.end(), {damageRune, hasteRune, healRune, lobbyMusic, battleMusic});
    return all;
}

}  // namespace ab
