/*
 * Composes the HUD's shared widgets from the WidgetKit builders, mostly by layering children that
 * stretch with their parent. Children added later draw over earlier ones, so the order of the
 * calls decides what covers what. Each builder returns the part a caller goes on to change, except
 * Outline, which returns nothing.
 */
#include "battle_ui/UiKit.h"

#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/TextShadow.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {

Text* UiKit::ShadowedLabel(Engine& engine, GameObject* object, std::string text, float size,
                           const Color& color, TextAnchor alignment) {
    GameObject* back = Fill(engine, &object->transform(), "Shadow");
    back->GetComponent<RectTransform>()->anchoredPosition =
        Vec2{BattleFlowLook::kShadowOffset, -BattleFlowLook::kShadowOffset};
    // Takes a copy of `text`, so it has to come before the front label, which moves the string
    // away.
    Text* shadow = Label(back, text, size, BattleFlowLook::kTextShadow, alignment);
    // A sibling after the shadow, so it is drawn over it.
    Text* front =
        Label(Fill(engine, &object->transform(), "Text"), std::move(text), size, color, alignment);
    // Sits on the shadow's object, not the front's, so hiding the front text leaves it running to
    // hide the shadow too.
    auto* follow = back->AddComponent<TextShadow>();
    follow->source = front;
    follow->shadow = shadow;
    return front;
}

void UiKit::Outline(Engine& engine, GameObject* object, const Color& color, float thickness) {
    struct Strip {
        const char* name;
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    const float t = thickness;
    // Top and bottom run the full width, and the sides stop `t` short of both ends, so no corner
    // is painted twice, which would show with a translucent colour. On a 200 by 100 widget with t
    // = 4 the sides are 4 by 92.
    const Strip strips[] = {{"Top", {0, 1}, {1, 1}, {0, -t}, {0, 0}},
                            {"Bottom", {0, 0}, {1, 0}, {0, 0}, {0, t}},
                            {"Left", {0, 0}, {0, 1}, {0, t}, {t, -t}},
                            {"Right", {1, 0}, {1, 1}, {-t, t}, {0, -t}}};
    for (const Strip& s : strips) {
        GameObject* o = engine.CreateObject(s.name, &object->transform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->anchorMin = s.anchorMin;
        rect->anchorMax = s.anchorMax;
        rect->SetOffsets(s.offsetMin, s.offsetMax);
        Picture(o, color);
    }
}

AdsLoader* UiKit::VideoLoader(Engine& engine) {
    AdsLoader* loader = AdsLoaderPanel::Build(engine);
    auto* keys = loader->gameObject().AddComponent<FocusGroup>();
    keys->armOnRelease = true;  // the press that asked for the video does not cancel it
    // The callback is kept on the loader's own object, so it holds a Ref and asks it at each
    // cancel; a loader that is gone is skipped.
    Ref<AdsLoader> self(loader);
    keys->onCancel = [self] {
        if (AdsLoader* l = self.get()) l->Close();
    };
    return loader;
}

Image* UiKit::Card(Engine& engine, GameObject* object, const Color& color, const Color& edge,
                   float radius) {
    Image* rim = Picture(object, edge);
    rim->cornerRadius = radius;
    rim->raycastTarget = true;  // a card takes the pointer: nothing under it is tapped through
    // Inset by kEdge, with the radius reduced by as much, so the edge stays even round the
    // corners. `radius` must be larger than kEdge.
    GameObject* body = Fill(engine, &object->transform(), "Body", BattleFlowLook::kEdge);
    Image* image = Picture(body, color);
    image->cornerRadius = radius - BattleFlowLook::kEdge;
    return image;
}

Button* UiKit::TextButton(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                          Vec2 position, Vec2 size, const Color& color, std::string label,
                          const Color& labelColor, std::function<void()> onClick,
                          std::string icon) {
    GameObject* o = Widget(engine, parent, std::move(name), anchor, position, size);
    Image* back = o->AddComponent<Image>(color);
    back->cornerRadius = BattleFlowLook::kButtonRadius;
    auto* button = o->AddComponent<Button>(std::move(onClick));
    button->targetGraphic = back;
    const float iconSize = size.y * 0.5f;
    constexpr float kTextMargin = 16.f;  // between the label and the button's edges
    float textInset = kTextMargin;
    if (!icon.empty()) {
        // For a button 100 high the icon is 50 wide and covers 28 to 78, and the label starts at
        // 90. The label is centred in what remains, so it sits right of the button's middle;
        // without an icon both margins are 16.
        GameObject* glyph = Widget(engine, &o->transform(), "Icon", Vec2{0, 0.5f},
                                   Vec2{iconSize * 0.5f + 28.f, 0}, Vec2{iconSize});
        Picture(glyph, labelColor, icon);
        textInset = iconSize + 40.f;
    }
    GameObject* text = Fill(engine, &o->transform(), "Label");
    text->GetComponent<RectTransform>()->Stretch(Vec2{textInset, 0}, Vec2{kTextMargin, 0});
    Label(text, std::move(label), BattleFlowLook::kBodySize, labelColor);
    return button;
}

}  // namespace ab
