#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace ab {

GameObject::GameObject(Engine& engine, std::string name, SceneSlot slot)
    : engine_(&engine), transform_(*this), name_(std::move(name)), slot_(slot) {}

GameObject::~GameObject() = default;

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    engine_->RegisterComponent(raw);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    engine_->UnindexTag(this);
    tag_ = std::move(tag);
    engine_->IndexTag(this);
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    engine_->LayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    RefreshActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;  // then no child changes either
    activeInHierarchy_ = now;
    engine_->OnActiveChanged(*this, now);
    // Children follow, in order. Hooks may re-parent: a child taken away was refreshed by its
    // new parent; when earlier children left, the visited one is looked up again so none is
    // skipped (refreshing a child twice does nothing).
    const auto& children = transform_.children_;
    for (size_t i = 0; i < children.size(); ++i) {
        Transform* c = children[i];
        c->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
        if (i < children.size() && children[i] == c) continue;
        const auto at = std::find(children.begin(), children.end(), c);
        i = at == children.end() ? i - 1 : static_cast<size_t>(at - children.begin());
    }
}

}  // namespace ab
