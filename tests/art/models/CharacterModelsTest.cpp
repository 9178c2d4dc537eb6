/*
 * Builds the catalogue's character models one by one and checks the contract that poses and
 * weapons rely on: exact names, a full set of findable joints, feet at height zero and a hand in a
 * usable place. Further tests compare the models pairwise so that players can tell them apart, and
 * check that an unknown name leaves no trace in the scene. The name list sets the expected order,
 * and later tests use its positions as indices.
 */
#include <gtest/gtest.h>

#include "art/LooksTestSupport.h"
#include "art/models/CharacterModels.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// The catalogue's character records, in order; the models must carry these exact names.
const std::vector<std::string> kCatalogue = {
    "Warrior", "Sheriff", "Cowboy",      "VikingChief",  "Musketeer",   "Barbarian", "Knight",
    "Ninja",   "Golem",   "DeathKnight", "KungfuMaster", "DarkKnight",  "Viking",    "Pirate",
    "King",    "Samurai", "Skeleton",    "Goblin",       "GoblinChief", "Admiral"};

// Joints are found by these strings. Weapons are built under RightHand, so a model without that
// joint could not hold one.
const char* const kJoints[] = {"Hips",     "Spine",    "Head",         "LeftArm",   "LeftForearm",
                               "LeftHand", "RightArm", "RightForearm", "RightHand", "LeftLeg",
                               "LeftShin", "RightLeg", "RightShin"};

TEST(CharacterModels, EveryCatalogueCharacterHasANamedJointedModelStandingOnTheGround) {
    // Comparing whole vectors checks the order and the count as well as the spelling.
    EXPECT_EQ(CharacterModels::Names(), kCatalogue);
    Engine engine;
    for (const std::string& name : kCatalogue) {
        SCOPED_TRACE(name);
        GameObject* model = CharacterModels::Build(engine, nullptr, name);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), name);
        for (const char* joint : kJoints)
            EXPECT_NE(CharacterModels::FindJoint(model->transform(), joint), nullptr) << joint;
        EXPECT_NE(model->GetComponent<BlobShadow>(), nullptr);
        const RenderBounds b = test::WorldBounds(*model);
        EXPECT_NEAR(b.min.y, 0.f, 0.02f) << "feet on the ground";
        EXPECT_GT(b.size().y, 1.3f);
        EXPECT_LT(b.size().y, 2.8f);
        EXPECT_GE(model->GetComponentsInChildren<MeshRenderer>().size(), 20u);
        // The weapon grip sits at the side of the body, below the shoulders.
        const Vec3 hand = CharacterModels::FindJoint(model->transform(), "RightHand")->position();
        EXPECT_GT(hand.x, 0.15f) << "+X is the character's right";
        // The limit scales with the model: on a character 2.0 tall the hand must hang below 1.2.
        EXPECT_LT(hand.y, b.max.y * 0.6f);
        engine.Destroy(model);
        engine.Step(1.0 / 60);
    }
}

TEST(CharacterModels, NoTwoCharactersLookTheSame) {
    Engine engine;
    // Models stay alive together and keep catalogue order, so one index serves both the model and
    // its name in the failure messages.
    std::vector<GameObject*> models;
    for (const std::string& name : kCatalogue)
        models.push_back(CharacterModels::Build(engine, nullptr, name));
    for (size_t i = 0; i < models.size(); ++i) {
        for (size_t j = i + 1; j < models.size(); ++j) {
            EXPECT_NE(test::Signature(*models[i]), test::Signature(*models[j]))
                << kCatalogue[i] << " vs " << kCatalogue[j];
            // Beyond shape, each pair differs in at least two colours.
            const auto a = test::Colours(*models[i]), b = test::Colours(*models[j]);
            std::vector<std::tuple<int, int, int>> diff;
            // Needs both ranges sorted, and collects the colours found in just one of them. Red
            // and blue against red and green leaves two, blue and green, and passes; adding a
            // single colour to an otherwise equal palette leaves one and fails.
            std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                          std::back_inserter(diff));
            EXPECT_GE(diff.size(), 2u) << kCatalogue[i] << " vs " << kCatalogue[j];
        }
    }
    // Build matters: the goblin is small, the golem and the dark knight are big.
    const auto height = [&](int i) { return test::WorldBounds(*models[i]).size().y; };
    const auto width = [&](int i) { return test::WorldBounds(*models[i]).size().x; };
    // Indices follow the catalogue: 17 is Goblin, 0 Warrior, 8 Golem, 11 DarkKnight and 7 Ninja.
    // Reordering the list changes which characters are compared here.
    EXPECT_LT(height(17), height(0) * 0.9f);
    EXPECT_GT(width(8), width(0) * 1.2f);
    EXPECT_GT(height(11), height(7));
}

TEST(CharacterModels, UnknownNameBuildsNothingAndSaysSo) {
    Engine engine;
    LogCapture log;
    EXPECT_EQ(CharacterModels::Build(engine, nullptr, "warrior"), nullptr) << "names are exact";
    EXPECT_TRUE(log.Contains("warrior"));
    // The name must be rejected before anything is created; a half-built root left behind would be
    // counted.
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(CharacterModels, BuildAllPutsEveryModelUnderTheRigHidden) {
    Engine engine;
    GameObject* models = engine.CreateObject("Models");
    const auto built = CharacterModels::BuildAll(engine, models->transform());
    ASSERT_EQ(models->transform().childCount(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(models->transform().GetChild(i)->gameObject().name(), kCatalogue[i]);
        // The returned list runs parallel to the child order, so one index reaches the same model
        // both ways. The parent is active, so each model has to be hidden by its own flag.
        EXPECT_FALSE(built[i]->activeSelf());
    }
}

}  // namespace
}  // namespace ab
