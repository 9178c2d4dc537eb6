#pragma once

#include <string>

namespace ab {

// A scene loading in the background. Its progress reaches 0.9 once the scene is built and
// stays there until `allowSceneActivation` is true; the engine then swaps scenes at the end of a
// frame (at the earliest the frame after the build) and progress becomes 1.
class SceneLoad {
public:
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    const std::string& sceneName() const { return name_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string name_;
    float progress_ = 0.f;
    bool built_ = false;
    bool done_ = false;
    long long builtFrame_ = -1;
};

}  // namespace ab
