/*
 * Checks the numbers that float up from a blow, a heal or a miss. One table-driven test looks at
 * text, colour, size and growing time straight after the number is set, with no frame run. The
 * flight tests step the engine frame by frame and record when a number stops growing, starts to
 * fade and disappears, and a last test releases several at one point to see them spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BattleUiFixture.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/BattleUiTemplates.h"
#include "battle_ui/FloatingCombatText.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

class FloatingCombatTextTest : public test::BattleUiTest {
protected:
    // Makes a number from the game's own template under the fixture's canvas. The object belongs
    // to the engine and removes itself after its flight, so code that runs frames has to hold it
    // through a Ref.
    FloatingCombatText* Make() {
        GameObject* o = BattleUiTemplates::FloatingNumber()->Instantiate(
            engine, &canvas->transform(), Vec3{2, 2, 1});
        return o->GetComponent<FloatingCombatText>();
    }
};

// One row of the table. For a miss the value is not used, and for a heal neither critical nor self
// is passed on.
struct NumberCase {
    const char* name;
    enum { Damage, Heal, Miss } kind;
    int value;
    bool critical;
    // True when the number concerns the user: a hit the user takes is red instead of the usual
    // number colour, and an evaded blow is white instead of yellow.
    bool self;
    const char* language;
    std::string text;
    Color color;
    // A factor on the standard font size: 1.5 for a critical, 1 for the other kinds.
    float sizeFactor;
    float growSeconds;
};

TEST_F(FloatingCombatTextTest, ShowsEachKindOfNumberInItsColourSizeAndText) {
    using L = BattleUiLook;
    const NumberCase cases[] = {
        {"a hit on a bot", NumberCase::Damage, 57, false, false, "EN", "57", L::kNumberColor, 1,
         0.5f},
        {"a critical on a bot", NumberCase::Damage, 120, true, false, "EN", "120!", L::kNumberColor,
         1.5f, 0.75f},
        {"a critical on the user", NumberCase::Damage, 120, true, true, "EN", "120!",
         Color{1, 0, 0, 1}, 1.5f, 0.75f},
        {"a hit on the user", NumberCase::Damage, 40, false, true, "EN", "40", Color{1, 0, 0, 1}, 1,
         0.5f},
        {"a heal", NumberCase::Heal, 30, false, true, "EN", "+30", Color{0, 1, 0, 1}, 1, 0.5f},
        {"the user's blow missed", NumberCase::Miss, 0, false, false, "EN", "MISS",
         Color{1, 235.f / 255, 4.f / 255, 1}, 1, 0.5f},
        {"the user evaded", NumberCase::Miss, 0, false, true, "EN", "MISS", Color{1, 1, 1, 1}, 1,
         0.5f},
        {"a miss in Russian", NumberCase::Miss, 0, false, false, "RU", "ПРОМАХ",
         Color{1, 235.f / 255, 4.f / 255, 1}, 1, 0.5f},
        {"a miss in French", NumberCase::Miss, 0, false, true, "FR", "RATÉ", Color{1, 1, 1, 1}, 1,
         0.5f},
    };
    for (const NumberCase& c : cases) {
        // Set before the number is filled in, since a miss takes its word from the current
        // language. The scope ends with the row, so one row's language does not reach the next.
        test::LanguageScope lang(c.language);
        FloatingCombatText* number = Make();
        switch (c.kind) {
            case NumberCase::Damage:
                number->SetDamage(c.value, c.critical, c.self);
                break;
            case NumberCase::Heal:
                number->SetHeal(c.value);
                break;
            case NumberCase::Miss:
                number->SetMiss(c.self);
                break;
        }
        const Text& text = *number->textMesh;
        EXPECT_EQ(text.text, c.text) << c.name;
        EXPECT_EQ(text.color, c.color) << c.name;
        EXPECT_FLOAT_EQ(text.fontSize, L::kNumberSize * c.sizeFactor) << c.name;
        EXPECT_FLOAT_EQ(number->disappear, c.growSeconds) << c.name;
    }
}

// Samples a number frame by frame until it is gone.
struct Flight {
    float growEnd = 0;     // last frame it was growing
    // Stays -1 if the number does not fade, which then fails the checks on time; gone works the
    // same way.
    float fadeStart = -1;  // first frame its alpha fell
    float gone = -1;
    float maxScale = 0, minScale = 1e9f;
    float risen = 0;
};

class FloatingFlightTest : public FloatingCombatTextTest {
protected:
    Flight Fly(bool critical) {
        FloatingCombatText* number = Make();
        number->SetDamage(80, critical, false);
        // Tests as false once the object has been destroyed, so the loop can notice the end
        // without touching a dead pointer.
        Ref<FloatingCombatText> alive(number);
        const float startY = number->transform().position().y;
        Flight f;
        float previous = 1;
        // The limit of 240 frames is 4 s, well beyond the longest expected life of 1.75 s, so a
        // number that does not disappear ends the loop with gone still at -1.
        for (int frame = 1; frame <= 240 && alive; ++frame) {
            const float scale = alive->transform().localScale().x;
            engine.Step(test::kFrame);
            const float t = static_cast<float>(frame * test::kFrame);
            // Tested again right after the step, because that step may have destroyed the number
            // and the lines below read from it.
            if (!alive) {
                f.gone = t;
                break;
            }
            const float now = alive->transform().localScale().x;
            if (now > scale) f.growEnd = t;
            f.maxScale = std::max(f.maxScale, now);
            f.minScale = std::min(f.minScale, now);
            const float a = alive->textMesh->color.a;
            // Only the first fall in alpha is kept; later frames fade further but do not move the
            // start.
            if (a < previous && f.fadeStart < 0) f.fadeStart = t;
            previous = a;
            f.risen = alive->transform().position().y - startY;
        }
        return f;
    }
};

TEST_F(FloatingFlightTest, ANormalNumberRisesGrowingForHalfASecondThenFadesForAboutOne) {
    const Flight f = Fly(false);
    // The tolerance of 0.02 s is a little more than one frame (0.0167 s), the finest step the
    // sampling can see.
    EXPECT_NEAR(f.growEnd, 0.5f, 0.02f);
    EXPECT_NEAR(f.fadeStart, 0.5f, 0.02f);
    EXPECT_NEAR(f.gone, 1.5f, 0.04f);
    EXPECT_NEAR(f.maxScale, 2.f, 0.05f);  // grew by its own scale × speed × 0.5 s
    EXPECT_GE(f.minScale, 0.f);           // shrinking never mirrors it
    // The rise goes on through the fade at 2 units a second, so 1.5 s of life gives 3 units.
    EXPECT_NEAR(f.risen, 2.f * 1.5f, 0.1f);
}

TEST_F(FloatingFlightTest, ACriticalNumberGrowsForThreeQuartersOfASecondToALargerSize) {
    const Flight f = Fly(true);
    EXPECT_NEAR(f.growEnd, 0.75f, 0.02f);
    // The growth rate is that of a normal number, only for longer: 1 + 2 × 0.5 = 2 there and 1 + 2
    // × 0.75 = 2.5 here. The fade still takes about 1 s, so the end moves to 1.75 s.
    EXPECT_NEAR(f.maxScale, 2.5f, 0.05f);
    EXPECT_NEAR(f.gone, 1.75f, 0.04f);
}

// Blows landing together: each number drifts sideways at a rate of its own (along the screen's
// horizontal, which it took from the camera), so after a moment no two cover each other; their
// rise is the same.
TEST_F(FloatingFlightTest, NumbersLandingTogetherFanOutInsteadOfCoveringEachOther) {
    std::vector<Ref<FloatingCombatText>> numbers;
    for (int i = 0; i < 5; ++i) {
        FloatingCombatText* n = Make();
        n->SetDamage(40 + i, false, false);
        // The small margin allows for float rounding at the very edge of the range.
        EXPECT_LE(std::abs(n->drift), BattleUiLook::kNumberDrift + 1e-4f);
        numbers.emplace_back(n);
    }
    const float startY = numbers[0]->transform().position().y;
    // Half a second is the end of the growth, when the numbers are at their largest and still
    // opaque, so covering each other would matter most.
    Run(0.5);
    std::vector<float> xs;
    for (const auto& n : numbers) {
        ASSERT_TRUE(n);
        EXPECT_NEAR(n->transform().position().y - startY, 1.f, 0.05f) << "the same rise";
        xs.push_back(n->transform().position().x);
    }
    // Sorted by place, because the order in which the numbers were made says nothing about where
    // they drift. World x serves as the screen's horizontal here, as the fixture's camera looks
    // along z without turning sideways.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i] - xs[i - 1], 0.08f) << "apart after half a second";
    // Stronger than the neighbour check, which alone would allow a spread of just over 4 × 0.08 =
    // 0.32.
    EXPECT_GT(xs.back() - xs.front(), 0.8f) << "spread over more than a number's width";
}

}  // namespace
}  // namespace ab
