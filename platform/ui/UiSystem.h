#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiHoverTracker.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"

namespace ab {

class Canvas;
class ControlsRouter;
class Engine;
class FocusGroup;
class InputSystem;
class PointerHandler;
class UiPainter;

// Runs the widgets of every active canvas.
//   PollInput (after the InputSystem): this frame's pointer steps go to the widgets under them
//     (topmost first, see PointerHandler); the widgets under the mouse hear it arrive and leave
//     (HoverHandler), and the wheel turned over them (OnScroll); typed text and Backspace / Enter /
//     Escape go to the input field being edited; otherwise the topmost shown FocusGroup takes the
//     navigation keys; then every active ControlsRouter feeds the keyboard and controller controls
//     into its joystick and buttons (nothing while that focus group captures the controls).
//   Draw: every canvas through the painter: world-space canvases first, then screen-space
//     canvases by sortingOrder (ties in creation order); the focus ring of the focused button
//     right after the canvas that holds it (so a canvas above covers it). Enter or Escape that
//     ends an edit of the input field does nothing else that frame.
// Without an input system it takes no input; without a painter it draws nothing (headless).
// Canvases and routers register themselves while enabled; register the system as the engine's
// service before building scenes:
//   engine.SetService<UiSystem>(&ui); engine.AddSystem(&ui);
class UiSystem : public EngineSystem {
public:
    // Pointer travel (points) after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.f;

    explicit UiSystem(InputSystem* input = nullptr);  // non-owning
    ~UiSystem() override;

    void SetPainter(UiPainter* painter) { painter_ = painter; }  // non-owning, may be null
    SpriteRegistry& sprites() { return sprites_; }

    // The window size in points: the input state's, unless set here (headless runs).
    Vec2 screenSize() const;
    void SetScreenSize(Vec2 size) { screenOverride_ = size; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(ControlsRouter* router);
    void Unregister(ControlsRouter* router);
    void Register(FocusGroup* group);
    void Unregister(FocusGroup* group);
    // The shown focus group on top (see FocusGroup), or nullptr.
    FocusGroup* TopFocusGroup() const;
    // True while the focus group on top keeps the game's controls to itself.
    bool ControlsCaptured() const;

    // All screen-space widgets in drawing order (see UiTree).
    std::vector<UiNode> CollectScreenNodes() const;
    // The topmost object a pointer at `point` hits (a raycast graphic or a pointer widget), and
    // its canvas; nullptr when nothing is there.
    GameObject* TopHitAt(Vec2 point, const Canvas** canvas = nullptr) const;
    // Whether the pointer stops at this object: a raycast graphic, or a pointer widget's own
    // rectangle.
    static bool IsHitTarget(const GameObject& object);
    // The same over widgets collected already (CollectScreenNodes).
    static GameObject* TopHitIn(const std::vector<UiNode>& nodes, Vec2 point,
                                const Canvas** canvas = nullptr);
    // The widget that takes a pointer going down at `point`: the nearest pointer handler
    // (accepting pointers) at or above the topmost hit object; none when nothing is there.
    std::pair<Component*, PointerHandler*> HandlerAt(Vec2 point) const;
    // Where a finger (not the mouse) goes down or up: HandlerAt, and where that finds nothing,
    // the button nearest to `point` among those a finger tap within minTouchTarget of their
    // middle would reach (each grown to at least that size about its middle, and shown on top
    // at its own middle). A small button so takes a tap a thumb lands beside it.
    std::pair<Component*, PointerHandler*> FingerHandlerAt(Vec2 point) const;
    // The smallest target a finger is given, in window points (0 = a button's own size): the
    // browser page sets 9 mm.
    float minTouchTarget = 0.f;
    // The nearest handler above `from` (exclusive) that accepts pointers and handles drags.
    static std::pair<Component*, PointerHandler*> DragHandlerAbove(const Component& from);

    // The wheel turned `notches` over `point`: the nearest widget at or above the topmost hit
    // there that scrolls takes it. True when one did.
    bool Scroll(Vec2 point, float notches);

    InputField* focusedField() const { return focused_.get(); }
    void Focus(InputField* field);

    void PollInput() override;
    void Draw() override;

private:
    std::vector<Canvas*> SortedCanvases(bool worldSpace) const;
    // True when Enter or Escape ended the edit this frame.
    bool FeedFocusedField();
    const Canvas* FocusCanvas() const;
    void DrawFocusRing(const std::vector<UiNode>& nodes, size_t from);

    InputSystem* input_;
    UiPainter* painter_ = nullptr;
    SpriteRegistry sprites_;
    std::optional<Vec2> screenOverride_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<ControlsRouter>> routersWalk_;  // scratch of PollInput
    std::vector<Ref<ControlsRouter>> routers_;
    std::vector<Ref<FocusGroup>> focusGroups_;
    Ref<InputField> focused_;
    UiPointerRouter pointers_;
    UiHoverTracker hover_;
};

}  // namespace ab
