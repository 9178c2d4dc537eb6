/*
 * Turns the combatants' labels and the HUD panels into boxes in one coordinate space, lets
 * LabelStacking solve them, and writes the results back to the widgets. Gather rebuilds labels_,
 * owners_ and hud_ each drawn frame, so the raw owner pointers are not carried over to the next
 * one. The solver reorders labels_, which is why each label finds its owner through its id rather
 * than its position. The lift is eased over several frames, while alpha takes effect at once.
 */
#include "battle_ui/NameLabelLayout.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/BattleUiLook.h"
#include "battle_ui/PlayerBarsIndicator.h"
#include "battle_ui/PlayerTextIndicator.h"
#include "battle_ui/PlayerUi.h"
#include "combat/PlayerInfo.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

using L = BattleUiLook;
constexpr const char* kCanvasTag = "WorldSpaceCanvas";
constexpr const char* kTags[] = {"Player", "Bot"};
// A name's width on screen, estimated from its letters (the bots' names are short Latin
// words; a wide script only makes the box larger than drawn, which errs on the readable side).
constexpr float kGlyphWidth = 0.6f * L::kNickSize;
// The highest point the marker reaches: its centre offset, half its height and the full bob, so
// the box does not change as it moves.
constexpr float kMarkerTop = L::kMarkerOffset + L::kMarkerSize.y * 0.5f + L::kMarkerBob;

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so a two-byte accented
// letter counts once.
float CodePoints(const std::string& s) {
    int n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<float>(n);
}

// The box is as wide as the wider of bar and name, centred on the anchor. It runs from the bar's
// lower edge up to the name's top, or for the user up to the marker's top.
LabelStacking::Box BoxOf(const PlayerTextIndicator& texts, bool user) {
    const Text* nick = texts.nick.get();
    const float half =
        std::max(L::kBarSize.x, nick ? CodePoints(nick->text) * kGlyphWidth : 0.f) * 0.5f;
    const float top = user ? kMarkerTop : L::kNickOffset + L::kNickSize * 0.65f;
    return {-half, half, -L::kBarSize.y * 0.5f, top};
}

void Fade(Text* t, float alpha) {
    if (!t) return;
    t->SetTint(Color{1, 1, 1, alpha});
    // Scaled from the look's constant and not from the current value, which would fade further
    // with each frame.
    if (t->outlineWidth > 0.f) t->outlineColor.a = L::kOutline.a * alpha;
}

void SetLift(Component* indicator, float lift, float step) {
    if (!indicator) return;
    auto* rt = indicator->GetComponent<RectTransform>();
    if (!rt) return;
    float& y = rt->anchoredPosition.y;
    // Moves at most one step and lands exactly on the target. At 60 frames a second a step is 10
    // units, so a lift from 0 to 50 takes five frames and does not overshoot.
    y = std::abs(lift - y) <= step ? lift : y + std::copysign(step, lift - y);
}

}  // namespace

void NameLabelLayout::Start() {
    labels_.reserve(kMaxLabels);
    owners_.reserve(kMaxLabels);
    canvas_ = engine().FindWithTag(kCanvasTag)
                  ? engine().FindWithTag(kCanvasTag)->GetComponent<Canvas>()
                  : nullptr;
    if (GameObject* top = engine().Find("TopHud"))
        for (Transform* child : top->transform().children())
            if (child->gameObject().GetComponent<Image>())
                panels.emplace_back(child->gameObject().GetComponent<RectTransform>());
    // A feed assigned before Start is kept; the lookup is a fallback.
    if (!feed)
        if (GameObject* f = engine().Find("BattleHud/KillFeed")) feed = &f->transform();
    // Leaves room for at least 16 feed rows beside the panels. Gather skips boxes beyond the
    // capacity, so the vector does not reallocate during play.
    hud_.reserve(panels.size() + 16);
}

void NameLabelLayout::Gather() {
    labels_.clear();
    owners_.clear();
    const Camera* cam = Camera::Main(engine());
    const Canvas* c = canvas_.get();
    if (!cam || !c) return;
    const Vec2 size = c->canvasSize();
    ceiling_ = size.y;
    for (const char* tag : kTags)
        engine().ForEachWithTag(tag, [&](GameObject& o) {
            // Checked against the shared list, so the cap holds for both tags together.
            if (labels_.size() >= kMaxLabels) return false;
            PlayerUi* ui = o.GetComponent<PlayerUi>();
            const PlayerTextIndicator* texts = ui ? ui->textIndicator.get() : nullptr;
            if (!ui || !ui->enabled() || !texts || !texts->gameObject().activeInHierarchy())
                return true;
            const Transform* anchor = ui->target.get();
            const Vec3 vp =
                cam->WorldToViewportPoint((anchor ? *anchor : ui->transform()).position());
            // A point behind the camera would still project to a viewport position, mirrored, so
            // it is dropped here.
            if (vp.z <= 0.f) return true;
            LabelStacking::Label l;
            l.user = ui->info && ui->info->tag == kTags[0];
            l.x = vp.x * size.x, l.y = vp.y * size.y, l.depth = vp.z;
            l.box = BoxOf(*texts, l.user);
            // Taken before the push, so it is the index this owner is about to get; both lists
            // must grow together.
            l.id = static_cast<int>(owners_.size());
            owners_.push_back(ui);
            labels_.push_back(l);
            return true;
        });

    // The panels, from window points (y down) to canvas units (y up).
    hud_.clear();
    // With scale 2 and a screen 1080 high, a panel from y 20 to 100 becomes bottom (1080 - 100) /
    // 2 = 490 and top (1080 - 20) / 2 = 530.
    const float k = c->scaleFactor(), h = c->screenSize().y;
    const auto add = [&](const RectTransform* rt) {
        if (!rt || !rt->gameObject().activeInHierarchy()) return;
        if (const std::optional<UiRect> r = rt->ScreenRect(); r && hud_.size() < hud_.capacity())
            hud_.push_back({r->min.x / k, r->max.x / k, (h - r->max.y) / k, (h - r->min.y) / k});
    };
    for (const Ref<RectTransform>& p : panels)
        add(p.get());
    if (const Transform* f = feed.get())
        for (const Transform* row : f->children())
            add(row->gameObject().GetComponent<RectTransform>());
}

void NameLabelLayout::LateUpdate() {
    if (!engine().sceneDrawn()) return;
    Gather();
    LabelStacking::Solve(labels_, hud_, ceiling_);
    const float step = kLiftSpeed * Time::deltaTime();
    for (const LabelStacking::Label& l : labels_)
        Apply(*owners_[static_cast<size_t>(l.id)], l, step);
}

// Name and bars are separate objects, so both get the same lift and step to move together. A
// crowded label's health number goes fully transparent while the name and bar keep the label's
// alpha.
void NameLabelLayout::Apply(PlayerUi& ui, const LabelStacking::Label& label, float step) const {
    PlayerTextIndicator* texts = ui.textIndicator.get();
    PlayerBarsIndicator* bars = ui.barsIndicator.get();
    SetLift(texts, label.lift, step);
    SetLift(bars, label.lift, step);
    if (texts) {
        Fade(texts->nick.get(), label.alpha);
        Fade(texts->currentHealth.get(), label.crowded ? 0.f : label.alpha);
    }
    if (bars) {
        if (Image* back = bars->GetComponent<Image>()) back->SetTint(Color{1, 1, 1, label.alpha});
        if (Image* fill = bars->health.get()) fill->SetTint(Color{1, 1, 1, label.alpha});
    }
}

}  // namespace ab
