/*
 * Drives the quests window through a real engine and canvas: what a row shows for a given quest,
 * and what happens when a reward is collected. The fixture builds the panel, and tests that need
 * active quests store them in prefs before calling Show(), which hands them to the rows.
 * Collecting then goes through the row to the quest manager, the coin balance and the sound
 * player. Some checks run a frame first, so that the window can catch up with changed state.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/QuestRow.h"
#include "profile/QuestsController.h"
#include "profile/QuestsPanel.h"
#include "profile/RewardPanelLook.h"
#include "services/AudioManager.h"
#include "services/LanguageScope.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

// Builds a quest in one expression. The completion count keeps its default, so tests needing a
// higher goal set it afterwards.
Quest Q(std::string id, int group, int progress = 0, bool collected = false) {
    Quest q;
    q.id = std::move(id);
    q.group = group;
    q.progress = progress;
    q.collected = collected;
    return q;
}

class QuestsWindowTest : public test::ProfileTest {
protected:
    // The base fixture is prepared first, then the panel is built under a canvas. One frame runs
    // so that the new objects are past their first update before a test touches them.
    void SetUp() override {
        ProfileTest::SetUp();
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        parts = QuestsPanel::Build(engine, &canvas->transform());
        engine.RunFrames(1);
    }
    // Rows are found by child position under the controller's rows object. There is no null check,
    // so i must be below the row count and that child must carry a QuestRow.
    QuestRow& Row(int i) {
        return *parts.controller->rows->GetChild(i)->gameObject().GetComponent<QuestRow>();
    }
    // An empty reference counts as hidden, so a part that is absent and one that is switched off
    // look the same to the tests.
    static bool Visible(const Ref<GameObject>& o) { return o && o->activeSelf(); }

    // Members are built in this order and destroyed in reverse: the language is set before the
    // panel is built in SetUp(), and parts goes away before the engine its contents belong to.
    test::LanguageScope english{"EN"};
    Engine engine;
    QuestsPanel::Parts parts;
};

TEST_F(QuestsWindowTest, RowsShowTextProgressAndTheButtonOrMarkOfEachState) {
    // One quest state and the look it must give the row. The coin flag stays true until the reward
    // is taken, while the collect flag also needs the quest to be completed.
    struct Case {
        Quest quest;
        const char* task;
        const char* progress;  // nullptr: hidden
        bool collect, coin, complete;
        float fill;
    };
    Quest timeQuest = Q("q_18", 0, 31);
    Quest noTime = Q("q_18", 0, QuestStats::kNoTime);
    Quest repeated = Q("q_9", 4, 4);
    repeated.completeCount = 1;
    // The first row has goal 6 after one completion, so progress 4 fills 4/6 of the bar. A
    // finished quest hides its counter and fills the bar, even at 900 of 300. The time quest has
    // no partial fill: 31 seconds against 30 leaves it empty. A missing time and a negative
    // progress are both shown as 0.
    const Case cases[] = {
        {repeated, "Kill enemies: 6", "4/6", false, true, false, 4.f / 6.f},
        {Q("q_1", 0, 900), "Deal 300 damage", nullptr, true, true, false, 1.f},
        {Q("q_2", 0, 4, true), "Break chests: 1", nullptr, false, false, true, 1.f},
        {timeQuest, "Finish a battle within 30 seconds", "31/30", false, true, false, 0.f},
        {noTime, "Finish a battle within 30 seconds", "0/30", false, true, false, 0.f},
        {Q("q_12", 0, -3), "Restore 100 health", "0/100", false, true, false, 0.f},
    };
    // The same row is reused for the cases, so Display() must also undo what the previous quest
    // switched on or off.
    QuestRow& row = Row(0);
    for (const Case& c : cases) {
        row.Display(c.quest);
        const bool completed = c.quest.Completed();
        EXPECT_EQ(row.task->text, c.task);
        EXPECT_EQ(row.task->color, completed ? RewardPanelLook::kCompleted : RewardPanelLook::kText)
            << c.task;
        EXPECT_EQ(row.progress->gameObject().activeSelf(), c.progress != nullptr) << c.task;
        if (c.progress) {
            EXPECT_EQ(row.progress->text, c.progress);
        }
        EXPECT_EQ(row.rewardValue->text, "250");
        EXPECT_EQ(Visible(row.collectBtn), c.collect) << c.task;
        EXPECT_EQ(Visible(row.coinImg), c.coin) << c.task;
        EXPECT_EQ(Visible(row.completeImg), c.complete) << c.task;
        EXPECT_FLOAT_EQ(row.progressBar->fillAmount, c.fill) << c.task;
    }
}

TEST_F(QuestsWindowTest, ShowFillsTheFiveRowsAndTheBalanceAndCollectingPaysOnce) {
    prefs().SetCoins(40);
    prefs().SetActiveQuests({Q("q_2", 0, 1), Q("q_4", 1), Q("q_1", 0), Q("q_8", 0), Q("q_13", 3)});
    QuestManager& quests = QuestManager::Instance();
    // q_2 has reached its goal of 1, and the other four are still at progress 0.
    ASSERT_EQ(quests.CompleteQuestsCount(), 1);
    QuestsController& window = *parts.controller;
    EXPECT_FALSE(window.isShowing());
    window.Show();
    ASSERT_TRUE(window.isShowing());
    ASSERT_EQ(window.rowCount(), QuestsPanel::kRows);
    for (int i = 0; i < QuestsPanel::kRows; ++i)
        EXPECT_EQ(Row(i).currentQuest, quests.ActiveQuests()[i]) << i;
    engine.RunFrames(1);
    EXPECT_EQ(window.coinsValue->text, "40");

    Button* collect = Row(0).collectBtn->GetComponent<Button>();
    ASSERT_TRUE(collect->Press());
    EXPECT_FALSE(collect->Press()) << "the button hides once the reward is taken";
    // Calling the row directly bypasses the hidden button, so the row or the manager behind it
    // must refuse a second payment by itself.
    Row(0).CollectReward();  // a second press that reached the row anyway
    engine.RunFrames(1);
    // The starting 40 plus one reward of 250. A double payment would give 540.
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 290);
    EXPECT_EQ(window.coinsValue->text, "290") << "the balance follows while shown";
    // A collected quest no longer counts as complete and waiting.
    EXPECT_EQ(quests.CompleteQuestsCount(), 0);
    EXPECT_TRUE(Visible(Row(0).completeImg));
    EXPECT_FALSE(Visible(Row(0).coinImg));

    ASSERT_TRUE(parts.close->Press());
    EXPECT_FALSE(window.isShowing());
}

TEST_F(QuestsWindowTest, CollectingPlaysTheUpgradeSound) {
    // The system is a local object while the engine is a fixture member that outlives it, which is
    // why the service has to be withdrawn before the test ends.
    AudioSystem system(nullptr, 8000);
    engine.SetService<AudioSystem>(&system);
    GameObject* audio = engine.CreateObject("AudioManager");
    // 800 samples at 8000 per second make a clip of a tenth of a second.
    audio->AddComponent<AudioManager>()->upgrade =
        std::make_shared<AudioClip>("upgrade", 8000, std::vector<float>(800, 0.2f));
    GameObject* ui = engine.CreateObject("UiSoundsManager");
    AudioSource* player = ui->AddComponent<AudioSource>();
    ui->AddComponent<UiSoundsManager>();
    prefs().SetActiveQuests({Q("q_2", 0, 1), Q("q_4", 1), Q("q_1", 0), Q("q_8", 0), Q("q_13", 3)});
    parts.controller->Show();
    Row(0).CollectReward();
    // No frame has run since CollectReward(), so the sound must start within that call.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip->name(), "upgrade");
    // The audio objects are destroyed and a frame is run while the audio system is still
    // registered. Clearing the service first would leave them to shut down without it.
    engine.Destroy(ui);
    engine.Destroy(audio);
    engine.RunFrames(1);
    engine.SetService<AudioSystem>(nullptr);
}

TEST_F(QuestsWindowTest, RowsWithoutAnActiveQuestAreHidden) {
    // Two stored quests leave rows 2, 3 and 4 with nothing to show.
    prefs().SetActiveQuests({Q("q_2", 0), Q("q_4", 1)});
    parts.controller->Show();
    for (int i = 0; i < QuestsPanel::kRows; ++i)
        EXPECT_EQ(Row(i).gameObject().activeSelf(), i < 2) << i;
}

}  // namespace
}  // namespace ab
