#include "battle_ui/UiKit.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

GameObject* UiKit::Widget(Engine& engine, Transform* parent, std::string name, Vec2 anchor,
                          Vec2 position, Vec2 size) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>(anchor, position, size);
    return o;
}

GameObject* UiKit::Fill(Engine& engine, Transform* parent, std::string name, float inset) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>()->Stretch(Vec2{inset}, Vec2{inset});
    return o;
}

Image* UiKit::Picture(GameObject* object, const Color& color, std::string sprite) {
    Image* image = object->AddComponent<Image>(color, std::move(sprite));
    image->raycastTarget = false;
    return image;
}

Text* UiKit::Label(GameObject* object, std::string text, float size, const Color& color,
                   TextAnchor alignment) {
    Text* label = object->AddComponent<Text>(std::move(text), size);
    label->color = color;
    label->alignment = alignment;
    label->font = Localization::Instance().FontAsset();
    return label;
}

}  // namespace ab
