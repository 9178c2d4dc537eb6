/*
 * Checks how an Engine switches scenes, at once and in the background. A scene is registered as a
 * name with a builder function, and the tests tell scenes apart by the marker object or the logged
 * hooks that the builder leaves. A background load is staged out of sight until it may activate in
 * a later Step, while a load asked for inside a frame waits for that frame to end.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"

namespace ab {
namespace {

class MusicService : public PersistentService<MusicService> {
public:
    // Static, so the count runs on across instances and engines; a test that reads it has to zero
    // it first.
    static inline int setups = 0;

protected:
    void ServiceAwake() override { ++setups; }
};

// Both scenes of the background test build a Music object, so the second one brings a duplicate
// service. The markers share a tag and differ in name, which shows whose objects a tag search
// finds.
void BuildScene(Engine& e, const std::string& marker) {
    e.CreateObject("Music")->AddComponent<MusicService>();
    e.CreateObject(marker)->SetTag("Marker");
}

TEST(SceneLoad, BackgroundLoadHoldsAtPointNineUntilAllowed) {
    Engine engine;
    MusicService::setups = 0;
    engine.scenes().Register("MenuScreen", [](Engine& e) { BuildScene(e, "menu"); });
    engine.scenes().Register("Arena_1_1", [](Engine& e) { BuildScene(e, "arena"); });
    ASSERT_TRUE(engine.LoadScene("MenuScreen"));
    EXPECT_EQ(engine.activeSceneName(), "MenuScreen");
    MusicService* music = MusicService::Instance();
    ASSERT_NE(music, nullptr);
    // A Ref turns false once its object is destroyed, so it can still be tested after the switch,
    // when a raw pointer would dangle.
    Ref<GameObject> menuMarker(engine.FindWithTag("Marker"));

    auto load = engine.LoadSceneAsync("Arena_1_1");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress(), 0.f);
    for (int i = 0; i < 10; ++i)
        engine.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.activeSceneName(), "MenuScreen");
    EXPECT_EQ(engine.FindWithTag("Marker")->name(), "menu") << "staged objects are not visible";
    EXPECT_EQ(MusicService::setups, 1) << "nothing of the staged scene has run";

    load->allowSceneActivation = true;
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.f);
    EXPECT_EQ(engine.activeSceneName(), "Arena_1_1");
    EXPECT_FALSE(menuMarker);
    EXPECT_EQ(engine.FindWithTag("Marker")->name(), "arena");
    EXPECT_EQ(MusicService::Instance(), music) << "the kept service survives";
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Marker").size(), 1u);
    int musicObjects = 0;
    for (GameObject* root : engine.RootObjects())
        musicObjects += root->name() == "Music";
    EXPECT_EQ(musicObjects, 1) << "the arena's copy destroyed itself";
    EXPECT_EQ(MusicService::setups, 1);
}

TEST(SceneLoad, UnknownScenesAreRefusedAndNothingChanges) {
    Engine engine;
    engine.scenes().Register("MenuScreen", [](Engine& e) { BuildScene(e, "menu"); });
    engine.LoadScene("MenuScreen");
    EXPECT_FALSE(engine.LoadScene("Arena_9_9"));
    EXPECT_EQ(engine.LoadSceneAsync("Arena_9_9"), nullptr);
    EXPECT_EQ(engine.activeSceneName(), "MenuScreen");
}

TEST(SceneLoad, LoadRequestedInsideAFrameHappensAtItsEnd) {
    struct Loader : Component {
        void Update() override { gameObject().engine().LoadScene("B"); }
    };
    // Declared before the engine and so destroyed after it: the recorders hold a pointer to this
    // log for as long as they live.
    std::vector<std::string> log;
    Engine engine;
    engine.scenes().Register("A", [&](Engine& e) {
        e.CreateObject("loader")->AddComponent<Loader>();
        e.CreateObject("a")->AddComponent<test::HookRecorder>(&log, "a");
    });
    engine.scenes().Register(
        "B", [&](Engine& e) { e.CreateObject("b")->AddComponent<test::HookRecorder>(&log, "b"); });
    engine.LoadScene("A");
    // Loading outside a frame has already run Awake and OnEnable of "a". Clearing drops them, so
    // the list below starts with Start, which waits for the first Step.
    log.clear();
    engine.Step(0.01);
    EXPECT_EQ(engine.activeSceneName(), "B");
    // The old scene still gets its LateUpdate after the request. The new one is then built and
    // started within the same Step, but has no Update before the next.
    const std::vector<std::string> expected{"a.Start",     "a.Update",    "a.LateUpdate",
                                            "a.OnDisable", "a.OnDestroy", "b.Awake",
                                            "b.OnEnable",  "b.Start"};
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace ab
