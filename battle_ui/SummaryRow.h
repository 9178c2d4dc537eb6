#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class PlayerInfo;
class Text;

// One line of the kill feed: the killer's name, a skull, the victim's name, each name in its
// combatant's colour. It stays `disappear` seconds (2), then fades its texts and skull out over
// one second and removes itself. Each name keeps its colour and gets the outline that stands
// out from it: dark around bright colours, light around dark ones (red, purple, brown), so
// every name reads on the row's dark backing.
class SummaryRow : public Component {
public:
    // The outline for a name drawn in `c` (BattleUiLook::kOutline or kLightOutline).
    static Color OutlineFor(const Color& c);

    Ref<Text> whoText;
    Ref<Text> whomText;
    Ref<Image> skullImg;
    float disappear = 2.f;  // seconds left before the fade
    float alpha = 1.f;      // 0..1

    void SetData(const PlayerInfo& who, const PlayerInfo& whom);

    void Update() override;

private:
    void ApplyAlpha();
};

}  // namespace ab
