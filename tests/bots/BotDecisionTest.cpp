/*
 * Checks which point a bot chooses to walk to: a rune near it, its opponent, the world origin, or
 * the centre again when it touches the void border. The fixture builds a league duel with the
 * border sensor and tunes both combatants. Most tests then place the two, set the scatter and call
 * the decision by hand, reading the destination straight after. The border test runs frames
 * instead, so that contacts and the bot's own decisions take part.
 */
#include "BotFixture.h"
#include "bots/ZoningBotController.h"
#include "combat/ResourceManager.h"
#include "combat/Rune.h"
#include "platform/physics/BoxCollider.h"

namespace ab::test {
namespace {

// One bot and the user in a league duel; decisions are taken by hand with no scatter, so the
// destination is exactly the chosen point.
class BotDecisionTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        arena = BuildDuel(ZoningBotController::CreateTemplate());
        user = arena->Player();
        ASSERT_EQ(Bots(*arena).size(), 1u);
        bot = Bots(*arena).front();
        brain = BrainOf(*bot);
        Tune(*user);
        Tune(*bot);
    }
    Vec3 Decided() {
        brain->dispersionVector = Vec3{0};
        brain->Decide();
        return brain->destination;
    }
    GameObject* DropRune(Rune::Type type, const Vec3& at) {
        return arena->RuneAppear(*registry->GetRune(type), at);
    }

    ArenaController* arena = nullptr;
    Player* user = nullptr;
    Player* bot = nullptr;
    BotController* brain = nullptr;
};

TEST_F(BotDecisionTest, RunesStrictlyWithinTenUnitsWinAndHealsOnlyBelowEightyPercent) {
    const Vec3 botAt{-10, 0, 0};
    const Vec3 userAt{-10, 0, 2};  // the opponent, 2 units away
    struct Case {
        const char* name;
        Rune::Type type;
        float distance;
        float health;  // share of maximum health
        bool takesRune;
    };
    const Case cases[] = {
        {"a Damage rune at 9.9 beats an opponent at 2", Rune::Type::Damage, 9.9f, 1.f, true},
        {"a rune exactly 10 away is ignored", Rune::Type::Damage, 10.f, 1.f, false},
        {"a Haste rune counts at full health", Rune::Type::Haste, 5.f, 1.f, true},
        {"a MinorHeal at 9 is ignored at full health", Rune::Type::MinorHeal, 9.f, 1.f, false},
        {"a MinorHeal at 9 is taken at 79 %", Rune::Type::MinorHeal, 9.f, 0.79f, true},
        {"a MajorHeal is ignored at exactly 80 %", Rune::Type::MajorHeal, 4.f, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(*bot, botAt);
        Place(*user, userAt);
        // Health is set as a share of the maximum, so the cases at 79 % and 80 % fall on either
        // side of the limit whatever maximum the bot was tuned to.
        bot->Info->CurrentHealth = c.health * static_cast<float>(bot->Info->Health);
        const Vec3 runeAt = botAt + Vec3{c.distance, 0, 0};
        GameObject* rune = DropRune(c.type, runeAt);
        ASSERT_EQ(arena->Runes().size(), 1u);
        const Vec3 expected =
            c.takesRune ? rune->transform().position() : user->transform().position();
        EXPECT_EQ(Decided(), expected);
        // The rune has to be gone before the next case, or two would compete; the frame lets the
        // removal take effect.
        engine.Destroy(rune);
        Frames(1);
        ASSERT_TRUE(arena->Runes().empty());
    }
}

TEST_F(BotDecisionTest, TheNearestRuneWinsAndTheOpponentIsScattered) {
    Place(*bot, {0, 0, 0});
    Place(*user, {0, 0, 3});
    // The farther rune is dropped first and the user, 3 away, is closer than both, so neither drop
    // order nor plain distance to any target would give the expected answer of the rune at 5.
    GameObject* far = DropRune(Rune::Type::Damage, {6, 0, 0});
    GameObject* near = DropRune(Rune::Type::Haste, {-5, 0, 0});
    EXPECT_EQ(Decided(), near->transform().position());
    engine.Destroy(far);
    engine.Destroy(near);
    Frames(1);
    // The frame just run may have moved the combatants, so they are placed again.
    Place(*bot, {0, 0, 0});
    Place(*user, {0, 0, 3});
    const Vec3 scatter{1, 0.5f, -2};
    brain->dispersionVector = scatter;
    brain->Decide();
    EXPECT_EQ(brain->destination, user->transform().position() + scatter)
        << "the opponent plus the scatter offset";
}

TEST_F(BotDecisionTest, WithNobodyLeftTheBotHeadsForTheWorldOrigin) {
    Place(*bot, {12, 0, -7});
    user->Die(nullptr);  // waiting for the revive offer
    // The scatter is not zero here, which shows that it is not added to the origin.
    brain->dispersionVector = Vec3{3, 0, 3};
    brain->Decide();
    EXPECT_EQ(brain->destination, Vec3{0});
}

TEST_F(BotDecisionTest, AtTheVoidBorderEveryDecisionTurnsBackTowardsTheCentre) {
    GameObject* border = engine.CreateObject("VoidBorder");
    border->SetTag("VoidBorder");
    border->SetLayer(Layers::kZone);
    border->transform().SetPosition({20, 0, 0});
    // A trigger reports contact without blocking. Centred on x = 20 and 1.5 wide, it spans 19.25
    // to 20.75, so a bot at (20, 0, 0) stands inside it.
    border->AddComponent<BoxCollider>(Vec3{1.5f, 2.f, 20.f})->isTrigger = true;
    ASSERT_NE(bot->transform().Find(ZoningBotController::kObjectName), nullptr);
    const Vec3 userAt{-25, 0, -25};  // far from the centre, so the two goals differ
    // Scatter may move a goal by up to the bot's dispersion; the extra 0.01 absorbs rounding. The
    // user stands about 35 units from the origin, so the two goals can be told apart.
    const float reach = static_cast<float>(brain->dispersion) + 0.01f;

    for (int frame = 0; frame < 30; ++frame) {  // half a second pressed against the border
        // Placing the bot anew before each frame undoes its walking, which keeps it in contact
        // with the border.
        Place(*bot, {20, 0, 0});
        Place(*user, userAt);
        Frames(1);
        if (frame >= 10) {  // from the first decision after the first contact
            EXPECT_LE(glm::length(brain->destination), reach) << "frame " << frame;
        }
    }
    Place(*bot, {0, 0, 10});  // away from the border
    Frames(2);
    brain->isNearVoidZone = false;  // what the last contact may still have set
    // Time for the brain to decide by itself, now that the flag is cleared; the goal should be the
    // user again, within the scatter.
    Run(0.15);
    EXPECT_LE(glm::length(brain->destination - user->transform().position()), reach);
}

}  // namespace
}  // namespace ab::test
