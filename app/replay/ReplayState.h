#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Rng.h"

namespace ab {

class KeyValueStore;
class MemoryStore;

// The pieces of a battle's beginning that every kind of replay keeps, as JSON:
//   profile  every key of the profile store with its value (an integer or a string): what the
//            battle reads of it (the profile singletons read it afresh in a replay)
//   rng      the shared generator's state, as four 16-digit hexadecimal words
//   clock    Unix seconds and the local offset of the game's clock, and the game time they
//            were read at, so a replay's clock runs on from there with game time
//   time     the game time, the frames counted and the fixed step's accumulator and time
class ReplayState {
public:
    using Json = nlohmann::ordered_json;

    static Json Profile(const KeyValueStore& store);
    static std::shared_ptr<MemoryStore> ProfileStore(const Json& profile);

    static Json RngState(const Rng::State& state);
    static Rng::State RngState(const Json& words);

    // The clock (Clock::Current()) and game time (Time) now.
    static Json ClockNow();
    // A clock that reads as the recorded one did and runs on with game time.
    static void RestoreClock(const Json& clock);

    // Game time and the fixed step clock of `accumulator`, `fixedTime`.
    static Json TimeNow(double accumulator, double fixedTime);
    // Puts Time back; the caller restores the engine's step clock from "accumulator" and
    // "fixed_time".
    static void RestoreTime(const Json& time);
};

}  // namespace ab
