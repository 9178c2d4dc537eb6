/*
 * Checks how a camera turns world points into viewport fractions, pixels and rays, and back again,
 * and how the main camera is found. Every test builds its own engine, and MakeCamera puts a tagged
 * camera at a given position and yaw. The projection tests feed tables of hand-computed points
 * through ExpectViewport, first from the origin and then from a turned and moved pose. Later tests
 * need no tables: they send a point out and back, or follow a ray to it, and compare the result
 * with the start. Visibility and the choice of main camera come last.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// One absolute tolerance serves both the viewport fractions and the depth, which is in world
// units.
constexpr float kTol = 1e-4f;
// The tables rely on a new camera having this aspect, because they never set a pixel size. With a
// 90 degree field of view the right edge at depth 10 is therefore at x = 10 * 1.778 = 17.78.
constexpr float kAspect = 1280.f / 720.f;

// The cases fix the convention: x and y run from 0 to 1 inside the view, with (0, 0) at the bottom
// left, and go beyond that outside it. Depth is measured along the view direction, not as a
// straight distance, and is negative behind the camera.
struct ViewportCase {
    const char* what;
    Vec3 world;
    Vec3 expected;  // viewport x, y and depth
};

// The label is attached to each check, since a failure inside this helper would otherwise not tell
// which table row it came from.
void ExpectViewport(const Camera& cam, const ViewportCase& c) {
    const Vec3 v = cam.WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.expected.x, kTol) << c.what;
    EXPECT_NEAR(v.y, c.expected.y, kTol) << c.what;
    EXPECT_NEAR(v.z, c.expected.z, kTol) << c.what;
}

// The tag is set here so that Camera::Main can find the result. A yaw of 0 looks along +Z and 90
// looks along +X. The object is created through the engine, and callers don't free the returned
// pointer.
Camera* MakeCamera(Engine& engine, const Vec3& position, float yawDegrees) {
    GameObject* o = engine.CreateObject("Main Camera");
    o->SetTag(std::string(Camera::kMainCameraTag));
    o->transform().SetPosition(position);
    o->transform().SetRotation(Mathf::YawDegrees(yawDegrees));
    return o->AddComponent<Camera>();
}

TEST(Camera, PerspectiveWorldToViewportTable) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 0, 0}, 0);
    cam->fieldOfView = 90;  // tan(45°) = 1: the top edge at depth d is at height d
    // The top-right quarter at depth 20 has half extents of 20 * kAspect and 20, so 5 / 20 = 0.25
    // of the way out gives 0.5 + 0.5 * 0.25 = 0.625. Behind the camera the division by a negative
    // depth flips the side: 2 / -4 = -0.5 gives 0.25, left of the centre although the point is on
    // the right.
    const ViewportCase cases[] = {
        {"straight ahead", {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"top edge", {0, 10, 10}, {0.5f, 1, 10}},
        {"bottom edge", {0, -4, 4}, {0.5f, 0, 4}},
        {"right edge", {10 * kAspect, 0, 10}, {1, 0.5f, 10}},
        {"left edge", {-2 * kAspect, 0, 2}, {0, 0.5f, 2}},
        {"top-right quarter", {5 * kAspect, 5, 20}, {0.625f, 0.625f, 20}},
        {"beyond the right edge", {20 * kAspect, 0, 10}, {1.5f, 0.5f, 10}},
        {"behind, mirrored", {2 * kAspect, 0, -4}, {0.25f, 0.5f, -4}},
        {"behind, on the axis", {0, 0, -5}, {0.5f, 0.5f, -5}},
    };
    for (const auto& c : cases)
        ExpectViewport(*cam, c);
}

TEST(Camera, TurnedAndMovedCameraProjectsFromItsOwnPose) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 2, 0}, 90);  // looks along +X; its right is -Z
    cam->fieldOfView = 90;
    // Offsets count from the camera, not from the origin: a height of 12 is 10 above a camera at
    // height 2, which at depth 10 is just the top edge.
    const ViewportCase cases[] = {
        {"ahead", {10, 2, 0}, {0.5f, 0.5f, 10}},
        {"to the camera's right", {10, 2, -10 * kAspect}, {1, 0.5f, 10}},
        {"above", {10, 12, 0}, {0.5f, 1, 10}},
        {"behind", {-3, 2, 0}, {0.5f, 0.5f, -3}},
    };
    for (const auto& c : cases)
        ExpectViewport(*cam, c);

    // A camera tilted down like the follow camera sees the point it looks at in the centre.
    cam->transform().SetPosition({0, 10, -8});
    // The position has to be set first, since the rotation depends on where the camera stands. The
    // target is then on the view axis, so its depth equals its full distance, sqrt(10² + 8²) =
    // sqrt(164).
    cam->transform().LookAt({0, 0, 0});
    ExpectViewport(*cam, {"look-at target", {0, 0, 0}, {0.5f, 0.5f, std::sqrt(164.f)}});
}

TEST(Camera, OrthographicWorldToViewportTable) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 0, 0}, 0);
    cam->orthographic = true;
    // This is half the height of the view: y from -5 to 5 fills it, and x from -5 * kAspect to 5 *
    // kAspect. Depth doesn't divide anything here, so 2.5 / 5 gives 0.75 in front of the camera
    // and behind it alike.
    cam->orthographicSize = 5;
    const ViewportCase cases[] = {
        {"centre", {0, 0, 3}, {0.5f, 0.5f, 3}},
        {"top edge at any depth", {0, 5, 50}, {0.5f, 1, 50}},
        {"left edge", {-5 * kAspect, 0, 1}, {0, 0.5f, 1}},
        {"bottom-right corner", {5 * kAspect, -5, 7}, {1, 0, 7}},
        {"behind is not mirrored", {2.5f * kAspect, 0, -2}, {0.75f, 0.5f, -2}},
    };
    for (const auto& c : cases)
        ExpectViewport(*cam, c);
}

TEST(Camera, AspectFollowsThePixelSize) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 0, 0}, 0);
    cam->fieldOfView = 90;
    cam->SetPixelSize(500, 500);
    // With a square viewport the half width equals the half height, so x = 10 at depth 10 is now
    // the edge instead of 17.78.
    ExpectViewport(*cam, {"square viewport right edge", {10, 0, 10}, {1, 0.5f, 10}});
    cam->SetPixelSize(0, -3);  // a minimised window must not divide by zero
    EXPECT_EQ(cam->pixelWidth(), 1);
    EXPECT_EQ(cam->pixelHeight(), 1);
    EXPECT_TRUE(std::isfinite(cam->WorldToViewportPoint({1, 1, 1}).x));
}

TEST(Camera, PointInTheCameraPlaneStaysFinite) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 0, 0}, 0);
    // The point has depth 0, where a plain perspective division would give infinity. The result
    // has to stay finite, keep its side (beyond the right edge) and still count as not visible.
    const Vec3 v = cam->WorldToViewportPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_GT(v.x, 1.f);
    EXPECT_FALSE(cam->IsVisible({1, 0, 0}));
}

TEST(Camera, ViewportToWorldInvertsWorldToViewport) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {3, 7, -9}, 0);
    cam->transform().LookAt({1, 0, 2});
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (const Vec3 world : {Vec3{1, 0, 2}, Vec3{-4, 1, 6}, Vec3{8, -2, 0}}) {
            // The z of the viewport point carries the depth, without which the way back could not
            // tell which point along the ray was meant. The tolerance is wider than kTol because
            // rounding from both conversions adds up.
            const Vec3 back = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world));
            EXPECT_NEAR(back.x, world.x, 1e-3) << "ortho " << ortho;
            EXPECT_NEAR(back.y, world.y, 1e-3) << "ortho " << ortho;
            EXPECT_NEAR(back.z, world.z, 1e-3) << "ortho " << ortho;
        }
    }
}

TEST(Camera, RaysPassThroughTheViewportPoint) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 10, -10}, 0);
    cam->transform().LookAt({0, 0, 0});
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        const Vec3 target{2, 0, 1};
        const Vec3 v = cam->WorldToViewportPoint(target);
        const ViewRay ray = cam->ViewportPointToRay(v);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, kTol);
        // Walking the straight distance from the ray's origin reaches the target only if the unit
        // direction points exactly at it. The origin is taken from the ray, so the check holds for
        // both projections.
        const Vec3 hit = ray.GetPoint(glm::length(target - ray.origin));
        EXPECT_NEAR(glm::length(hit - target), 0.f, 1e-3) << "ortho " << ortho;
        // Pixels are the same ray.
        const ViewRay pixelRay = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
        EXPECT_NEAR(glm::length(pixelRay.direction - ray.direction), 0.f, kTol);
    }
}

TEST(Camera, VisibilityNeedsDepthBetweenClipPlanesAndTheRectangle) {
    Engine engine;
    Camera* cam = MakeCamera(engine, {0, 0, 0}, 0);
    cam->fieldOfView = 90;
    // Lowered so that the point at depth 200 is surely too far. The near plane keeps its default,
    // which the checks need to be above 0.1 and no more than 10.
    cam->farClipPlane = 100;
    EXPECT_TRUE(cam->IsVisible({0, 0, 10}));
    EXPECT_TRUE(cam->IsVisible({0, 10, 10})) << "edges count as visible";
    // Height 11 at depth 10 gives a viewport y of 0.5 + 0.5 * 1.1 = 1.05, just outside.
    EXPECT_FALSE(cam->IsVisible({0, 11, 10}));
    EXPECT_FALSE(cam->IsVisible({0, 0, -10})) << "behind";
    EXPECT_FALSE(cam->IsVisible({0, 0, 0.1f})) << "nearer than the near plane";
    EXPECT_FALSE(cam->IsVisible({0, 0, 200})) << "beyond the far plane";
}

TEST(Camera, MainIsTheFirstActiveEnabledTaggedCamera) {
    Engine engine;
    EXPECT_EQ(Camera::Main(engine), nullptr);
    GameObject* untagged = engine.CreateObject("Minimap Camera");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), nullptr) << "only the tag makes a main camera";

    Camera* first = MakeCamera(engine, {0, 0, 0}, 0);
    Camera* second = MakeCamera(engine, {1, 0, 0}, 0);
    EXPECT_EQ(Camera::Main(engine), first);
    // A disabled component and an inactive object are separate switches, and either one must pass
    // the role on to the next tagged camera. The component is enabled again below so that the
    // second check depends on the object alone.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), second);
    first->SetEnabled(true);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), second);
    // The first camera is still inactive at this point, so once the second is gone no candidate is
    // left.
    engine.Destroy(&second->gameObject());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

}  // namespace
}  // namespace ab
