/*
 * Follows a scene change frame by frame, from the request to the first sight of the new scene.
 * LoadingScreen waits, loads in the background with activation held back, fades out once the load
 * stands at its held progress, and then lets the scene in; FadeScreen fades first and loads
 * afterwards. Time moves in fixed steps of a sixtieth of a second, so durations are checked to
 * within a frame or two. The overlay pointers belong to the old scene and must not be used once it
 * has been replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menus/FadeAnimation.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Two scenes: "From" with a loading overlay and a fade overlay (as an arena has them), "To"
// with one marker object.
class SceneChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Captures the fixture so that building the scene hands the two components to the tests.
        engine.scenes().Register("From", [this](Engine& e) {
            GameObject* overlay = e.CreateObject("LoadingScreen");
            overlay->AddComponent<Animator>(FadeAnimation::Controller());
            loading = overlay->AddComponent<LoadingScreen>();
            // The overlay starts inactive, so a test has to activate it before calling LoadScene.
            overlay->SetActive(false);
            GameObject* fadeOverlay = e.CreateObject("FadeScreen");
            fadeOverlay->AddComponent<Animator>(FadeAnimation::Controller());
            fade = fadeOverlay->AddComponent<FadeScreen>();
        });
        engine.scenes().Register("To", [](Engine& e) { e.CreateObject("Marker"); });
        ASSERT_TRUE(engine.LoadScene("From"));
        engine.Step(kFrame);
    }

    Engine engine;
    // Declared after the engine it refers to, so it is destroyed before it.
    AnimationSystem animation{engine};
    LoadingScreen* loading = nullptr;
    FadeScreen* fade = nullptr;
};

TEST_F(SceneChangeTest, TheLoadedSceneIsActivatedOnlyOnceTheFadeOutHasEnded) {
    loading->gameObject().SetActive(true);
    loading->LoadScene("To");
    // Minus one means that no fade has been seen yet.
    double fadeStartedAt = -1;
    // The cap of 600 frames is ten seconds, so a change that never comes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 600 && engine.activeSceneName() != "To"; ++frame) {
        engine.Step(kFrame);
        if (engine.activeSceneName() == "To") break;  // the overlay is gone with its scene
        if (fadeStartedAt < 0 && loading->fadeStarted()) fadeStartedAt = Time::timeAsDouble();
        // The old scene still runs under its overlay, whose fade is still playing.
        const bool fading = fadeStartedAt >= 0 && Time::timeAsDouble() - fadeStartedAt <
                                                      FadeAnimation::kFadeSeconds - kFrame;
        if (fading) {
            ASSERT_FALSE(loading->operation()->allowSceneActivation) << "frame " << frame;
        }
    }
    ASSERT_EQ(engine.activeSceneName(), "To");
    // This also fails when no fade was ever seen, because the value is then still -1.
    ASSERT_GE(fadeStartedAt, LoadingScreen::kLoadDelaySeconds) << "the load waits a second first";
    // Together with the next check this allows from one frame less than the fade's length to two
    // frames more.
    EXPECT_GE(Time::timeAsDouble() - fadeStartedAt, FadeAnimation::kFadeSeconds - kFrame)
        << "the new scene came in before the fade-out had played";
    EXPECT_LE(Time::timeAsDouble() - fadeStartedAt, FadeAnimation::kFadeSeconds + 2 * kFrame)
        << "and it came in as soon as it had";
    EXPECT_NE(engine.Find("Marker"), nullptr);
    EXPECT_EQ(engine.Find("LoadingScreen"), nullptr) << "the overlay went with the old scene";
}

TEST_F(SceneChangeTest, TheFadeStartsInTheFirstFrameTheHeldLoadIsSeen) {
    loading->gameObject().SetActive(true);
    loading->LoadScene("To");
    // Until the background load has started and reached 0.9, no fade.
    while (!loading->operation()) {
        EXPECT_FALSE(loading->fadeStarted());
        engine.Step(kFrame);
    }
    EXPECT_FALSE(loading->fadeStarted()) << "the load was only just asked for";
    engine.Step(kFrame);  // the scene is built at the end of the frame it was asked for
    ASSERT_FLOAT_EQ(loading->operation()->progress(), LoadingScreen::kHeldProgress);
    // The overlay notices the held progress one frame after the load reaches it, so the fade needs
    // this further step.
    engine.Step(kFrame);
    EXPECT_TRUE(loading->fadeStarted());
    EXPECT_FALSE(loading->operation()->allowSceneActivation);
    EXPECT_EQ(engine.activeSceneName(), "From");
}

TEST_F(SceneChangeTest, WithoutItsAnimationTheLoadingScreenActivatesAtTheHeldLoad) {
    loading->gameObject().SetActive(true);
    // The step after Destroy lets the Animator go before the load is requested.
    engine.Destroy(loading->GetComponent<Animator>());
    engine.Step(kFrame);
    loading->LoadScene("To");
    // The delay plus twelve frames, with no time added for a fade.
    engine.RunFor(LoadingScreen::kLoadDelaySeconds + 0.2, kFrame);
    EXPECT_EQ(engine.activeSceneName(), "To");
}

TEST_F(SceneChangeTest, AnUnknownSceneLeavesTheCurrentOneRunning) {
    loading->gameObject().SetActive(true);
    loading->LoadScene("Nowhere");
    // Runs past the delay, so the load has been tried by then; an unknown name leaves no operation
    // behind.
    engine.RunFor(2.0, kFrame);
    EXPECT_EQ(engine.activeSceneName(), "From");
    EXPECT_EQ(loading->operation(), nullptr);
}

TEST_F(SceneChangeTest, FadeToScreenLoadsTheSceneWhenTheFadeEnds) {
    fade->FadeToScreen("To");
    EXPECT_EQ(fade->screenToLoad, "To");
    // The two runs add up to 1.2 fade lengths and bracket its end: at 0.8 the old scene must still
    // be there, at 1.2 the new one.
    engine.RunFor(FadeAnimation::kFadeSeconds * 0.8, kFrame);
    EXPECT_EQ(engine.activeSceneName(), "From") << "still fading";
    engine.RunFor(FadeAnimation::kFadeSeconds * 0.4, kFrame);
    EXPECT_EQ(engine.activeSceneName(), "To");
    EXPECT_EQ(engine.Find("FadeScreen"), nullptr);
}

TEST(LoadingScreenTest, RandomGameScreenDrawsEveryArenaSceneAndNothingElse) {
    // The fixed seed makes the draws repeatable.
    Rng::SeedShared(7);
    std::set<std::string> seen;
    for (int i = 0; i < 600; ++i) {
        const std::string name = LoadingScreen::RandomGameScreen();
        ASSERT_NE(
            std::find(LoadingScreen::GameScreens.begin(), LoadingScreen::GameScreens.end(), name),
            LoadingScreen::GameScreens.end())
            << name;
        seen.insert(name);
    }
    // Since each drawn name was found in the list, equal sizes mean that the whole list was drawn
    // and that it holds no duplicates.
    EXPECT_EQ(seen.size(), LoadingScreen::GameScreens.size());
    EXPECT_EQ(LoadingScreen::GameScreens.front(), "Arena_1_1");
    EXPECT_EQ(LoadingScreen::GameScreens.back(), "Arena_5_3");
}

}  // namespace
}  // namespace ab
