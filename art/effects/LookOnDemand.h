#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace ab {

class Transform;

// Builds an effect's look (its meshes and particles, under this object) the first frame the
// object is active while the scene is drawn: a headless run never builds one, and a pooled
// effect that is never shown carries no look. The look plays from then on as if built with it.
class LookOnDemand : public Component {
public:
    explicit LookOnDemand(std::function<void(Transform& under)> build) : build_(std::move(build)) {}

    bool built() const { return !build_; }

    void Update() override;

private:
    std::function<void(Transform& under)> build_;  // emptied once it has run
};

}  // namespace ab
