/*
 * Drives the menu's heads-up controls through their real widgets and checks what the player sees
 * against the stored settings and the reported events. Each test changes the profile first if it
 * needs to, calls Build(), then presses buttons and runs frames so the scene can react. The sound
 * and vibration flags are static and outlive a scene, so the fixture puts them back after each
 * test.
 */
#include <gtest/gtest.h>

#include "league/LeagueSelection.h"
#include "menus/DetailsController.h"
#include "menus/MenuController.h"
#include "menus/MenuFixture.h"
#include "menus/NotEnoughCoins.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagingScrollView.h"
#include "services/AudioManager.h"
#include "services/SettingsSprites.h"
#include "services/UiSoundsManager.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

class MenuHudTest : public test::MenuTest {
protected:
    // A test may leave the three static switches off, and the base fixture does not touch them, so
    // they are turned on here before the next test starts.
    void TearDown() override {
        AudioManager::isSoundsOn = AudioManager::isMusicOn = VibrationHandler::isOn = true;
        MenuTest::TearDown();
    }
    // The picture sits on a child named "Icon", not on the button itself, so that child must exist
    // under the button passed in.
    static const Image* IconOf(const Button* b) {
        return b->transform().Find("Icon")->gameObject().GetComponent<Image>();
    }
};

TEST_F(MenuHudTest, TheSoundAndVibrationSwitchesOnTheMenuSwitchStoreAndReport) {
    // The rank has to be stored before Build(). The events further down carry it one higher:
    // stored rank 2 is reported as account_level 3.
    prefs().SetRank(2);
    Build();
    ASSERT_NE(parts.sound, nullptr);
    ASSERT_NE(parts.vibration, nullptr);
    EXPECT_EQ(IconOf(parts.sound)->sprite, SettingsSprites::kSoundOn);
    EXPECT_EQ(IconOf(parts.vibration)->sprite, SettingsSprites::kVibroOn);

    ASSERT_TRUE(parts.sound->Press());
    EXPECT_FALSE(AudioManager::isSoundsOn);
    EXPECT_FALSE(AudioManager::isMusicOn) << "one switch for sound and music";
    EXPECT_FALSE(prefs().GetSound());
    EXPECT_FALSE(prefs().GetMusic());
    EXPECT_EQ(IconOf(parts.sound)->sprite, SettingsSprites::kSoundOff);
    ASSERT_TRUE(parts.vibration->Press());
    EXPECT_FALSE(VibrationHandler::isOn);
    EXPECT_FALSE(prefs().GetVibro());
    EXPECT_EQ(IconOf(parts.vibration)->sprite, SettingsSprites::kVibroOff);
    // The whole list is compared, so each press must report exactly one event. The sound switch
    // turns off music as well, yet only "sounds" is reported.
    EXPECT_EQ(analytics->EventsNamed("settings"),
              (std::vector<AnalyticsEvent>{
                  AnalyticsEvent("settings").Add("sounds", 0).Add("account_level", 3),
                  AnalyticsEvent("settings").Add("vibro", 0).Add("account_level", 3)}));

    Build();  // the next visit shows what is stored
    EXPECT_EQ(IconOf(parts.sound)->sprite, SettingsSprites::kSoundOff);
    EXPECT_EQ(IconOf(parts.vibration)->sprite, SettingsSprites::kVibroOff);
}

TEST_F(MenuHudTest, TheShortageDialogsVideoButtonClicksBeforeTheVideo) {
    // The interface sounds the game keeps across scenes, with a click of their own.
    GameObject* a = engine.CreateObject("AudioManager");
    auto* audio = a->AddComponent<AudioManager>();
    audio->click = std::make_shared<AudioClip>("click", 8000, std::vector<float>(800, 0.25f));
    GameObject* u = engine.CreateObject("UiSoundsManager");
    u->AddComponent<AudioSource>();
    auto* sounds = u->AddComponent<UiSoundsManager>();
    Frames(1);
    Build();
    parts.notEnoughCoins->gameObject().SetActive(true);
    Frames(1);
    // Emptying the source first means that a click found afterwards can only have been put there
    // by the press on the video button.
    sounds->source->clip = nullptr;
    ASSERT_TRUE(parts.watchVideo->Press());
    EXPECT_EQ(sounds->source->clip, audio->click);
}

TEST_F(MenuHudTest, TheLeagueMapOffersOnlyTheArrowsThatLeadToAPage) {
    Build();
    parts.controller->SelectLeaguePress(true);
    Transform* map = &parts.leagueMap->transform();
    GameObject& previous = map->Find("Previous")->gameObject();
    GameObject& next = map->Find("Next")->gameObject();
    struct Case {
        int page;
        bool previous, next;
    };
    // The first, a middle and the last page: page 0 has nothing before it and page 4 nothing after
    // it.
    for (const Case c : {Case{0, false, true}, Case{2, true, true}, Case{4, true, false}}) {
        parts.zoneView->SetPageImmediate(c.page);
        Frames(1);
        EXPECT_EQ(previous.activeSelf(), c.previous) << "page " << c.page;
        EXPECT_EQ(next.activeSelf(), c.next) << "page " << c.page;
    }
    // The loop left the view on page 4, so one step back lands on page 3, where the next arrow has
    // to return.
    ASSERT_TRUE(previous.GetComponent<Button>()->Press());
    Frames(1);
    EXPECT_EQ(parts.zoneView->CurrentPage(), 3);
    EXPECT_TRUE(next.activeSelf());
}

TEST_F(MenuHudTest, ATapOnTheSkullsShowsWhatTheyAreForForAWhile) {
    Build();
    GameObject& skulls = parts.controller->skullsValue->transform().parent()->gameObject();
    auto* hint = skulls.GetComponent<DetailsController>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->details->activeSelf());
    ASSERT_TRUE(skulls.GetComponent<Button>()->Press());
    Frames(1);
    EXPECT_TRUE(hint->details->activeSelf());
    // Turns the pinned time into frames. The cast drops a fraction, and the two extra frames carry
    // the clock past the end: 2 seconds would be 120 frames, and 122 would run.
    Frames(static_cast<int>(DetailsController::kPinnedSeconds / kFrame) + 2);
    EXPECT_FALSE(hint->details->activeSelf()) << "it goes by itself";
}

}  // namespace
}  // namespace ab
