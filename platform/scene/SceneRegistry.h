#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ab {

class Engine;

// Scenes by name ("MenuScreen", "Arena_1_1" …) with the builder that creates their objects.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    const Builder* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace ab
