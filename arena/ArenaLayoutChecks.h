#pragma once

namespace ab {

class JsonNode;
struct ArenaLayout;

// The geometric rules of an arena layout (see ArenaLayout.h), checked once its members have
// been read: extents and centring, points on the floor and clear of obstacles, spawn spacing,
// the island apart from the arena, the vendors' kinds. A broken rule throws ContentError at the
// JSON place of the offending entry.
class ArenaLayoutChecks {
public:
    static void Check(const ArenaLayout& layout, const JsonNode& root);
};

}  // namespace ab
