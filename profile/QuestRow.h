#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "profile/Quest.h"

namespace ab {

class Image;
class Text;

// One row of the quests window: the quest's text, its progress as "{0}/{1}" over a bar, the
// 250-coin reward, and either the collect button (completed, not collected), nothing (under
// way) or the completed mark (collected).
class QuestRow : public Component {
public:
    // Scene data.
    Ref<Text> task;
    Ref<Text> progress;
    Ref<Text> rewardValue;
    Ref<GameObject> collectBtn;
    Ref<GameObject> coinImg;
    Ref<GameObject> completeImg;
    Ref<Image> progressBar;  // a horizontally filled image under the progress text (optional)

    // The quest shown.
    Quest currentQuest;

    // Shows `quest`: its description (green once completed, else white), its progress clamped
    // to 0..goal (the time quest shows the measured time, and no time as 0) while not
    // completed, the reward, and the button or mark its state asks for.
    void Display(const Quest& quest);
    // The collect button: collects the reward of the quest shown, shows its new state and
    // plays the interface's "upgrade" sound.
    void CollectReward();

    // The "{0}/{1}" text and the bar's fill 0..1 of `quest`.
    static std::string ProgressText(const Quest& quest);
    static float ProgressFill(const Quest& quest);
};

}  // namespace ab
