/*
 * Converts the surroundings of a battle to JSON and back: stored profile, generator state, clock
 * and game time. The functions that capture only read; RestoreClock and RestoreTime replace
 * process-wide state, while ProfileStore and the reading RngState hand back a value for the caller
 * to install. The restoring side throws a JSON exception when a field is missing or has the wrong
 * type.
 */
#include "app/replay/ReplayState.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryStore.h"

namespace ab {

ReplayState::Json ReplayState::Profile(const KeyValueStore& store) {
    Json out = Json::object();
    for (const std::string& key : store.Keys()) {
        // The integer reading is tried first, and the JSON type then tells ProfileStore which
        // setter to use.
        if (const auto i = store.FindInt(key))
            out[key] = *i;
        else if (const auto s = store.FindString(key))
            out[key] = *s;
    }
    return out;
}

std::shared_ptr<MemoryStore> ReplayState::ProfileStore(const Json& profile) {
    auto store = std::make_shared<MemoryStore>();
    for (const auto& [key, value] : profile.items()) {
        if (value.is_number_integer())
            store->SetInt(key, value.get<std::int32_t>());
        else
            store->SetString(key, value.get<std::string>());
    }
    return store;
}

ReplayState::Json ReplayState::RngState(const Rng::State& state) {
    Json words = Json::array();
    for (std::uint64_t w : state)
        words.push_back(fmt::format("{:016x}", w));
    return words;
}

Rng::State ReplayState::RngState(const Json& words) {
    Rng::State state{};
    // at() throws when there are fewer words than the state needs.
    for (size_t i = 0; i < state.size(); ++i)
        state[i] = std::strtoull(words.at(i).get<std::string>().c_str(), nullptr, 16);
    return state;
}

ReplayState::Json ReplayState::ClockNow() {
    const Clock& clock = Clock::Current();
    const std::int64_t unixSeconds = clock.UnixSeconds();
    // The local time is counted as if it were UTC, so the difference is the offset: 7200 for two
    // hours ahead.
    const std::int64_t local = UnixFromUtc(clock.LocalNow());
    return {
        {"unix", unixSeconds}, {"local_offset", local - unixSeconds}, {"at", Time::timeAsDouble()}};
}

void ReplayState::RestoreClock(const Json& clock) {
    // GameTimeClock reads start + whole seconds of game time; the recorded reading was at
    // game time "at".
    const auto at = static_cast<std::int64_t>(clock.at("at").get<double>());
    // Recorded at Unix second 1000 and game time 12.7, the start is 1000 - 12 = 988, and at 12.7
    // the clock reads 988 + 12 = 1000 again.
    Clock::SetCurrent(std::make_shared<GameTimeClock>(clock.at("unix").get<std::int64_t>() - at,
                                                      clock.at("local_offset").get<int>()));
}

ReplayState::Json ReplayState::TimeNow(double accumulator, double fixedTime) {
    return {{"time", Time::timeAsDouble()},
            {"frames", Time::frameCount()},
            {"accumulator", accumulator},
            {"fixed_time", fixedTime}};
}

void ReplayState::RestoreTime(const Json& time) {
    Time::Restore(time.at("time").get<double>(), time.at("frames").get<std::int64_t>());
}

}  // namespace ab
