#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/ColliderEntry.h"

namespace ab {

// One broad-phase layer: a uniform grid over the ground plane (x, z) of the members' boxes as
// they were at the last Build. Each member is listed in every cell its box covers; members too
// large for that (a floor, a zone) are kept aside and tested by every query. Cells are stored
// flat (offsets + one index array) and every buffer is kept between builds, so neither a build
// nor a query allocates once the buffers have grown.
class ColliderGrid {
public:
    static constexpr float kCellSize = 4.f;        // metres: a wall segment, a few characters
    static constexpr int kMaxCellsPerAxis = 64;    // larger arenas get larger cells
    static constexpr int kMaxCellsPerMember = 64;  // above this a member is kept aside
    static constexpr size_t kMaxCells = (kMaxCellsPerAxis + 1) * (kMaxCellsPerAxis + 1) + 1;

    // Rebuilds over `members` (indices into `entries`, placed by their `aabb`).
    void Build(const std::vector<ColliderEntry>& entries, const std::vector<int>& members);
    // Appends to `out` every member whose box touches `query` and that `keep(index)` accepts,
    // each once, in no set order (`keep` is asked only for boxes that touch). Boxes are read from `entries` now: a member whose box moved
    // since the build is found only where its old cells overlap the query, so callers list
    // moved members elsewhere and refuse them here.
    template <typename Keep>
    void Query(const Bounds& query, const std::vector<ColliderEntry>& entries,
               std::vector<int>& out, Keep&& keep) const;

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    float originX_ = 0.f, originZ_ = 0.f;
    float cellSize_ = kCellSize;
    int nx_ = 0, nz_ = 0;
    std::vector<int> cellStart_;  // nx*nz + 1 offsets into items_
    std::vector<int> items_;
    std::vector<int> large_;
    std::vector<int> fill_;                    // scratch of Build
    mutable std::vector<std::uint32_t> seen_;  // per entry: the query that last listed it
    mutable std::uint32_t stamp_ = 0;
};

template <typename Keep>
void ColliderGrid::Query(const Bounds& query, const std::vector<ColliderEntry>& entries,
                         std::vector<int>& out, Keep&& keep) const {
    for (int i : large_)
        if (entries[i].aabb.Intersects(query) && keep(i)) out.push_back(i);
    if (nx_ == 0) return;
    if (++stamp_ == 0) {  // wrapped: forget every mark
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const int x0 = CellX(query.min().x), x1 = CellX(query.max().x);
    const int z0 = CellZ(query.min().z), z1 = CellZ(query.max().z);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = z * nx_ + x;
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const int i = items_[k];
                if (seen_[i] == stamp_) continue;
                seen_[i] = stamp_;
                if (entries[i].aabb.Intersects(query) && keep(i)) out.push_back(i);
            }
        }
    }
}

}  // namespace ab
