#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/ColliderEntry.h"

namespace ab {

// One broad-phase layer: the members' boxes as they were at the last Build, copied side by side
// (a query reads them without touching the entries), and a uniform grid over the ground plane
// (x, z) listing each member in every cell its box covers; members too large for that (a floor,
// a zone) are kept aside and tested by every query. A layer of few members is not gridded: a
// query tests every box, which costs less than visiting cells. Cells are stored flat (offsets +
// one index array) and every buffer is kept between builds, so neither a build nor a query
// allocates once the buffers have grown.
class ColliderGrid {
public:
    static constexpr float kCellSize = 4.f;        // metres: a wall segment, a few characters
    static constexpr int kMaxCellsPerAxis = 64;    // larger arenas get larger cells
    static constexpr int kMaxCellsPerMember = 64;  // above this a member is kept aside
    static constexpr size_t kMaxCells = (kMaxCellsPerAxis + 1) * (kMaxCellsPerAxis + 1) + 1;
    static constexpr size_t kFlatMembers = 48;  // up to this many members: no grid

    // Rebuilds over `members` (indices into `entries`, placed by their `aabb`).
    void Build(const std::vector<ColliderEntry>& entries, const std::vector<int>& members);
    // Appends to `out` the entry index of every member on a layer of `mask` whose box at the
    // build touches `query` and that `keep(index)` accepts, each once, in no set order (`keep`
    // is asked only for boxes that touch). A member whose box or layer changed since the build
    // is found as it was, so callers list changed members elsewhere and refuse them here.
    template <typename Keep>
    void Query(const Bounds& query, LayerMask mask, std::vector<int>& out, Keep&& keep) const;

private:
    struct Member {
        Bounds box;  // the entry's aabb at the build
        LayerMask layerBit;
        int entry;
        bool Meets(const Bounds& query, LayerMask mask) const {
            return (layerBit & mask) != 0 && box.Intersects(query);
        }
    };
    int CellX(float x) const;
    int CellZ(float z) const;

    std::vector<Member> members_;
    float originX_ = 0.f, originZ_ = 0.f;
    float cellSize_ = kCellSize;
    int nx_ = 0, nz_ = 0;                      // 0: not gridded (few members, or none)
    std::vector<int> cellStart_;               // nx*nz + 1 offsets into items_
    std::vector<int> items_;                   // positions in members_
    std::vector<int> large_;                   // positions in members_
    std::vector<int> fill_;                    // scratch of Build
    mutable std::vector<std::uint32_t> seen_;  // per member: the query that last listed it
    mutable std::uint32_t stamp_ = 0;
};

template <typename Keep>
void ColliderGrid::Query(const Bounds& query, LayerMask mask, std::vector<int>& out,
                         Keep&& keep) const {
    if (nx_ == 0) {
        for (const Member& m : members_)
            if (m.Meets(query, mask) && keep(m.entry)) out.push_back(m.entry);
        return;
    }
    for (int k : large_) {
        const Member& m = members_[static_cast<size_t>(k)];
        if (m.Meets(query, mask) && keep(m.entry)) out.push_back(m.entry);
    }
    if (++stamp_ == 0) {  // wrapped: forget every mark
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const int x0 = CellX(query.min().x), x1 = CellX(query.max().x);
    const int z0 = CellZ(query.min().z), z1 = CellZ(query.max().z);
    for (int z = z0; z <= z1; ++z) {
        const int row = z * nx_;
        const int* start = cellStart_.data() + row;
        for (int k = start[x0]; k < start[x1 + 1]; ++k) {
            // A row's cells are adjacent in items_, so the row is one run.
            const int at = items_[static_cast<size_t>(k)];
            if (seen_[static_cast<size_t>(at)] == stamp_) continue;
            seen_[static_cast<size_t>(at)] = stamp_;
            const Member& m = members_[static_cast<size_t>(at)];
            if (m.Meets(query, mask) && keep(m.entry)) out.push_back(m.entry);
        }
    }
}

}  // namespace ab
