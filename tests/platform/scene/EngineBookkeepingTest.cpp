// The engine's lists stay cheap at large fields (start queue, routines by owner, deferred
// compaction of removed objects) without changing what the game sees: start order, stopped
// routines, removed objects, activation of children that hooks move around.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace ab {
namespace {

using test::HookRecorder;
using Log = std::vector<std::string>;

TEST(EngineBookkeeping, ComponentsWaitingToBeEnabledStartInTheirAwakeningOrder) {
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* a = o->AddComponent<HookRecorder>(&log, "a");
    auto* b = o->AddComponent<HookRecorder>(&log, "b");
    auto* c = o->AddComponent<HookRecorder>(&log, "c");
    a->SetEnabled(false);
    b->SetEnabled(false);
    engine.Step(0.02);  // only c starts
    // Enabled in reverse, between frames: both start in the next frame, a before b.
    b->SetEnabled(true);
    a->SetEnabled(true);
    log.clear();
    engine.Step(0.02);
    const Log starts = [&] {
        Log s;
        for (const auto& l : log)
            if (l.ends_with(".Start")) s.push_back(l);
        return s;
    }();
    EXPECT_EQ(starts, (Log{"a.Start", "b.Start"}));
    (void)c;
}

TEST(EngineBookkeeping, AStartEnablingAnEarlierComponentStartsItInTheNextFlushALaterOneAtOnce) {
    struct Enabler : Component {
        std::vector<Component*> others;
        Log* log = nullptr;
        void Start() override {
            log->push_back("enabler.Start");
            for (Component* c : others)
                c->SetEnabled(true);
        }
    };
    Log log;  // outlives the engine, whose teardown still logs
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* early = o->AddComponent<HookRecorder>(&log, "early");
    early->SetEnabled(false);
    auto* enabler = o->AddComponent<Enabler>();
    auto* late = o->AddComponent<HookRecorder>(&log, "late");
    late->SetEnabled(false);
    enabler->others = {early, late};
    enabler->log = &log;
    log.clear();
    engine.Step(0.02);
    const auto at = [&](const std::string& s) {
        return std::find(log.begin(), log.end(), s) - log.begin();
    };
    const auto missing = static_cast<std::ptrdiff_t>(log.size());
    // `late` is still ahead in the flush: it starts there and updates in this frame; `early`
    // was passed over and starts at the frame's end.
    EXPECT_LT(at("enabler.Start"), at("late.Start"));
    EXPECT_LT(at("late.Start"), at("late.Update"));
    EXPECT_NE(at("late.Update"), missing);
    EXPECT_EQ(at("early.Update"), missing);
    EXPECT_LT(at("late.LateUpdate"), at("early.Start"));
    EXPECT_NE(at("early.Start"), missing);
}

class Looper : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    Routine Short() { co_await NextFrame(); }
};

TEST(EngineBookkeeping, StoppingAnOwnersRoutinesLeavesEveryOtherOwnersRunning) {
    Engine engine;
    std::vector<Looper*> loopers;
    for (int i = 0; i < 20; ++i) {
        auto* l = engine.CreateObject("l" + std::to_string(i))->AddComponent<Looper>();
        l->StartRoutine(l->Tick());
        for (int k = 0; k < 30; ++k)  // short ones come and go: their ids are pruned
            l->StartRoutine(l->Short());
        loopers.push_back(l);
    }
    engine.RunFrames(3);
    loopers[5]->StopAllRoutines();
    loopers[7]->gameObject().SetActive(false);
    engine.RunFrames(3);
    for (size_t i = 0; i < loopers.size(); ++i)
        EXPECT_EQ(loopers[i]->ticks, i == 5 || i == 7 ? 3 : 6) << "looper " << i;
    EXPECT_EQ(engine.routines().liveCount(), 18u);
}

TEST(EngineBookkeeping, ManyRemovalsKeepCountsReferencesAndLookupsRight) {
    Engine engine;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = engine.CreateObject(i % 2 ? "odd" : "even");
        o->SetTag(i % 2 ? "Bot" : "Player");
        refs.emplace_back(o);
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = round; i < 2000; i += 8)
            engine.Destroy(refs[static_cast<size_t>(i)].get());
        engine.Step(0.02);
    }
    EXPECT_EQ(engine.objectCount(), 1000u);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Bot").size(), 500u);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Player").size(), 500u);
    EXPECT_EQ(engine.RootObjects().size(), 1000u);
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(static_cast<bool>(refs[static_cast<size_t>(i)]), i % 8 >= 4) << i;
    EXPECT_EQ(engine.Find("even")->id(), refs[4]->id()) << "the first live one, creation order";
}

// The hook lists look only at components that are (or may be) active and enabled; what runs
// and in which order must not change: one switched on during a walk runs in its place when its
// place is still ahead, and switching keeps working after the lists' compaction.
TEST(EngineBookkeeping, SwitchingDuringAWalkAndAfterCompactionKeepsWhatRuns) {
    struct Counter : Component {
        int updates = 0;
        std::vector<GameObject*> switchOn, switchOff;
        void Update() override {
            ++updates;
            for (GameObject* o : switchOn)
                o->SetActive(true);
            for (GameObject* o : switchOff)
                o->SetActive(false);
            switchOn.clear();
            switchOff.clear();
        }
    };
    Engine engine;
    std::vector<Counter*> c;
    for (int i = 0; i < 5; ++i)
        c.push_back(engine.CreateObject("o" + std::to_string(i))->AddComponent<Counter>());
    engine.Step(0.02);  // all started, one update each
    c[0]->gameObject().SetActive(false);
    c[4]->gameObject().SetActive(false);
    c[2]->switchOn = {&c[0]->gameObject(), &c[4]->gameObject()};  // behind it and ahead
    c[2]->switchOff = {&c[3]->gameObject()};                      // ahead of it
    engine.Step(0.02);
    const std::vector<int> afterSwitch{1, 2, 2, 1, 2};
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i]->updates, afterSwitch[i]) << "o" << i;

    // Enough removals to compact the lists; then an inactive and a disabled one come back.
    c[1]->SetEnabled(false);
    for (int i = 0; i < 600; ++i) {
        GameObject* o = engine.CreateObject("doomed");
        o->AddComponent<Counter>();
        engine.Destroy(o);
    }
    engine.Step(0.02);
    c[3]->gameObject().SetActive(true);
    c[1]->SetEnabled(true);
    engine.Step(0.02);
    const std::vector<int> afterCompaction{3, 3, 4, 2, 4};
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i]->updates, afterCompaction[i]) << "o" << i;
}

TEST(EngineBookkeeping, ActivationReachesEveryChildWhileHooksMoveChildrenAway) {
    struct Mover : Component {
        Transform* away = nullptr;
        void OnEnable() override {
            if (away) away->SetParent(nullptr);
        }
    };
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(engine.CreateObject("kid" + std::to_string(i), &root->transform()));
    root->SetActive(false);
    // kid1's OnEnable takes kid0 (already visited) away: kid2 must not be skipped.
    kids[1]->AddComponent<Mover>()->away = &kids[0]->transform();
    root->SetActive(true);
    for (GameObject* k : kids)
        EXPECT_TRUE(k->activeInHierarchy()) << k->name();
    EXPECT_EQ(root->transform().childCount(), 4);
}

}  // namespace
}  // namespace ab
