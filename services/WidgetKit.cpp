/*
 * Builds UI objects while a scene is put together: the builders add the components and return a
 * pointer that the caller can adjust further. Widget and Fill create the object with its
 * RectTransform, and Picture and Label then draw on an object passed in. Backdrop does both steps
 * itself.
 */
#include "services/WidgetKit.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

GameObject* WidgetKit::Widget(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                              Vec2 position, Vec2 size, Vec2 pivot) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    auto* rect = o->AddComponent<RectTransform>(anchor, position, size);
    rect->pivot = pivot;
    return o;
}

GameObject* WidgetKit::Fill(Engine& engine, Transform* parent, std::string name, float inset) {
    // One number serves both corners: an inset of 10 trims left, bottom, right and top by 10 each.
    return Fill(engine, parent, std::move(name), Vec2{inset}, Vec2{inset});
}

GameObject* WidgetKit::Fill(Engine& engine, Transform* parent, std::string name, Vec2 insetMin,
                            Vec2 insetMax) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>()->Stretch(insetMin, insetMax);
    return o;
}

Image* WidgetKit::Picture(GameObject* object, const Color& color, std::string_view sprite,
                          bool blocks) {
    Image* image = object->AddComponent<Image>(color, std::string(sprite));
    image->raycastTarget = blocks;
    return image;
}

Image* WidgetKit::Backdrop(Engine& engine, Transform* parent, const Color& color) {
    GameObject* o = engine.CreateObject("Backdrop", parent);
    // Index 0 puts it before siblings that already exist, so it can be added last and still lie
    // under them.
    o->transform().SetSiblingIndex(0);
    o->AddComponent<RectTransform>()->Stretch();
    o->AddComponent<ScreenFill>();
    return Picture(o, color, {}, true);
}

Text* WidgetKit::Label(GameObject* object, std::string text, float size, const Color& color,
                       TextAnchor alignment) {
    Text* label = object->AddComponent<Text>(std::move(text), size);
    label->color = color;
    label->alignment = alignment;
    // The font is looked up while the label is built, so Localization must be usable by then.
    label->font = Localization::Instance().FontAsset();
    return label;
}

}  // namespace ab
