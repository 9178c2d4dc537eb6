/*
 * Keeps finished character models for reuse. Put hides a model and moves it under the shelf, or
 * destroys it when enough copies wait; Take hands the newest copy back under a new parent. Of
 * finds the shelf through the engine service that Awake registers and OnDestroy clears.
 */
#include "combat/ModelShelf.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

ModelShelf& ModelShelf::Of(Engine& engine) {
    if (ModelShelf* shelf = engine.Service<ModelShelf>()) return *shelf;
    return *engine.CreateObject("ModelShelf")->AddComponent<ModelShelf>();
}

void ModelShelf::Awake() {
    stored_.reserve(kReserved);
    engine().SetService<ModelShelf>(this);
}

void ModelShelf::OnDestroy() {
    // Clears the service only if it still names this shelf, so a successor's registration
    // survives.
    if (engine().Service<ModelShelf>() == this) engine().SetService<ModelShelf>(nullptr);
}

GameObject* ModelShelf::Take(std::string_view model, Transform& parent) {
    // Runs from the newest entry down, so erasing entry i leaves the lower indices still to be
    // visited unchanged.
    for (std::size_t i = stored_.size(); i-- > 0;) {
        if (stored_[i].model != model) continue;
        GameObject* geometry = stored_[i].geometry.get();
        stored_.erase(stored_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!geometry || geometry->destroyRequested()) continue;  // went with its scene part
        geometry->transform().SetParent(&parent, false);
        geometry->SetActive(true);
        return geometry;
    }
    return nullptr;
}

void ModelShelf::Put(std::string_view model, GameObject& geometry) {
    const auto waiting = std::count_if(stored_.begin(), stored_.end(),
                                       [model](const Stored& s) { return s.model == model; });
    // With kPerModel at 4, the fifth copy is destroyed.
    if (static_cast<std::size_t>(waiting) >= kPerModel) {
        engine().Destroy(&geometry);
        return;
    }
    geometry.SetActive(false);
    geometry.transform().SetParent(&transform(), false);
    stored_.push_back({std::string(model), Ref<GameObject>(&geometry)});
}

}  // namespace ab
