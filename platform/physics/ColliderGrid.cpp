#include "platform/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {
// Clamped before the conversion, so far-away and non-finite coordinates stay in range. Above
// zero the conversion's truncation is the floor (and cheaper than calling it).
int CellOf(float v, float origin, float size, int count) {
    const float f = (v - origin) / size;
    if (!(f >= 1.f)) return 0;
    return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
}
}  // namespace

int ColliderGrid::CellX(float x) const {
    return CellOf(x, originX_, cellSize_, nx_);
}
int ColliderGrid::CellZ(float z) const {
    return CellOf(z, originZ_, cellSize_, nz_);
}

void ColliderGrid::Build(const std::vector<ColliderEntry>& entries,
                         const std::vector<int>& members) {
    items_.clear();
    large_.clear();
    members_.clear();
    // Grown with room to spare, so a field that changes a little does not allocate each build.
    if (members_.capacity() < members.size()) members_.reserve(2 * members.size());
    for (int i : members)
        members_.push_back(Member{entries[static_cast<size_t>(i)].aabb,
                                  entries[static_cast<size_t>(i)].layerBit, i});
    stamp_ = 0;
    if (members.size() <= kFlatMembers) {
        nx_ = nz_ = 0;
        return;
    }
    if (seen_.capacity() < members_.size()) seen_.reserve(2 * members_.size());
    seen_.assign(members_.size(), 0);
    if (cellStart_.capacity() < kMaxCells) cellStart_.reserve(kMaxCells);
    if (fill_.capacity() < kMaxCells) fill_.reserve(kMaxCells);
    Vec3 lo = members_[0].box.min(), hi = members_[0].box.max();
    for (const Member& m : members_) {
        lo = glm::min(lo, m.box.min());
        hi = glm::max(hi, m.box.max());
    }
    originX_ = lo.x;
    originZ_ = lo.z;
    const float span = std::max(hi.x - lo.x, hi.z - lo.z);
    cellSize_ = std::max(kCellSize, span / kMaxCellsPerAxis);
    nx_ = CellOf(hi.x, lo.x, cellSize_, kMaxCellsPerAxis + 1) + 1;
    nz_ = CellOf(hi.z, lo.z, cellSize_, kMaxCellsPerAxis + 1) + 1;

    // Two passes: count per cell, then fill, so the cells live in one array.
    cellStart_.assign(static_cast<size_t>(nx_ * nz_) + 1, 0);
    auto forCells = [&](const Bounds& b, auto&& fn) {
        const int x0 = CellX(b.min().x), x1 = CellX(b.max().x);
        const int z0 = CellZ(b.min().z), z1 = CellZ(b.max().z);
        if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerMember) return false;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                fn(z * nx_ + x);
        return true;
    };
    for (size_t k = 0; k < members_.size(); ++k)
        if (!forCells(members_[k].box, [&](int cell) { ++cellStart_[cell + 1]; }))
            large_.push_back(static_cast<int>(k));
    for (size_t c = 1; c < cellStart_.size(); ++c)
        cellStart_[c] += cellStart_[c - 1];
    const auto itemCount = static_cast<size_t>(cellStart_.back());
    if (items_.capacity() < itemCount) items_.reserve(2 * itemCount);
    items_.resize(itemCount);
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t k = 0; k < members_.size(); ++k)
        forCells(members_[k].box, [&](int cell) { items_[fill_[cell]++] = static_cast<int>(k); });
}

}  // namespace ab
