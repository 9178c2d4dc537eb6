#include "battle_ui/BattleHudBuilder.h"

#include <string>

#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/BattleUiTemplates.h"
#include "battle_ui/CameraController.h"
#include "battle_ui/HideWalls.h"
#include "battle_ui/KillFeedListener.h"
#include "battle_ui/NameLabelLayout.h"
#include "battle_ui/NpcUi.h"
#include "battle_ui/PortalGuide.h"
#include "battle_ui/StageIndicator.h"
#include "battle_ui/Summary.h"
#include "battle_ui/TransparentWall.h"
#include "battle_ui/UiKit.h"
#include "battle_ui/ZoneCompletedController.h"
#include "combat/PlayerController.h"
#include "league/Portal.h"
#include "league/Vendor.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleUiLook;
constexpr int kStageFlags = 3;  // arenas per zone

Summary* BuildFeed(Engine& e, Transform* root) {
    GameObject* o = UiKit::Widget(e, root, "KillFeed", Vec2{1, 1}, -L::kFeedMargin,
                                  Vec2{L::kFeedRowSize.x, 400});
    // The pivot is put in the same corner as the anchor, so the margin is measured from the feed's
    // top right corner to the canvas's.
    o->GetComponent<RectTransform>()->pivot = Vec2{1, 1};
    auto* feed = o->AddComponent<Summary>();
    feed->rowTemplate = BattleUiTemplates::FeedRow();
    // Distance from one row's top to the next one's: the row's height plus the gap.
    feed->rowSpacing = L::kFeedRowSize.y + L::kFeedRowGap;
    return feed;
}

StageIndicator* BuildStageFlags(Engine& e, Transform* root) {
    GameObject* panel =
        UiKit::Widget(e, root, "StageIndicator", Vec2{0.5f, 0.2f}, Vec2{0}, Vec2{520, 260});
    UiKit::Picture(panel, L::kPanelShade);
    GameObject* title =
        UiKit::Widget(e, &panel->transform(), "Title", Vec2{0.5f, 1}, Vec2{0, -55}, Vec2{500, 80});
    UiKit::Label(title, Localization::Instance().Translate("stage_cleared"), L::kNoticeSize,
                 L::kLabelColor);
    auto* indicator = panel->AddComponent<StageIndicator>();
    for (int i = 0; i < kStageFlags; ++i) {
        // Subtracting 1, the middle index of three flags, centres the row: the offsets are minus
        // one step, 0 and plus one step, a step being the flag's width plus 30. A different
        // kStageFlags needs a different middle index.
        const float x = (static_cast<float>(i) - 1.f) * (L::kFlagSize.x + 30.f);
        GameObject* slot = UiKit::Widget(e, &panel->transform(), "Slot" + std::to_string(i + 1),
                                         Vec2{0.5f, 0.4f}, Vec2{x, 0}, L::kFlagSize);
        UiKit::Picture(slot, Color{1, 1, 1, 0.15f}, std::string(BattleUiSprites::kFlag));
        // The flag is a child laid over its faint slot, and only the flag goes into the
        // indicator's list. The slot stays behind as the mark of a place still to be filled.
        GameObject* flag = UiKit::Fill(e, &slot->transform(), "Flag");
        UiKit::Picture(flag, L::kFlagOn, std::string(BattleUiSprites::kFlag));
        indicator->flags.emplace_back(flag);
    }
    panel->SetActive(false);
    return indicator;
}

ZoneCompletedController* BuildZoneNotice(Engine& e, Transform* root) {
    GameObject* panel =
        UiKit::Widget(e, root, "ZoneCompleted", Vec2{0.5f}, Vec2{0}, Vec2{1100, 300});
    UiKit::Picture(panel, L::kPanelShade);
    auto* notice = panel->AddComponent<ZoneCompletedController>();
    GameObject* title = UiKit::Widget(e, &panel->transform(), "Congratulation", Vec2{0.5f},
                                      Vec2{0, 60}, Vec2{1060, 90});
    notice->congratulation =
        UiKit::Label(title, Localization::Instance().Translate("congratulations"), L::kTitleSize,
                     L::kLabelColor);
    GameObject* text =
        UiKit::Widget(e, &panel->transform(), "Notice", Vec2{0.5f}, Vec2{0, -50}, Vec2{1060, 70});
    notice->notice = UiKit::Label(text, {}, L::kNoticeSize, L::kLabelColor);
    panel->SetActive(false);
    return notice;
}

}  // namespace

BattleHudBuilder::Hud BattleHudBuilder::BuildScreen(Engine& e, bool killFeedListener) {
    Engine::BuildScope scope(e);
    if (UiSystem* ui = e.Service<UiSystem>()) BattleUiSprites::RegisterAll(ui->sprites());
    Hud hud;
    hud.canvas = e.CreateObject("BattleHud");
    hud.canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    Transform* root = SafeAreaController::Panel(e, &hud.canvas->transform());
    hud.summary = BuildFeed(e, root);
    hud.stageIndicator = BuildStageFlags(e, root);
    hud.zoneCompleted = BuildZoneNotice(e, root);

    hud.controller = e.CreateObject(KillFeedListener::kTag);
    hud.controller->SetTag(KillFeedListener::kTag);
    if (killFeedListener) {
        hud.flow = hud.controller->AddComponent<KillFeedListener>();
        hud.flow->summary = hud.summary;
    }
    return hud;
}

BattleHudBuilder::Hud BattleHudBuilder::Build(Engine& e, const SceneParts& parts) {
    Engine::BuildScope scope(e);
    Hud hud = BuildScreen(e, parts.killFeedListener);
    CameraController* follow =
        parts.camera ? AttachCamera(*parts.camera, parts.controller) : nullptr;
    if (parts.walls) AttachSeeThrough(*parts.walls);
    if (parts.obstacles) AttachSeeThrough(*parts.obstacles);
    if (parts.island) {
        AttachVendorLabels(*parts.island);
        hud.portalGuide = AttachPortalGuide(*parts.island, follow);
    }
    // Made after the combatants, so it lays their names out once they have followed them.
    e.CreateObject("NameLabels")->AddComponent<NameLabelLayout>();
    return hud;
}

CameraController* BattleHudBuilder::AttachCamera(Camera& camera, PlayerController* controller) {
    GameObject& o = camera.gameObject();
    auto* follow = o.GetComponent<CameraController>();  // a headless run may have put one there
    if (!follow) follow = o.AddComponent<CameraController>();
    // A null controller leaves the one already set on an existing component in place.
    if (controller) follow->playerController = controller;
    if (!o.GetComponent<HideWalls>()) o.AddComponent<HideWalls>();
    return follow;
}

int BattleHudBuilder::AttachSeeThrough(Transform& group) {
    int count = 0;
    for (Transform* child : group.children()) {
        // Only direct children are visited. Those already fitted are neither changed nor counted,
        // so a second call on an unchanged group returns 0.
        if (child->gameObject().GetComponent<TransparentWall>()) continue;
        child->gameObject().AddComponent<TransparentWall>();
        ++count;
    }
    return count;
}

PortalGuide* BattleHudBuilder::AttachPortalGuide(GameObject& root, CameraController* camera) {
    const std::vector<Portal*> portals = root.GetComponentsInChildren<Portal>(true);
    if (portals.empty()) return nullptr;
    auto* guide = portals.front()->gameObject().AddComponent<PortalGuide>();
    guide->camera = camera;
    return guide;
}

int BattleHudBuilder::AttachVendorLabels(GameObject& root) {
    // One template is fetched here and shared by all the labels. There is no check for labels
    // already present, so this is meant to run once per island.
    const auto label = BattleUiTemplates::NpcLabel();
    int count = 0;
    for (Vendor* vendor : root.GetComponentsInChildren<Vendor>(true)) {
        GameObject& o = vendor->gameObject();
        // As a child of the vendor, the anchor moves with it, and the label's height is an offset
        // from the vendor's own origin.
        GameObject* anchor = o.engine().CreateObject("LabelAnchor", &o.transform());
        anchor->transform().SetLocalPosition(Vec3{0, L::kVendorLabelHeight, 0});
        auto* ui = o.AddComponent<NpcUi>();
        // Every type other than Perk gets the heal vendor's name, so a new vendor type needs its
        // own case here.
        ui->npcNameKey = vendor->type == VendorType::Perk ? "vendor_perk" : "vendor_heal";
        ui->labelTemplate = label;
        ui->target = &anchor->transform();
        ++count;
    }
    return count;
}

}  // namespace ab
