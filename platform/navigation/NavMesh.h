#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Mathf.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/NavPath.h"

class dtNavMesh;  // Detour, used only inside platform/navigation
class dtNavMeshQuery;

namespace ab {

// A built navigation mesh: the walkable surface of one arena, made by NavMeshBuilder. It is
// immutable once built and shared (std::shared_ptr<const NavMesh>) between the scene that built
// it and the NavigationWorld whose agents walk it. All queries run on the main thread.
// Points are world units; "horizontal" means the x-z plane.
class NavMesh {
public:
    // How far the point queries look for the surface unless told otherwise.
    static constexpr float kDefaultSearchDistance = 16.f;
    // How far above or below the surface a point still counts as on it.
    static constexpr float kOnMeshVerticalTolerance = 0.5f;

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& settings() const { return settings_; }
    int polygonCount() const { return polygonCount_; }
    // The extent of the walkable surface (world units).
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

    // The surface point nearest to `point` within `maxDistance` horizontally (and as far plus
    // the agent height vertically); none when no surface is that close.
    std::optional<Vec3> NearestPoint(const Vec3& point,
                                     float maxDistance = kDefaultSearchDistance) const;
    // True when `point` stands on the walkable surface: over a polygon within
    // `horizontalTolerance`, and within kOnMeshVerticalTolerance of its height.
    bool IsOnMesh(const Vec3& point, float horizontalTolerance = 0.05f) const;
    // The shortest route from the surface point nearest `from` to the one nearest `to`; none
    // when either end has no surface within kDefaultSearchDistance.
    std::optional<NavPath> FindPath(const Vec3& from, const Vec3& to) const;
    // The same into `path` (its buffer reused, so a caller that keeps one allocates nothing
    // once it has grown); false and an empty path when there is no route.
    bool FindPath(const Vec3& from, const Vec3& to, NavPath& path) const;

    // ---- engine side (NavigationWorld) ----------------------------------------------------
    dtNavMesh* detourMesh() const { return mesh_; }
    // As NearestPoint, also giving the Detour polygon reference (0 when none).
    std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance,
                                     std::uint32_t* polygon) const;

private:
    friend class NavMeshBuilder;
    // Takes ownership of a Detour mesh that already holds its tile.
    NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings, int polygonCount,
            const Vec3& boundsMin, const Vec3& boundsMax);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;  // queries write only its scratch node pool
    NavMeshSettings settings_;
    int polygonCount_ = 0;
    Vec3 boundsMin_{0};
    Vec3 boundsMax_{0};
};

}  // namespace ab
