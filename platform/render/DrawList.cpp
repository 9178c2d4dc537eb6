/*
 * Turns the instances added for a frame into one flat instance array and a list of batches that
 * index into it. Add queues items per pass; Finish sorts each queue and appends it in drawing
 * order, so a batch is a contiguous run given by its first index and count. Finish leaves the
 * queues filled, so Clear has to come before the next frame's Adds.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace ab {

int ShaderVariantOf(const DrawInstance& instance) {
    // Adding 0.5 before the cast rounds to the nearest whole number, and the clamp keeps the
    // result a valid kind. Lit with specular 0.5 and pattern 2 becomes kind 3, so the variant is 3
    // * 5 + 2 = 17.
    int kind = std::clamp(static_cast<int>(instance.params.y + 0.5f), 0, kShadingKinds - 1);
    if (kind == static_cast<int>(Shading::Lit) && instance.params.z > 0) kind = kLitWithHighlight;
    const int pattern =
        std::clamp(static_cast<int>(instance.patternColor.w + 0.5f), 0, kPatternKinds - 1);
    return kind * kPatternKinds + pattern;
}

void DrawList::Clear() {
    for (auto& p : pending_)
        p.clear();
    instances_.clear();
    batches_.clear();
}

void DrawList::Add(DrawPass pass, const std::shared_ptr<const Mesh>& mesh,
                   const DrawInstance& instance, float depth, bool background) {
    auto& list = pending_[static_cast<int>(pass)];
    // The list size before the push is the item's position within its own pass, which later breaks
    // ties in the sort.
    list.push_back({mesh, instance, depth, static_cast<int>(list.size()),
                    splitByVariant_ ? ShaderVariantOf(instance) : 0,
                    background && pass == DrawPass::Opaque});
}

void DrawList::Group(std::vector<Pending>& items, DrawPass pass) {
    if (pass == DrawPass::Transparent) {
        // Far to near so blending composes; equal depths keep insertion order (an emitter's
        // particles share one depth and stay together in one batch).
        std::sort(items.begin(), items.end(), [](const Pending& a, const Pending& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        });
    } else {
        std::sort(items.begin(), items.end(), [](const Pending& a, const Pending& b) {
            // When the flags differ, a comes first exactly if b is the background one.
            if (a.background != b.background) return b.background;
            if (a.variant != b.variant) return a.variant < b.variant;
            if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
            return a.order < b.order;
        });
    }
    bool lastBackground = false;  // of the item before, which made or joined the last batch
    for (const Pending& p : items) {
        // Only neighbours merge: a transparent run of meshes A, B, A makes three batches, since
        // joining the two A's would break the depth order.
        if (batches_.empty() || batches_.back().pass != pass ||
            batches_.back().mesh.get() != p.mesh.get() || batches_.back().variant != p.variant ||
            lastBackground != p.background) {
            batches_.push_back({p.mesh, pass, static_cast<int>(instances_.size()), 0, p.variant});
        }
        instances_.push_back(p.instance);
        ++batches_.back().count;
        lastBackground = p.background;
    }
}

void DrawList::Finish() {
    // Emptying the results first lets a repeated Finish rebuild them instead of appending
    // duplicates.
    instances_.clear();
    batches_.clear();
    Group(pending_[static_cast<int>(DrawPass::Opaque)], DrawPass::Opaque);
    Group(pending_[static_cast<int>(DrawPass::Shadow)], DrawPass::Shadow);
    Group(pending_[static_cast<int>(DrawPass::Transparent)], DrawPass::Transparent);
    Group(pending_[static_cast<int>(DrawPass::SeenThrough)], DrawPass::SeenThrough);
}

int DrawList::triangleCount() const {
    int n = 0;
    for (const DrawBatch& b : batches_)
        n += b.mesh->triangleCount() * b.count;
    return n;
}

}  // namespace ab
