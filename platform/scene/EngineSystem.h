#pragma once

#include <string>

namespace ab {

class GameObject;

// A part of the engine that runs at fixed points of the frame (physics, navigation, animation,
// input, drawing). Systems are registered with Engine::AddSystem and called in registration
// order at their phase:
//   1 PollInput  2 PhysicsStep (after the components' FixedUpdate, once per 0.02 s step)
//   5 NavigationUpdate  6 AnimationUpdate  9 Draw
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}
    virtual void PhysicsStep(float /*stepSeconds*/) {}
    virtual void NavigationUpdate(float /*frameSeconds*/) {}
    virtual void AnimationUpdate(float /*frameSeconds*/) {}
    virtual void Draw() {}
    // Called after a scene switch, once the new scene's objects are awake.
    virtual void SceneActivated() {}
    // A scene built staged (LoadSceneAsync) is about to be switched in: the scene before is
    // gone, the new one's objects are not awake yet.
    virtual void SceneActivating(const std::string& /*sceneName*/) {}
    // An object's layer changed (GameObject::SetLayer), at once: for systems that keep a copy.
    virtual void LayerChanged(GameObject& /*object*/) {}
    // True for a system that draws the scene's models (a renderer): looks that only show on
    // screen (posed limbs, fading shadows) are worked out only while one is registered.
    virtual bool DrawsScene() const { return false; }
};

}  // namespace ab
