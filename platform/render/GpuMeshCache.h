#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace ab {

// The GPU copies of meshes: one vertex array per mesh (positions and normals, indices) that also
// reads per-instance data from the renderer's instance buffer. Uploaded on first use, dropped
// when the mesh itself is gone (checked by Collect). Needs a current GL context.
class GpuMeshCache {
public:
    struct Entry {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::weak_ptr<const Mesh> mesh;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // The entry for a mesh, uploading it first if needed. `instanceBuffer` is bound to the
    // instance attributes of a new vertex array.
    const Entry& Get(const std::shared_ptr<const Mesh>& mesh, unsigned instanceBuffer);
    // Frees entries whose mesh no longer exists.
    void Collect();
    size_t size() const { return entries_.size(); }

    // Points a vertex array's instance attributes at `byteOffset` in the instance buffer (the
    // first instance of a batch). The vertex array and the buffer must be bound.
    static void PointInstances(std::size_t byteOffset);

private:
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace ab
