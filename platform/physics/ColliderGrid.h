#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ColliderEntry.h"

namespace ab {

// The broad phase for static colliders: a uniform grid over the ground plane (x, z). Each
// member is listed in every cell its box covers; members too large for that (a floor, a zone)
// are kept aside and tested by every query. Cells are stored flat (offsets + one index array),
// so a query allocates nothing once the caller's vector has grown.
class ColliderGrid {
public:
    static constexpr float kCellSize = 4.f;        // metres: a wall segment, a few characters
    static constexpr int kMaxCellsPerAxis = 64;    // larger arenas get larger cells
    static constexpr int kMaxCellsPerMember = 64;  // above this a member is kept aside

    // Rebuilds over `members` (indices into `entries`, placed by their `aabb`).
    void Build(const std::vector<ColliderEntry>& entries, const std::vector<int>& members);
    // Appends to `out` every member whose box touches `query`, each once, in no set order.
    void Query(const Bounds& query, const std::vector<ColliderEntry>& entries,
               std::vector<int>& out) const;

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    float originX_ = 0.f, originZ_ = 0.f;
    float cellSize_ = kCellSize;
    int nx_ = 0, nz_ = 0;
    std::vector<int> cellStart_;  // nx*nz + 1 offsets into items_
    std::vector<int> items_;
    std::vector<int> large_;
    mutable std::vector<std::uint32_t> seen_;  // per entry: the query that last listed it
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace ab
