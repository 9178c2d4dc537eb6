#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace ab {

// Every sound the game plays, synthesised at start-up (there are no sound files), under the
// names the audio manager uses. Lists hold variants, one drawn per use.
//   interface: click, play, selectMode, upgrade, selectCharacter[], selectWeapon[]
//   arena:     steps[], weaponSwing[], weaponHit[], chestHit[], chestOpen[], death[],
//              damageRune, hasteRune, healRune
//   music:     lobbyMusic (an 8 s loop), battleMusic (a 6.4 s loop)
// Synthesis is deterministic (its own seeded generator; the game's shared one is untouched)
// and takes about 55 ms of CPU (see bench_art_sound), the lobby's music half of it: that is
// made beside the rest on the worker pool where it has threads, so start-up waits about 30 ms.
struct GameClips {
    static constexpr int kDefaultSampleRate = 48000;

    ClipPtr click, play, selectMode, upgrade;
    std::vector<ClipPtr> selectCharacter, selectWeapon;
    std::vector<ClipPtr> steps, weaponSwing, weaponHit, chestHit, chestOpen, death;
    ClipPtr damageRune, hasteRune, healRune;
    ClipPtr lobbyMusic, battleMusic;

    static GameClips Synthesize(int sampleRate = kDefaultSampleRate);

    // Every clip above, singles and list entries, in the order listed.
    std::vector<ClipPtr> All() const;
};

}  // namespace ab
