#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Mathf.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// A named recipe that builds an object tree with its components configured (a combatant, a
// weapon, an ability, an effect, a UI row). Content values come from data/; recipes are code.
// Instantiating gives an independent copy; Awake and OnEnable of the new components run once the
// whole tree is built, so recipes may configure fields after AddComponent.
class Template {
public:
    explicit Template(std::string name) : name_(std::move(name)) {}
    virtual ~Template() = default;
    const std::string& name() const { return name_; }

    GameObject* Instantiate(Engine& engine, Transform* parent = nullptr) const;
    GameObject* Instantiate(Engine& engine, Transform* parent, const Vec3& position,
                            const Quat& rotation = Quat{1, 0, 0, 0}) const;

protected:
    // Builds the tree under `parent` and returns its root (named after the template by default).
    virtual GameObject* Build(Engine& engine, Transform* parent) const = 0;

private:
    std::string name_;
};

// A template whose recipe is a function.
class RecipeTemplate final : public Template {
public:
    using Recipe = std::function<GameObject*(Engine&, Transform* parent)>;
    RecipeTemplate(std::string name, Recipe recipe)
        : Template(std::move(name)), recipe_(std::move(recipe)) {}

protected:
    GameObject* Build(Engine& engine, Transform* parent) const override {
        return recipe_(engine, parent);
    }

private:
    Recipe recipe_;
};

// Templates by name. Registration order is kept for listing.
class TemplateRegistry {
public:
    // Replaces a template of the same name.
    void Add(std::shared_ptr<const Template> t);
    const Template* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    void Clear();

private:
    std::vector<std::shared_ptr<const Template>> ordered_;
    std::map<std::string, size_t> byName_;
};

}  // namespace ab
