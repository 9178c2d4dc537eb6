/*
 * Uploads each mesh to GL once and hands out the vertex array that draws it. Get looks the mesh up
 * by id and builds its buffers on a miss, PointInstances moves the instance attributes to the
 * start of a batch, and Collect frees the entries whose mesh has died.
 */
#include "platform/render/GpuMeshCache.h"

#include "platform/render/Gl.h"

#include "platform/render/DrawList.h"

namespace ab {

namespace {
constexpr GLuint kPosition = 0, kNormal = 1;
constexpr GLuint kInstanceFirst =
    2;  // model matrix 2..5, colour 6, emission 7, pattern 8, params 9
constexpr GLuint kInstanceVec4s = 8;

void Release(GpuMeshCache::Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ebo);
}
}  // namespace

// Release deletes GL objects, so the cache has to go before the GL context does.
GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, e] : entries_)
        Release(e);
}

void GpuMeshCache::PointInstances(std::size_t byteOffset) {
    for (GLuint i = 0; i < kInstanceVec4s; ++i) {
        // An instance is 128 bytes, so a batch starting at instance 10 passes 1280 and its colour
        // (i = 4) is read from 1344.
        const std::size_t offset = byteOffset + i * sizeof(glm::vec4);
        glVertexAttribPointer(kInstanceFirst + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                              reinterpret_cast<const void*>(offset));
    }
}

const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh,
                                             unsigned instanceBuffer) {
    auto it = entries_.find(mesh->id());
    if (it != entries_.end()) return it->second;
    Entry e;
    // Held weakly, so the cache doesn't keep the mesh alive and Collect can see it expire.
    e.mesh = mesh;
    e.indexCount = static_cast<int>(mesh->indices().size());
    glGenVertexArrays(1, &e.vao);
    glBindVertexArray(e.vao);
    glGenBuffers(1, &e.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &e.ebo);
    // The bound vertex array stores the element buffer binding, so this buffer must stay bound
    // until that array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    // glVertexAttribPointer records whichever buffer is on GL_ARRAY_BUFFER, so the instance buffer
    // must replace the vertex buffer before PointInstances runs.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < kInstanceVec4s; ++i) {
        glEnableVertexAttribArray(kInstanceFirst + i);
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(kInstanceFirst + i, 1);
    }
    PointInstances(0);
    glBindVertexArray(0);
    // References into an unordered_map survive later inserts, so the returned entry stays valid
    // until Collect erases it.
    return entries_.emplace(mesh->id(), e).first->second;
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ab
