#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/BattleObserver.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayFile.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class GameWorld;

// Records the battles of the whole game (GameWorld) as they are played, for replays: the
// windowed game's and autoplay's --record, and the battle a failed autoplay check stopped in.
// A battle begins when an arena scene is switched in from the menu, or by a restart (a Death
// match's every arena, a league run's first); the bonus island's portal carries it on to the
// zone's next arena; it ends when another scene is switched in, or when the recording stops.
// Each keeps how it began (BattleStart), every frame's input and length (InputRecorder, the
// input system's filter) and the summary it ended with (BattleObserver).
//
// It is an engine system: construct it after the world's other systems (so it watches each
// frame after they have taken its input) and destroy it before the world.
class GameRecorder final : public EngineSystem {
public:
    // `keepAll`: keep every battle (a replay file of them all); else only the one under way.
    GameRecorder(GameWorld& world, std::string recordedBy, bool keepAll);
    ~GameRecorder() override;
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The run's --seed, if it had one (the files say so).
    std::optional<std::uint64_t> seed;
    // Hears of each battle as it ends.
    std::function<void(const ReplayBattle&)> onBattle;

    // The battle under way as a replay of it so far ("unfinished"), if one is.
    std::optional<ReplayBattle> Current() const;
    // Ends a battle under way as unfinished (the recording stops).
    void Finish();
    bool inBattle() const { return inBattle_; }
    // Battles begun so far (the one under way included).
    int battlesBegun() const { return begun_; }
    const std::vector<ReplayBattle>& battles() const { return battles_; }
    // A replay file of what was kept (and the battle under way, when `withCurrent`).
    ReplayFile File(bool withCurrent) const;

    void PollInput() override;
    void SceneActivated() override;
    void SceneActivating(const std::string& scene) override;

private:
    ReplayBattle Close(bool finished) const;
    void End(bool finished);

    GameWorld& world_;
    std::string recordedBy_;
    bool keepAll_;
    InputRecorder input_;
    BattleObserver observer_;
    nlohmann::ordered_json start_;
    // The last arena built (staged, while the scene before still runs): the generator and the
    // clocks it was built with, and the generator after.
    std::string builtScene_;
    nlohmann::ordered_json build_;
    bool inBattle_ = false;
    int begun_ = 0;
    std::vector<ReplayBattle> battles_;
};

}  // namespace ab
