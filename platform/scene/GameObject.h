#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace ab {

class Engine;

// Which scene an object belongs to. Objects kept across scene loads live in Persistent; a scene
// being loaded in the background builds into Staging, where nothing runs until it activates.
enum class SceneSlot { Current, Persistent, Staging };

// An object of a scene: a name, a tag, a physics layer, an active flag, a transform and an
// ordered list of components. Created by Engine::CreateObject (or a Template) and owned by the
// engine; removed at the end of the frame in which Engine::Destroy was called for it.
class GameObject {
public:
    GameObject(Engine& engine, std::string name, SceneSlot slot);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    std::weak_ptr<void> aliveToken() const { return alive_; }
    std::uint64_t id() const { return id_; }  // creation order, unique within the engine

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // A change is told to the engine's systems (EngineSystem::LayerChanged).
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable of the subtree's components; deactivating
    // runs OnDisable and stops their routines.
    void SetActive(bool active);

    // True once Engine::Destroy has been called for it (or an ancestor); it is removed at the
    // end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    SceneSlot sceneSlot() const { return slot_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->destroyed_ == false)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Calls fn(T&) for each component GetComponents<T> would list, in order, without building
    // the list (components added meanwhile are not visited).
    template <typename T, typename Fn>
    void ForEachComponent(Fn&& fn) const {
        const size_t count = components_.size();
        for (size_t i = 0; i < count && i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get())) fn(*t);
    }
    // Depth-first in child order, this object first. Inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy(bool parentActive);

    Engine* engine_;
    Transform transform_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    std::uint64_t id_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool keepOnLoad_ = false;
    SceneSlot slot_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    owned->hooks_ = Component::HooksOf<T>();
    AttachComponent(std::move(owned));
    return raw;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace ab
