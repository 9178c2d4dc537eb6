/*
 * Runs each recipe's Build inside a BuildScope and keeps the registered templates by name. The
 * registry holds them in a vector, for listing order, and maps each name to its index there, so
 * both containers must change together.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Engine.h"

namespace ab {

GameObject* Template::Instantiate(Engine& engine, Transform* parent) const {
    Engine::BuildScope scope(engine);
    return Build(engine, parent);
}

GameObject* Template::Instantiate(Engine& engine, Transform* parent, const Vec3& position,
                                  const Quat& rotation) const {
    Engine::BuildScope scope(engine);
    GameObject* root = Build(engine, parent);
    // Set after Build, so this world pose overrides whatever pose the recipe gave its root.
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

void TemplateRegistry::Add(std::shared_ptr<const Template> t) {
    const std::string name = t->name();
    if (auto it = byName_.find(name); it != byName_.end()) {
        // Reusing the old position keeps every index in byName_ right.
        ordered_[it->second] = std::move(t);
        return;
    }
    // The size before the push is the new entry's index: 2 when two templates are held.
    byName_[name] = ordered_.size();
    ordered_.push_back(std::move(t));
}

const Template* TemplateRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : ordered_[it->second].get();
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& t : ordered_)
        names.push_back(t->name());
    return names;
}

void TemplateRegistry::Clear() {
    ordered_.clear();
    byName_.clear();
}

}  // namespace ab
