#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class PlayerInfo;
class Text;

// One line of the kill feed: the killer's name, a skull, the victim's name, each name in its
// combatant's colour. It stays `disappear` seconds (2), then fades its texts and skull out over
// one second and removes itself.
class SummaryRow : public Component {
public:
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
