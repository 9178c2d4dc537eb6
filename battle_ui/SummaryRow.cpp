/*
 * Fills a kill feed row and then ages it: SetData writes both names with outlines picked by
 * brightness, Update runs `disappear` down and after that lowers `alpha`, and ApplyAlpha carries
 * that value to the graphics until the row destroys itself.
 */
#include "battle_ui/SummaryRow.h"

#include <cmath>
#include <limits>

#include "battle_ui/BattleUiLook.h"
#include "combat/PlayerInfo.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// A colour channel 0..1 as light: the sRGB curve undone.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : Mathf::Pow((c + 0.055f) / 1.055f, 2.4f);
}

void Name(Text* text, const PlayerInfo& info) {
    if (!text) return;
    text->text = info.nick;
    text->color = info.color;
    text->outlineColor = SummaryRow::OutlineFor(info.color);
}

}  // namespace

Color SummaryRow::OutlineFor(const Color& c) {
    const float luminance = 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
    // Green weighs most: pure yellow comes to 0.9278, pure red only to 0.2126. A colour exactly at
    // the limit gets kOutline.
    return luminance < BattleUiLook::kDarkNameLuminance ? BattleUiLook::kLightOutline
                                                        : BattleUiLook::kOutline;
}

void SummaryRow::SetData(const PlayerInfo& who, const PlayerInfo& whom) {
    Name(whoText.get(), who);
    Name(whomText.get(), whom);
}

void SummaryRow::Update() {
    const float dt = Time::deltaTime();
    disappear -= dt;
    if (disappear >= 0) return;
    alpha = Mathf::Clamp01(alpha - dt);
    ApplyAlpha();
    // Clamp01 ends on exactly 0, so this holds on the frame the fade finishes, once the 0 has been
    // applied.
    if (alpha < std::numeric_limits<float>::min()) engine().Destroy(&gameObject());
}

void SummaryRow::ApplyAlpha() {
    for (Text* text : {whoText.get(), whomText.get()})
        if (text) text->color.a = alpha;
    if (Image* skull = skullImg.get()) skull->color = Color{1, 1, 1, alpha};
}

}  // namespace ab
