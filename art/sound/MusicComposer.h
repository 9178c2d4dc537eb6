#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Rng.h"

namespace ab {

// The two music loops, written note by note and synthesised into seamless loops:
//   lobby:  8 s, 120 beats a minute, four calm bars (A minor, F, C, G): pad, bass, plucked arpeggio
//   battle: 6.4 s, 150 beats a minute, four driving bars (E minor, C, D, B): drums, bass, stabs
class MusicComposer {
public:
    static constexpr float kLobbySeconds = 8.f;
    static constexpr float kBattleSeconds = 6.4f;

    static ClipPtr Lobby(int rate);
    static ClipPtr Battle(int rate, Rng& rng);
};

}  // namespace ab
