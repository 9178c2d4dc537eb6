#include "platform/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {
// Clamped before the conversion, so far-away and non-finite coordinates stay in range.
int CellOf(float v, float origin, float size, int count) {
    const float f = std::floor((v - origin) / size);
    if (!(f > 0.f)) return 0;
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
    // Grown with room to spare, so a field that changes a little does not allocate each build.
    if (seen_.capacity() < entries.size()) seen_.reserve(2 * entries.size());
    seen_.assign(entries.size(), 0);
    if (cellStart_.capacity() < kMaxCells) cellStart_.reserve(kMaxCells);
    if (fill_.capacity() < kMaxCells) fill_.reserve(kMaxCells);
    stamp_ = 0;
    if (members.empty()) {
        nx_ = nz_ = 0;
        cellStart_.assign(1, 0);
        return;
    }
    Vec3 lo = entries[members[0]].aabb.min(), hi = entries[members[0]].aabb.max();
    for (int i : members) {
        lo = glm::min(lo, entries[i].aabb.min());
        hi = glm::max(hi, entries[i].aabb.max());
    }
    originX_ = lo.x;
    originZ_ = lo.z;
    const float span = std::max(hi.x - lo.x, hi.z - lo.z);
    cellSize_ = std::max(kCellSize, span / kMaxCellsPerAxis);
    nx_ = CellOf(hi.x, lo.x, cellSize_, kMaxCellsPerAxis + 1) + 1;
    nz_ = CellOf(hi.z, lo.z, cellSize_, kMaxCellsPerAxis + 1) + 1;

    // Two passes: count per cell, then fill, so the cells live in one array.
    cellStart_.assign(static_cast<size_t>(nx_ * nz_) + 1, 0);
    auto forCells = [&](int i, auto&& fn) {
        const Bounds& b = entries[i].aabb;
        const int x0 = CellX(b.min().x), x1 = CellX(b.max().x);
        const int z0 = CellZ(b.min().z), z1 = CellZ(b.max().z);
        if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerMember) return false;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                fn(z * nx_ + x);
        return true;
    };
    for (int i : members)
        if (!forCells(i, [&](int cell) { ++cellStart_[cell + 1]; })) large_.push_back(i);
    for (size_t c = 1; c < cellStart_.size(); ++c)
        cellStart_[c] += cellStart_[c - 1];
    const auto itemCount = static_cast<size_t>(cellStart_.back());
    if (items_.capacity() < itemCount) items_.reserve(2 * itemCount);
    items_.resize(itemCount);
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i : members)
        forCells(i, [&](int cell) { items_[fill_[cell]++] = i; });
}

}  // namespace ab
