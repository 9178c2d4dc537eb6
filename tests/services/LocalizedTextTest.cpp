/*
 * Checks that a LocalizedText component replaces the text and font of the label on the same object
 * once the engine has run a frame. The component uses the shared Localization instance, which
 * keeps the font of the language it was built under. Each test therefore pins the language first,
 * then resets the instance, and only then creates labels.
 */
#include "services/LocalizedText.h"

#include <gtest/gtest.h>

#include "LanguageScope.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void TearDown() override { Localization::ResetInstance(); }

    // A label with its LocalizedText, after the first frame (when components start).
    Text& Label(std::string key, std::vector<std::string> tokens = {}) {
        GameObject* object = engine_.CreateObject("label");
        // A known starting text shows whether the component replaced it or left it alone.
        Text* label = object->AddComponent<Text>("authored");
        object->AddComponent<LocalizedText>(std::move(key), std::move(tokens));
        engine_.Step(1.0 / 60.0);
        return *label;
    }

    Engine engine_;
};

TEST_F(LocalizedTextTest, TranslatesTheKeyWithItsTokensAndSetsTheFont) {
    test::LanguageScope language("RU");
    Localization::ResetInstance();
    const Localization& table = Localization::Instance();
    // Blanks around a key are ignored, and the text token "7" gives the same result as the number
    // 7. An unknown key clears the label instead of keeping its old text.
    const struct {
        const char* key;
        std::vector<std::string> tokens;
        std::string expected;
    } cases[] = {
        {"play", {}, table.Translate("play")},
        {"  play\t", {}, table.Translate("play")},
        {"lvl_n", {"7"}, table.Translate("lvl_n", {7})},
        {"no_such_key", {}, ""},
    };
    for (const auto& c : cases) {
        const Text& label = Label(c.key, c.tokens);
        EXPECT_EQ(label.text, c.expected) << c.key;
        EXPECT_EQ(label.font, "Fonts/DEF") << c.key;
    }
    // Makes sure that a label left untouched could not have passed the rows for "play".
    EXPECT_NE(table.Translate("play"), "authored");
}

TEST_F(LocalizedTextTest, BlankKeyKeepsTheAuthoredTextButTakesTheFont) {
    test::LanguageScope language("TH");
    Localization::ResetInstance();
    for (const char* key : {"", "   ", " \t\n"}) {
        const Text& label = Label(key);
        EXPECT_EQ(label.text, "authored");
        EXPECT_EQ(label.font, "Fonts/TH");
    }
}

}  // namespace
}  // namespace ab
