/*
 * Animates one combat number through growth, then shrinking and fading, until it destroys itself.
 * Awake fixes its scale step and drift, a Set method gives it text and colour, and Update does the
 * rest.
 */
#include "battle_ui/FloatingCombatText.h"

#include <cmath>

#include "battle_ui/BattleUiLook.h"
#include "battle_ui/TextCase.h"
#include "platform/core/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

// Keeps the alpha, which Update uses as the fade's progress.
void SetRgb(Text& text, const Color& c) {
    text.color = Color{c.r, c.g, c.b, text.color.a};
}

}  // namespace

float FloatingCombatText::DriftShare(unsigned n) {
    // The golden-ratio sequence: any few numbers in a row lie well apart in [0, 1).
    constexpr double kGolden = 0.6180339887498949;
    // Takes the fractional part and maps it from [0, 1) to [-1, 1): n = 0, 1, 2, 3 give about -1,
    // 0.24, -0.53, 0.71.
    const double step = static_cast<double>(n) * kGolden;
    return static_cast<float>(2.0 * (step - std::floor(step)) - 1.0);
}

void FloatingCombatText::Awake() {
    // Shared by all numbers, so consecutive ones get consecutive drifts.
    static unsigned made = 0;
    scaleModifier = transform().localScale();
    drift = BattleUiLook::kNumberDrift * DriftShare(made++);
}

void FloatingCombatText::SetDamage(int value, bool isCritical, bool isSelfDamage) {
    Text* text = textMesh.get();
    if (!text) return;
    if (isSelfDamage) SetRgb(*text, BattleUiLook::kSelfDamageColor);
    if (isCritical) {
        // Scales the current values (0.5 s to 0.75 s, font 44 to 66), so a second critical call on
        // the same number would compound.
        disappear *= kCriticalFactor;
        text->fontSize *= kCriticalFactor;
        text->text = TextFormat::F("{0}!", value);
    } else {
        text->text = TextFormat::F("{0}", value);
    }
}

void FloatingCombatText::SetHeal(int value) {
    Text* text = textMesh.get();
    if (!text) return;
    SetRgb(*text, BattleUiLook::kHealColor);
    text->text = TextFormat::F("+{0}", value);
}

void FloatingCombatText::SetMiss(bool isSelfDamage) {
    Text* text = textMesh.get();
    if (!text) return;
    SetRgb(*text, isSelfDamage ? BattleUiLook::kEvadedColor : BattleUiLook::kMissedColor);
    text->text = TextCase::Upper(Localization::Instance().Translate("miss"));
}

void FloatingCombatText::Update() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    t.SetPosition(t.position() + Vec3{0, speed * dt, 0} + t.right() * (drift * dt));
    disappear -= dt;
    const Vec3 step = scaleModifier * speed * dt;
    if (disappear > 0) {
        t.SetLocalScale(t.localScale() + step);
        return;
    }
    t.SetLocalScale(glm::max(t.localScale() - step, Vec3{0}));
    Text* text = textMesh.get();
    // Without a text the alpha counts as 0, so the object goes at once instead of lingering
    // unseen.
    const float alpha = (text ? text->color.a : 0.f) - dt;
    if (text) text->color.a = alpha;
    if (alpha < 0) engine().Destroy(&gameObject());
}

}  // namespace ab
