/*
 * Maps each scene name to one builder, so registering a name again replaces its builder, and Names
 * lists the names in sorted order.
 */
#include "platform/scene/SceneRegistry.h"

namespace ab {

void SceneRegistry::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

}  // namespace ab
