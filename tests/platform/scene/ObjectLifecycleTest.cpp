/*
 * Follows objects and components from creation to removal, checking hook logs, Ref values and
 * lookups on both sides of a Step. Destroy only marks its target: references stay valid until the
 * Step that removes it, while tag lookups pass over it at once. Hooks caused by activation, on the
 * other hand, fire inside the call that causes them, so several tests check the log without
 * stepping.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"

namespace ab {
namespace {

using test::HookRecorder;
using Log = std::vector<std::string>;

struct Marker : Component {
    int value = 0;
};

TEST(ObjectLifecycle, ReferencesReadAsNoneOnceTheObjectIsRemoved) {
    Engine engine;
    GameObject* obj = engine.CreateObject("victim");
    Marker* marker = obj->AddComponent<Marker>();
    GameObject* child = engine.CreateObject("child", &obj->transform());
    Ref<GameObject> objRef(obj);
    Ref<Marker> markerRef(marker);
    Ref<GameObject> childRef(child);
    Ref<Transform> transformRef(&obj->transform());

    engine.Destroy(obj);
    EXPECT_TRUE(obj->destroyRequested());
    EXPECT_TRUE(objRef) << "destruction is deferred to the end of the frame";
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(markerRef.get(), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(ObjectLifecycle, DelayedDestructionHappensInTheFirstFramePastItsDelay) {
    Log log;
    Engine engine;
    GameObject* obj = engine.CreateObject("chest");
    obj->AddComponent<HookRecorder>(&log, "chest");
    Ref<GameObject> ref(obj);
    engine.Step(0.1);           // t = 0.1
    engine.Destroy(obj, 1.0f);  // due at 1.1
    // -1 means not yet removed. Ten more frames of 0.1 reach 1.1; the bound of 20 lets a missed
    // removal fail the check below rather than loop forever.
    double removedAt = -1;
    for (int i = 0; i < 20 && removedAt < 0; ++i) {
        engine.Step(0.1);
        if (!ref) removedAt = Time::timeAsDouble();
    }
    EXPECT_NEAR(removedAt, 1.1, 1e-6);
    // Removal disables before it destroys, and nothing is logged after OnDestroy.
    EXPECT_EQ(log.back(), "chest.OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "chest.OnDisable");
}

TEST(ObjectLifecycle, ActivationRunsEnableAndDisableAndDefersAwake) {
    Log log;
    Engine engine;
    GameObject* parent = engine.CreateObject("pool");
    // The parent is switched off first, so the child is inactive in the hierarchy from its
    // creation although it is never switched off itself.
    parent->SetActive(false);
    GameObject* child = engine.CreateObject("bot", &parent->transform());
    child->AddComponent<HookRecorder>(&log, "bot");
    EXPECT_TRUE(log.empty()) << "Awake waits until the object is first active";
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"bot.Awake", "bot.OnEnable"}));
    log.clear();
    // Only OnDisable and OnEnable repeat; Awake already ran and does not run again.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(log, (Log{"bot.OnDisable", "bot.OnEnable"}));

    log.clear();
    auto* rec = child->GetComponent<HookRecorder>();
    // Disabled before any Step, so Start is still owed; it comes in the first frame after
    // enabling, ahead of FixedUpdate.
    rec->SetEnabled(false);
    engine.Step(0.02);
    EXPECT_EQ(log, (Log{"bot.OnDisable"})) << "a disabled component gets no Start or Update";
    log.clear();
    rec->SetEnabled(true);
    engine.Step(0.02);
    EXPECT_EQ(
        log, (Log{"bot.OnEnable", "bot.Start", "bot.FixedUpdate", "bot.Update", "bot.LateUpdate"}));
}

TEST(ObjectLifecycle, TemplatesBuildIndependentCopiesAndAwakeAfterConfiguration) {
    struct Configured : Component {
        int configuredValue = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = configuredValue; }
    };
    Engine engine;
    // The recipe builds a new object tree for each Instantiate, so copies share no state. It sets
    // configuredValue after AddComponent, yet Awake must see 8: Instantiate has to hold Awake back
    // until the recipe returns, whereas AddComponent on an active object runs it at once.
    RecipeTemplate rune("HasteRune", [](Engine& e, Transform* parent) {
        GameObject* root = e.CreateObject("HasteRune", parent);
        root->SetTag("Rune");
        auto* c = root->AddComponent<Configured>();
        c->configuredValue = 8;
        e.CreateObject("Glow", &root->transform());
        return root;
    });
    GameObject* arena = engine.CreateObject("Arena");
    GameObject* a = rune.Instantiate(engine, &arena->transform(), Vec3{1, 0, 2});
    GameObject* b = rune.Instantiate(engine, &arena->transform());
    ASSERT_NE(a, b);
    EXPECT_EQ(a->GetComponent<Configured>()->seenInAwake, 8);
    EXPECT_EQ(a->transform().position(), (Vec3{1, 0, 2}));
    a->GetComponent<Configured>()->configuredValue = 99;
    EXPECT_EQ(b->GetComponent<Configured>()->configuredValue, 8);
    EXPECT_EQ(arena->transform().childCount(), 2);
    // Both copies match this path; the one created first is expected.
    EXPECT_EQ(engine.Find("Arena/HasteRune/Glow"), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(engine.FindGameObjectsWithTag("Rune").size(), 2u);
    EXPECT_EQ(engine.FindWithTag("Rune"), a);
    EXPECT_EQ(engine.FindWithTag("Nothing"), nullptr);
    EXPECT_EQ(engine.Find("Arena/Missing"), nullptr);

    engine.templates().Add(std::make_shared<RecipeTemplate>(rune));
    ASSERT_NE(engine.templates().Find("HasteRune"), nullptr);
    EXPECT_EQ(engine.templates().Find("Other"), nullptr);
}

// Counts ServiceAwake calls, so a test can tell a copy that was set up from one that was turned
// away.
class AudioService : public PersistentService<AudioService> {
public:
    int setups = 0;

protected:
    void ServiceAwake() override { ++setups; }
};

TEST(ObjectLifecycle, ASecondCopyOfAKeptServiceDestroysItself) {
    Engine engine;
    auto* first = engine.CreateObject("Audio")->AddComponent<AudioService>();
    EXPECT_EQ(AudioService::Instance(), first);
    GameObject* copyObject = engine.CreateObject("Audio");
    // The duplicate is spotted during AddComponent, before any Step, and its ServiceAwake is
    // skipped; its whole object then goes at the end of the frame.
    auto* second = copyObject->AddComponent<AudioService>();
    EXPECT_TRUE(second->isDuplicate());
    EXPECT_EQ(second->setups, 0);
    Ref<GameObject> copyRef(copyObject);
    engine.Step(0.02);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AudioService::Instance(), first);
    EXPECT_EQ(first->setups, 1);
}

TEST(ObjectLifecycle, DestroyingFromOnDestroyAndComponentsAlone) {
    struct Chain : Component {
        GameObject* other = nullptr;
        void OnDestroy() override {
            if (other) gameObject().engine().Destroy(other);
        }
    };
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    a->AddComponent<Chain>()->other = b;
    Marker* m = b->AddComponent<Marker>();
    Ref<GameObject> bRef(b);
    Ref<Marker> mRef(m);
    engine.Destroy(a);
    // b is requested only while a is being removed, yet must be gone after this same Step, so the
    // removal has to pick up requests made by OnDestroy.
    engine.Step(0.02);
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(mRef);

    GameObject* c = engine.CreateObject("c");
    Marker* lone = c->AddComponent<Marker>();
    Ref<Marker> loneRef(lone);
    // Given a component, Destroy removes just that and leaves its object alive with an empty list.
    engine.Destroy(lone);
    engine.Step(0.02);
    EXPECT_FALSE(loneRef);
    EXPECT_EQ(c->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(c->components().size(), 0u);
}

}  // namespace
}  // namespace ab

namespace ab {
namespace {

TEST(ObjectLifecycle, AChildMovedUnderADoomedParentGoesWithIt) {
    Engine engine;
    GameObject* doomed = engine.CreateObject("doomed");
    GameObject* stray = engine.CreateObject("stray");
    Ref<GameObject> strayRef(stray);
    engine.Destroy(doomed);
    // Moved after Destroy was called on the parent: what goes is decided by the hierarchy at
    // removal time, not at the time of the request.
    stray->transform().SetParent(&doomed->transform());
    engine.Step(0.02);
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(ObjectLifecycle, TagLookupsFollowRetaggingAndRemovalInCreationOrder) {
    Engine engine;
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    GameObject* c = engine.CreateObject("c");
    // c is tagged before a, so the expected {a, c} shows that results follow creation, not the
    // order of tagging.
    c->SetTag("Bot");
    a->SetTag("Bot");
    EXPECT_EQ(engine.FindGameObjectsWithTag("Bot"), (std::vector<GameObject*>{a, c}));
    a->SetTag("Player");
    EXPECT_EQ(engine.FindWithTag("Bot"), c);
    EXPECT_EQ(engine.FindWithTag("Player"), a);
    // b was never given a tag, so it is found under the default one.
    EXPECT_EQ(engine.FindWithTag("Untagged"), b);
    engine.Destroy(c);
    EXPECT_EQ(engine.FindWithTag("Bot"), nullptr) << "an object on its way out is not found";
    engine.Step(0.02);
    EXPECT_TRUE(engine.FindGameObjectsWithTag("Bot").empty());
    c = engine.CreateObject("c2");
    c->SetTag("Player");
    EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, c}));
}

}  // namespace
}  // namespace ab
