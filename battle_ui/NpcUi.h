#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class NpcIndicator;

// The name label over a character who does not fight (each island vendor): made under the
// world-space canvas's text row when created, translated from `npcNameKey` when it starts
// ("vendor_perk", "vendor_heal"), and kept at `target` facing the camera after movement. The
// label shows only while this component is active, and goes with its object.
class NpcUi : public Component {
public:
    static constexpr int kTextsRow = 1;

    // ---- scene data ----------------------------------------------------------------------
    std::string npcNameKey;
    std::shared_ptr<const Template> labelTemplate;  // an NpcIndicator object
    Ref<Transform> target;                          // the anchor above the head

    // ---- set by code ---------------------------------------------------------------------
    Ref<Transform> cam;
    Ref<GameObject> canvas;
    Ref<NpcIndicator> textIndicator;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLabel(bool show);
};

}  // namespace ab
