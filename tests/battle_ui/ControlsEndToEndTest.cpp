/*
 * Drives a loaded arena through raw input state alone and checks what the user's character and the
 * level-up offer do with it. SetUp shares one InputSystem with the engine and the UI system, and
 * the scene hook builds the controls first, then the battle HUD and the level-up panel, since both
 * of these use the controller the controls made. A test writes keys, pad or pointer events into
 * that state, runs frames so that the systems read them, and then looks at position, animation
 * state, cooldowns or the open offer. The frame counts between presses let earlier swings and
 * cooldowns finish.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BattleUiFixture.h"
#include "arena/ArenaContent.h"
#include "arena/ArenaSceneBuilder.h"
#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/BattleUiContent.h"
#include "battle_ui/LevelUpKeys.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/Character.h"
#include "combat/CombatContent.h"
#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControlsHud.h"
#include "combat/SessionUpgrades.h"
#include "combat/UpgradePlacement.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

// A real arena with the user's real controls HUD, the battle HUD and a level-up panel, driven
// only through the input state, as the window's event pump would feed it.
class ControlsEndToEndTest : public test::ProfileTest {
protected:
    // The input and UI systems are registered before the scene loads, so the widgets and the key
    // handling built in the hook find them in place.
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        engine.SetService<InputSystem>(&input);
        engine.SetService<UiSystem>(&ui);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        ArenaSceneOptions options;  // bots without a brain stand still
        // The order inside the hook matters: the HUD parts and the panel both read fields of
        // controls, which are empty until PlayerControlsHud::Build returns.
        options.extend = [this](Engine& e, const ArenaScene& s) {
            arena = s.controller;
            controls = PlayerControlsHud::Build(e);
            BattleHudBuilder::SceneParts parts;
            parts.camera = s.camera;
            parts.controller = controls.controller;
            BattleHudBuilder::Build(e, parts);
            BuildPanel(e);
        };
        ArenaSceneBuilder::RegisterAll(engine.scenes(), test::DressedArenaContent(), options);
        ASSERT_TRUE(engine.LoadScene("Arena_1_1"));
        Frames(2);
        // The user exists only after the arena has been loaded, so the pointer is taken last and a
        // missing user stops the test here.
        user = arena->Player();
        ASSERT_NE(user, nullptr);
    }
    void TearDown() override {
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }
    // The level-up panel as a battle scene has it: three cards, each a button tapping its card.
    void BuildPanel(Engine& e) {
        GameObject* canvas = e.CreateObject("LevelUp");
        canvas->AddComponent<Canvas>()->sortingOrder = 20;
        GameObject* panel = e.CreateObject("Panel", &canvas->transform());
        panel->AddComponent<RectTransform>()->Stretch();
        upgrades = panel->AddComponent<SessionUpgrades>();
        upgrades->playerController = controls.controller;
        // Pointers to the three named slots let the loop below fill upgrade1 to upgrade3 by index.
        std::array<Ref<UpgradePlacement>*, 3> slots{&upgrades->upgrade1, &upgrades->upgrade2,
                                                    &upgrades->upgrade3};
        for (int k = 0; k < 3; ++k) {
            GameObject* card = e.CreateObject("Card", &panel->transform());
            // The middle card sits at the centre and its neighbours 480 to either side: k = 0, 1,
            // 2 gives x = -480, 0, 480. With a width of 420 this leaves gaps of 60, so a click at
            // one card's centre cannot land on another.
            card->AddComponent<RectTransform>(Vec2{0.5f}, Vec2{(k - 1) * 480.f, 0}, Vec2{420, 560});
            card->AddComponent<Image>();
            auto* place = card->AddComponent<UpgradePlacement>();
            place->image = card->AddComponent<Image>();
            place->description = card->AddComponent<Text>();
            *slots[static_cast<size_t>(k)] = place;
            cards[static_cast<size_t>(k)] = card->AddComponent<Button>([this, k] {
                // The card is noted before Submit, so a test can tell which button was pressed
                // even though the offer closes as a result. A choice that reaches Submit without
                // the button leaves tappedCard unchanged.
                tappedCard = k;
                upgrades->Submit(k);
            });
        }
        // The panel starts hidden; it is the pending choice that opens it in the tests.
        panel->SetActive(false);
        LevelUpKeys::Install(e, *upgrades, controls.router, true);
    }
    void Frames(int n) { engine.RunFrames(n, test::kFrame); }
    InputState& state() { return input.state(); }
    // Gives the widget's centre in screen coordinates, the space the pointer events use, so the
    // tests press where the widget really lies instead of at fixed numbers. The widget needs a
    // RectTransform.
    Vec2 CentreOf(const Component& widget) const {
        return widget.GetComponent<RectTransform>()->ScreenRect()->center();
    }
    // The tests compare only the start of this name, so any state whose name begins with "Attack"
    // counts as a swing.
    std::string UserState() const { return user->character->animator()->currentStateName(); }

    // Declared before the engine, which is handed pointers to both: members are destroyed in
    // reverse order, so the engine goes first and its pointers stay valid until then.
    InputSystem input;
    UiSystem ui{&input};
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ArenaController* arena = nullptr;
    Player* user = nullptr;
    PlayerControlsHud::Widgets controls;
    SessionUpgrades* upgrades = nullptr;
    std::array<Button*, 3> cards{};
    int tappedCard = -1;  // the last card whose button was pressed
};

TEST_F(ControlsEndToEndTest, KeysAStickAndTheOnScreenJoystickWalkTheUserAlike) {
    const Vec3 spawn = user->transform().position();
    // The sign of the direction towards x = 0. A spawn at x = 12 gives -1 and key A, one at x =
    // -12 gives +1 and key D.
    const float toCentre = spawn.x > 0 ? -1.f : 1.f;  // walk into the open arena
    struct Device {
        const char* name;
        std::function<void()> press, release;
    };
    const Vec2 stick = CentreOf(*controls.joystick);
    const Key key = toCentre > 0 ? Key::D : Key::A;
    const Device devices[] = {
        {"keyboard", [&] { state().SetKey(key, true); }, [&] { state().SetKey(key, false); }},
        {"controller stick",
         [&] {
             state().SetPadCount(1);
             state().SetPadAxis(PadAxis::LeftX, toCentre);
         },
         [&] { state().SetPadAxis(PadAxis::LeftX, 0); }},
        {"mouse on the joystick",
         [&] {
             // The pointer goes down on the joystick's centre and is then dragged 60 units
             // sideways; the press alone would give no direction. The release uses the dragged
             // position, where the pointer really is.
             state().PointerDown(PointerEvent::kMouse, stick);
             state().PointerMove(PointerEvent::kMouse, stick + Vec2{toCentre * 60.f, 0});
         },
         [&] {
             state().PointerUp(PointerEvent::kMouse, stick + Vec2{toCentre * 60.f, 0});
         }},
    };
    for (const Device& d : devices) {
        // Each device starts from the same spot, so the distance walked with one does not carry
        // the user into a wall for the next.
        ASSERT_TRUE(user->Agent->Warp(spawn));
        Frames(1);
        d.press();
        Frames(30);  // half a second
        d.release();
        Frames(2);
        const Vec3 moved = user->transform().position() - spawn;
        // Multiplying by the direction makes progress positive on either side of the arena: a move
        // of -2 with a direction of -1 counts as 2.
        EXPECT_GT(moved.x * toCentre, 1.f) << d.name;
        // The walk has to be nearly straight: after 2 units along x, less than 0.5 along z is
        // allowed.
        EXPECT_LT(std::abs(moved.z), 0.25f * std::abs(moved.x)) << d.name;
        // Measured two frames after the release, so the check is about drifting on and not about
        // the last step already under way.
        const Vec3 still = user->transform().position();
        Frames(10);
        EXPECT_LT(glm::distance(user->transform().position(), still), 0.05f)
            << d.name << ": released, the user stops";
    }
}

TEST_F(ControlsEndToEndTest, SpaceControllerAAndTheAttackButtonAllSwing) {
    const Vec2 button = CentreOf(*controls.attack);
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"Space", [&] { state().TapKey(Key::Space); }},
        {"controller A",
         [&] {
             state().SetPadCount(1);
             state().TapPadButton(PadButton::A);
         }},
        {"attack button",
         [&] {
             // Down and up arrive before the same frame, so a quick click has to count even if no
             // frame ever sees the button held.
             state().PointerDown(PointerEvent::kMouse, button);
             state().PointerUp(PointerEvent::kMouse, button);
         }},
    };
    for (const auto& [name, press] : presses) {
        Frames(90);  // the previous swing is over
        // rfind with position 0 tests for a prefix: it gives 0 for a name beginning with "Attack"
        // and npos for one that does not. Checking before the press proves the swing seen
        // afterwards is a new one.
        ASSERT_EQ(UserState().rfind("Attack", 0), std::string::npos) << name;
        press();
        Frames(3);
        EXPECT_EQ(UserState().rfind("Attack", 0), 0u) << name << " left the user " << UserState();
    }
}

TEST_F(ControlsEndToEndTest, AnOpenOfferTakesTheNumberKeysAndAClickInsteadOfTheAbilities) {
    // Adds a pending choice directly, with no kills or experience needed.
    user->Info->AddBonusPerk();
    Frames(1);
    ASSERT_TRUE(upgrades->IsShown()) << "a pending choice opens an offer";
    ASSERT_TRUE(upgrades->isAbility);
    state().TapKey(Key::Num2);
    Frames(1);
    EXPECT_FALSE(upgrades->IsShown());
    ASSERT_EQ(user->Abilities.size(), 1u);
    // The raw pointer is kept across the later offers; it stays usable because the user's
    // Abilities list goes on holding the ability.
    Ability* gained = user->Abilities.front().get();
    Frames(60);  // the new ability is ready
    ASSERT_FLOAT_EQ(gained->cooldownValue, 0.f);

    user->Info->AddBonusPerk();
    Frames(1);
    ASSERT_TRUE(upgrades->IsShown());
    ASSERT_FALSE(upgrades->isAbility) << "the second offer is of perks";
    // The ability is off cooldown by now, so this key could cast it. A cooldown still at zero
    // afterwards is what shows that the open offer kept the key to itself.
    state().TapKey(Key::Num1);  // also the first ability's key
    Frames(2);
    EXPECT_FALSE(upgrades->IsShown());
    EXPECT_EQ(user->Info->AvailableUpgrades, 0) << "the perk card took the pending choice";
    EXPECT_FLOAT_EQ(gained->cooldownValue, 0.f) << "the key picked a card and cast nothing";

    // The counterpart to the check above: without it, a key that had stopped casting altogether
    // would pass too.
    state().TapKey(Key::Num1);  // with the offer gone the key casts again
    Frames(2);
    EXPECT_GT(gained->cooldownValue, 0.f);

    user->Info->AddBonusPerk();
    Frames(1);
    ASSERT_TRUE(upgrades->IsShown());
    const Vec2 card = CentreOf(*cards[2]);
    state().PointerDown(PointerEvent::kMouse, card);
    state().PointerUp(PointerEvent::kMouse, card);
    Frames(1);
    EXPECT_FALSE(upgrades->IsShown()) << "a click on a card picks it";
    EXPECT_EQ(user->Info->AvailableUpgrades, 0);
}

}  // namespace
}  // namespace ab

namespace ab {
namespace {

// The cards as the other panels' buttons: arrows or the d-pad move the outline, Enter or A
// picks; an attack pressed while no card is outlined picks nothing.
TEST_F(ControlsEndToEndTest, TheKeyboardAndAControllerMoveBetweenTheCardsAndPickOne) {
    struct Device {
        const char* name;
        std::function<void()> right, press;
    };
    const Device devices[] = {
        {"keyboard", [&] { state().TapKey(Key::Right); }, [&] { state().TapKey(Key::Enter); }},
        {"controller",
         [&] {
             state().SetPadCount(1);
             state().TapPadButton(PadButton::DPadRight);
         },
         [&] { state().TapPadButton(PadButton::A); }},
    };
    for (const Device& d : devices) {
        user->Info->AddBonusPerk();
        Frames(1);
        ASSERT_TRUE(upgrades->IsShown()) << d.name;
        const Vec3 before = user->transform().position();
        // The attack key must not pick a card just because the offer has opened. In the second
        // round this also shows that no outline is left over from the first.
        state().TapKey(Key::Space);  // still attacking as the cards come up
        Frames(2);
        EXPECT_TRUE(upgrades->IsShown()) << d.name << ": no card was outlined yet";
        d.right();  // shows the outline on the first card
        Frames(1);
        d.right();  // and moves it to the second
        Frames(1);
        EXPECT_LT(glm::distance(user->transform().position(), before), 0.05f)
            << d.name << ": the arrows choose while the cards are shown";
        // Read just before the pick, so the check below measures this one choice.
        const int pending = user->Info->AvailableUpgrades;
        // Cleared each round, as the keyboard round leaves 1 here and the controller round expects
        // the same value.
        tappedCard = -1;
        d.press();
        Frames(1);
        EXPECT_FALSE(upgrades->IsShown()) << d.name;
        EXPECT_EQ(tappedCard, 1) << d.name << ": the outlined second card was picked";
        EXPECT_EQ(user->Info->AvailableUpgrades, pending - 1) << d.name;
        // Takes the pad away again so that it does not stay connected after the controller round.
        state().SetPadCount(0);
        Frames(90);  // the swing is over
    }
}

}  // namespace
}  // namespace ab
