/*
 * Edits an InputField through simulated taps, keys and typed text, and checks its content, its
 * callbacks and what the rest of the game hears meanwhile. A tap on the field focuses it, typed
 * text then goes in after filtering and the length limit, and Enter, Escape, a tap elsewhere or
 * hiding the field ends the edit. The fixture records the end texts and counts the changes, so a
 * test can tell a missing notice from a repeated one.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

struct InputFieldTest : ::testing::Test, test::UiFixture {
    InputFieldTest() {
        GameObject* o = Widget("nick", {0.5f, 0.5f}, {0, 0}, {400, 80});  // (760,500)-(1160,580)
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        // The label is a child of the field and shows its text, which the first test reads back.
        field->textComponent =
            Widget("label", {0.5f, 0.5f}, {0, 0}, {380, 60}, o)->AddComponent<Text>();
        field->onEndEdit = [this](const std::string& s) { ended.push_back(s); };
        field->onValueChanged = [this](const std::string&) { ++changes; };
    }
    ~InputFieldTest() override {
        // The engine outlives this fixture's members; hiding the field at shutdown ends an edit.
        field->onEndEdit = nullptr;
        field->onValueChanged = nullptr;
    }
    // The whole string arrives in one frame, so the field reports it as one change however long it
    // is.
    void Type(const std::string& s) {
        input.state().AddText(s);
        Step();
    }
    // TapKey sends a key press and Type sends characters; the field takes Backspace and Enter from
    // the first and letters from the second.
    void Key(ab::Key k) {
        input.state().TapKey(k);
        Step();
    }
    InputField* field;
    std::vector<std::string> ended;
    int changes = 0;
};

TEST_F(InputFieldTest, TapTypeAndEnterEndsTheEditWithTheText) {
    field->SetTextWithoutNotify("Player#1");
    Type("x");
    EXPECT_EQ(field->text(), "Player#1") << "typing reaches only a focused field";
    Tap({960, 540});
    ASSERT_TRUE(field->isFocused());
    Key(Key::Backspace);
    Type("42");
    EXPECT_EQ(field->text(), "Player#42");
    // One change for the Backspace, which leaves "Player#", and one for "42". Setting the starting
    // text was silent, and the ignored x changed nothing.
    EXPECT_EQ(changes, 2);
    Key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Player#42"}));
    EXPECT_EQ(field->textComponent->text, "Player#42");
}

// Two Thai letters and one Chinese make three of the four allowed, so "ab" is cut to a instead of
// being refused as a whole.
TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    Tap({960, 540});
    Type("\xE0\xB8\x81\xE0\xB8\x82");  // two Thai letters, six bytes
    Type("\xE4\xB8\xAD");              // one Chinese character
    Type("ab");                        // only one more fits
    EXPECT_EQ(field->text(),
              "\xE0\xB8\x81\xE0\xB8\x82\xE4\xB8\xAD"
              "a");
    Key(Key::Backspace);
    // The second Backspace takes away the three bytes of the Chinese character at once. Removing
    // single bytes would leave broken UTF-8.
    Key(Key::Backspace);
    EXPECT_EQ(field->text(), "\xE0\xB8\x81\xE0\xB8\x82") << "backspace removes whole characters";
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcd") << "text set by code is cut to the limit too";
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenUtf8AreNotAccepted) {
    Tap({960, 540});
    // The \xC3 starts a two-byte character, but the d after it cannot continue it: the stray byte
    // is dropped and the d kept. The pieces are joined with + because a d right after \xC3 would
    // be read as a hex digit. \xED\xA0\x80 encodes a surrogate, which UTF-8 does not allow.
    Type(std::string("a\tb\nc\x7F") + "\xC3" + "d" + "\xFF" + "\xED\xA0\x80" + "e");
    EXPECT_EQ(field->text(), "abcde");
}

TEST_F(InputFieldTest, TappingElsewhereOrHidingTheFieldEndsTheEdit) {
    Tap({960, 540});
    Type("Kor");
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Kor"}));

    Tap({960, 540});
    field->gameObject().SetActive(false);
    Step();
    // Hiding the field reports the end of the edit like a tap elsewhere does, and leaves no
    // focused field behind.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ui.focusedField(), nullptr);
}

TEST_F(InputFieldTest, WhileEditingKeysTypeAndDoNotActAsGameControls) {
    Tap({960, 540});
    // The held W, the Escape and the typed w all fall into one frame. The letter must still reach
    // the field, while neither key may reach the game.
    input.state().SetKey(Key::W, true);
    input.state().TapKey(Key::Escape);
    input.state().AddText("w");
    Step();
    EXPECT_EQ(input.controls().move, Vec2(0));
    EXPECT_FALSE(input.controls().back) << "Escape ends the edit, it does not open a menu";
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "w");
    // W was never released, so it counts as movement as soon as no field is being edited.
    Step();
    EXPECT_EQ(input.controls().move, Vec2(0, 1)) << "after the edit the held key moves again";
}

TEST_F(InputFieldTest, TheKeyThatEndsAnEditPressesNoFocusedButton) {
    // A panel the keyboard drives, its focus shown on a button away from the field.
    GameObject* panel = Widget("panel", {0.5f, 0.f}, {0, 100}, {400, 100});
    auto* group = panel->AddComponent<FocusGroup>();
    int pressed = 0, cancelled = 0;
    Widget("ok", {0.5f, 0.5f}, {0, 0}, {200, 80}, panel)->AddComponent<Button>([&] { ++pressed; });
    group->onCancel = [&] { ++cancelled; };
    Key(Key::Tab);
    ASSERT_TRUE(group->showsFocus());
    // Enter would press the button and Escape would cancel the group, so both could do a second
    // thing in the frame that ends the edit.
    for (const ab::Key k : {Key::Enter, Key::Escape}) {
        Tap({960, 540});
        ASSERT_TRUE(field->isFocused());
        Key(k);
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(pressed, 0) << "the key only ended the edit";
        EXPECT_EQ(cancelled, 0);
        EXPECT_FALSE(input.controls().back);
    }
    Key(Key::Enter);
    EXPECT_EQ(pressed, 1) << "the next Enter presses the button";
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
    field->interactable = false;
    Tap({960, 540});
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace ab
