#include "battle_ui/SummaryRow.h"

#include <limits>

#include "combat/PlayerInfo.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

void Name(Text* text, const PlayerInfo& info) {
    if (!text) return;
    text->text = info.nick;
    text->color = info.color;
}

}  // namespace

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
    if (alpha < std::numeric_limits<float>::min()) engine().Destroy(&gameObject());
}

void SummaryRow::ApplyAlpha() {
    for (Text* text : {whoText.get(), whomText.get()})
        if (text) text->color.a = alpha;
    if (Image* skull = skullImg.get()) skull->color = Color{1, 1, 1, alpha};
}

}  // namespace ab
