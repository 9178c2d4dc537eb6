#pragma once

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

namespace ab::test {

// Notes every call a painter receives, as text ("rect", "text:<string>", "clip", "pop"...),
// with the rectangles and text styles kept for inspection.
class RecordingPainter : public UiPainter {
public:
    struct TextCall {
        UiRect rect;
        std::string text;
        TextStyle style;
    };
    std::vector<std::string> calls;
    std::vector<UiRect> rects;
    std::vector<TextCall> texts;
    std::vector<Vec2> triangles;
    std::vector<Color> colors;

    void BeginFrame(Vec2) override { calls.push_back("begin"); }
    void EndFrame() override { calls.push_back("end"); }
    void FillRect(const UiRect& r, const Color& c, float) override {
        calls.push_back("rect");
        rects.push_back(r);
        colors.push_back(c);
    }
    void FillTriangles(std::span<const Vec2> p, const Color& c) override {
        calls.push_back("triangles");
        triangles.insert(triangles.end(), p.begin(), p.end());
        colors.push_back(c);
    }
    void FillConvex(std::span<const Vec2>, const Color&) override { calls.push_back("convex"); }
    void FillCircle(Vec2, float, const Color&) override { calls.push_back("circle"); }
    void StrokeLine(Vec2, Vec2, float, const Color&) override { calls.push_back("line"); }
    void StrokeCircle(Vec2, float, float, const Color&) override { calls.push_back("ring"); }
    void DrawText(const UiRect& r, std::string_view s, const TextStyle& style) override {
        calls.push_back("text:" + std::string(s));
        texts.push_back({r, std::string(s), style});
    }
    void PushClip(const UiRect& r) override {
        calls.push_back("clip");
        rects.push_back(r);
    }
    void PopClip() override { calls.push_back("pop"); }
};

// An engine with the input and UI systems and a 1920 x 1080 screen-space canvas whose units
// are window points (reference resolution = window size), so rectangles read directly.
struct UiFixture {
    static constexpr double kFrame = 1.0 / 60.0;

    UiFixture() {
        engine.SetService<InputSystem>(&input);
        engine.SetService<UiSystem>(&ui);
        engine.AddSystem(&input);
        engine.AddSystem(&ui);
        input.state().SetScreenSize({1920, 1080});
        input.state().NextFrame();
        canvasObject = engine.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->referenceResolution = {1920, 1080};
    }

    // A widget object under `parent` (the canvas when null) with a fixed-size layout.
    GameObject* Widget(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       GameObject* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, &(parent ? parent : canvasObject)->transform());
        o->AddComponent<RectTransform>(anchor, position, size);
        return o;
    }
    // Screen-space helpers: window points, y down.
    void Down(Vec2 p, std::int64_t id = PointerEvent::kMouse) { input.state().PointerDown(id, p); }
    void Move(Vec2 p, std::int64_t id = PointerEvent::kMouse) { input.state().PointerMove(id, p); }
    void Up(Vec2 p, std::int64_t id = PointerEvent::kMouse) { input.state().PointerUp(id, p); }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
        Step();
    }
    void Step(int frames = 1) { engine.RunFrames(frames, kFrame); }

    // Systems are declared before the engine so they outlive it.
    InputSystem input;
    UiSystem ui{&input};
    Engine engine;
    GameObject* canvasObject;
    Canvas* canvas;
};

}  // namespace ab::test
