#include "art/arena/ArenaBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/models/ModelKit.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;
using Footprint = ArenaBackdrop::Footprint;

// The colours of a theme's surroundings: the lower ground, the platform's foundation and two
// materials of its scenery.
struct Surroundings {
    std::uint32_t ground, groundPattern;
    SurfacePattern pattern;
    float patternScale;
    std::uint32_t foundation, foundationPattern;
    std::uint32_t sceneryA, sceneryB;  // foliage / roofs / rock, and trunks / walls / stone
};

Surroundings For(ArenaThemeId id) {
    switch (id) {
        case ArenaThemeId::Meadow:
            return {0x5A9A42, 0x4A8436, SurfacePattern::Speckle, 0.3f, 0x8A7456, 0x6E5A40,
                    0x3C7A30, 0x6A4A2C};
        case ArenaThemeId::Shambles:
            return {0x6E6250, 0x5E5444, SurfacePattern::Speckle, 0.35f, 0x77706A, 0x5A544E,
                    0x8A3A2A, 0xD8C8A4};
        case ArenaThemeId::Tundra:
            return {0xCCD8E6, 0xB4C4D8, SurfacePattern::Speckle, 0.5f, 0x8A9CB0, 0x6E8096,
                    0x2E5A46, 0x5A4430};
        case ArenaThemeId::Desert:
            return {0xD6B274, 0xC6A062, SurfacePattern::Stripes, 1.4f, 0xB88A56, 0x9A7044,
                    0xB08652, 0x4A8A3A};
        case ArenaThemeId::Dungeon:
            return {0x2C2832, 0x24202A, SurfacePattern::Checker, 2.f, 0x45404C, 0x302C36,
                    0x4A4652, 0x5C5864};
    }
    return For(ArenaThemeId::Meadow);
}

std::shared_ptr<Material> Patterned(const char* name, std::uint32_t base, std::uint32_t pattern,
                                    SurfacePattern p, float scale) {
    auto m = Material::Create(name, MP::Hex(base));
    m->pattern = p;
    m->patternColor = MP::Hex(pattern);
    m->patternScale = scale;
    return m;
}

// A fixed hash of a grid cell to 0..1, so the scatter is the same in every run and takes
// nothing from the game's random generator.
float Hash(int x, int z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                      static_cast<std::uint32_t>(z) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.f;
}

// Horizontal distance from `p` to the footprint (0 inside).
float Distance(const Footprint& f, Vec2 p) {
    const float dx = std::max(std::abs(p.x - f.center.x) - f.size.x * 0.5f, 0.f);
    const float dz = std::max(std::abs(p.y - f.center.y) - f.size.y * 0.5f, 0.f);
    return std::sqrt(dx * dx + dz * dz);
}

struct SceneryLooks {
    std::shared_ptr<Material> a, b, glow, snow;
};

// One piece of scenery standing on the lower ground at `at` (its foot), `size` about its scale
// and `kind` 0 or 1 choosing between the theme's two pieces.
void Piece(const ModelKit& kit, Transform& root, const ArenaTheme& theme, const SceneryLooks& m,
           Vec3 at, float size, int kind) {
    Transform& t = kit.Joint(root, "Scenery", at, Vec3{0, size * 97.f, 0});
    switch (theme.id) {
        case ArenaThemeId::Meadow:  // a broadleaf tree or a bush
            if (kind == 0) {
                kit.Part(t, "Trunk", P::Cylinder(), m.b, {0, 1.2f * size, 0},
                         Vec3{0.5f, 2.4f, 0.5f} * size);
                kit.Part(t, "Crown", P::LowSphere(), m.a, {0, 3.2f * size, 0}, Vec3{3.f * size});
            } else {
                kit.Part(t, "Bush", P::LowSphere(), m.a, {0, 0.6f * size, 0},
                         Vec3{2.2f, 1.4f, 2.f} * size);
            }
            break;
        case ArenaThemeId::Shambles:  // a cottage or a haystack
            if (kind == 0) {
                kit.Part(t, "Walls", P::Box(), m.b, {0, 1.5f * size, 0},
                         Vec3{4.f, 3.f, 3.2f} * size);
                kit.Part(t, "Roof", P::Pyramid(), m.a, {0, 3.9f * size, 0},
                         Vec3{4.6f, 1.8f, 3.8f} * size);
            } else {
                kit.Part(t, "Hay", P::Cylinder(), m.b, {0, 0.8f * size, 0},
                         Vec3{2.f, 1.6f, 2.f} * size);
            }
            break;
        case ArenaThemeId::Tundra:  // a snowy pine or a rock
            if (kind == 0) {
                kit.Part(t, "Trunk", P::Cylinder(), m.b, {0, 0.6f * size, 0},
                         Vec3{0.4f, 1.2f, 0.4f} * size);
                kit.Part(t, "Needles", P::Cone(), m.a, {0, 2.6f * size, 0},
                         Vec3{2.6f, 3.4f, 2.6f} * size);
                kit.Part(t, "Snow", P::Cone(), m.snow, {0, 3.9f * size, 0},
                         Vec3{1.2f, 1.2f, 1.2f} * size);
            } else {
                kit.Part(t, "Rock", P::LowSphere(), theme.obstacle, {0, 0.4f * size, 0},
                         Vec3{2.4f, 1.4f, 2.f} * size);
            }
            break;
        case ArenaThemeId::Desert:  // a rock or a cactus
            if (kind == 0) {
                kit.Part(t, "Rock", P::LowSphere(), m.a, {0, 0.5f * size, 0},
                         Vec3{3.f, 1.8f, 2.4f} * size);
            } else {
                kit.Part(t, "Cactus", P::Capsule(), m.b, {0, 1.4f * size, 0},
                         Vec3{0.6f, 1.4f, 0.6f} * size);
                kit.Part(t, "Arm", P::Capsule(), m.b, {0.5f * size, 1.7f * size, 0},
                         Vec3{0.35f, 0.5f, 0.35f} * size, {0, 0, -35});
            }
            break;
        case ArenaThemeId::Dungeon:  // a broken pillar or a glowing crystal
            if (kind == 0) {
                kit.Part(t, "Pillar", P::Cylinder(), m.b, {0, 2.f * size, 0},
                         Vec3{1.4f, 4.f, 1.4f} * size);
            } else {
                kit.Part(t, "Stone", P::LowSphere(), m.a, {0, 0.3f * size, 0},
                         Vec3{1.8f, 0.8f, 1.6f} * size);
                kit.Part(t, "Crystal", P::Crystal(), m.glow, {0, 1.1f * size, 0},
                         Vec3{0.7f, 1.8f, 0.7f} * size);
            }
            break;
    }
}

// Sorted cut positions along one axis: the ground's two edges and the holes' edges inside them.
std::vector<float> Cuts(const std::vector<Footprint>& holes, bool alongX) {
    const float e = ArenaBackdrop::kGroundExtent * 0.5f;
    std::vector<float> cuts{-e, e};
    for (const Footprint& h : holes) {
        const float c = alongX ? h.center.x : h.center.y,
                    half = (alongX ? h.size.x : h.size.y) * 0.5f;
        cuts.push_back(std::clamp(c - half, -e, e));
        cuts.push_back(std::clamp(c + half, -e, e));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

}  // namespace

std::vector<Footprint> ArenaBackdrop::GroundPieces(std::span<const Footprint> floors) {
    std::vector<Footprint> holes;
    for (const Footprint& f : floors) {
        const Vec2 size = f.size - Vec2{2.f * kGroundUnderlap};
        if (size.x > 0 && size.y > 0) holes.push_back({f.center, size});
    }
    // The cuts make a grid whose cells lie wholly inside or outside every hole. Runs of open
    // cells along x form strips, and a strip grows down the rows while the next row holds the
    // same run.
    const std::vector<float> xs = Cuts(holes, true), zs = Cuts(holes, false);
    const auto open = [&](std::size_t i, std::size_t j) {
        const Vec2 c{(xs[i] + xs[i + 1]) * 0.5f, (zs[j] + zs[j + 1]) * 0.5f};
        for (const Footprint& h : holes)
            if (std::abs(c.x - h.center.x) < h.size.x * 0.5f &&
                std::abs(c.y - h.center.y) < h.size.y * 0.5f)
                return false;
        return true;
    };
    struct Strip {
        std::size_t x0, x1, z0, z1;  // cells [x0, x1) x [z0, z1)
    };
    std::vector<Strip> strips;
    std::vector<std::size_t> growing;  // strips that reach the previous row
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        std::vector<std::size_t> next;
        for (std::size_t i = 0; i + 1 < xs.size();) {
            if (!open(i, j)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end + 1 < xs.size() && open(end, j))
                ++end;
            const auto same = std::find_if(growing.begin(), growing.end(), [&](std::size_t s) {
                return strips[s].x0 == i && strips[s].x1 == end;
            });
            if (same != growing.end()) {
                strips[*same].z1 = j + 1;
                next.push_back(*same);
            } else {
                strips.push_back({i, end, j, j + 1});
                next.push_back(strips.size() - 1);
            }
            i = end;
        }
        growing = std::move(next);
    }
    std::vector<Footprint> pieces;
    for (const Strip& s : strips)
        pieces.push_back({{(xs[s.x0] + xs[s.x1]) * 0.5f, (zs[s.z0] + zs[s.z1]) * 0.5f},
                          {xs[s.x1] - xs[s.x0], zs[s.z1] - zs[s.z0]}});
    return pieces;
}

GameObject* ArenaBackdrop::Build(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                 std::span<const Footprint> floors, float floorThickness) {
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    const Surroundings s = For(theme.id);
    GameObject* root = engine.CreateObject("Backdrop", parent);
    Transform& r = root->transform();

    const auto ground =
        Patterned("Backdrop ground", s.ground, s.groundPattern, s.pattern, s.patternScale);
    // Drawn after the rest, so what scenery and foundations hide is not shaded.
    ground->background = true;
    for (const Footprint& g : GroundPieces(floors))
        kit.Part(r, "Ground", P::Plane(), ground, {g.center.x, -kGroundDrop, g.center.y},
                 {g.size.x, 1.f, g.size.y});

    // Each floor stands on a foundation reaching down to the ground, a little inside its slab;
    // its top, always under the slab, is left out.
    constexpr float kInset = 0.05f;
    const auto foundation = Patterned("Backdrop foundation", s.foundation, s.foundationPattern,
                                      SurfacePattern::Grid, 0.9f);
    const float height = kGroundDrop - floorThickness;
    Vec2 lo{0}, hi{0};
    bool first = true;
    for (const Footprint& f : floors) {
        kit.Part(r, "Foundation", P::BoxSides(), foundation,
                 {f.center.x, -floorThickness - height * 0.5f, f.center.y},
                 {f.size.x - kInset, height, f.size.y - kInset});
        const Vec2 a = f.center - f.size * 0.5f, b = f.center + f.size * 0.5f;
        lo = first ? a : Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = first ? b : Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)};
        first = false;
    }

    // The scatter: a jittered grid over the floors' bounds and the band around them; a cell
    // keeps a piece when it is clear of every floor, within the band of one, and its hash says so.
    const SceneryLooks looks{MP::Solid(s.sceneryA), MP::Solid(s.sceneryB), theme.accent,
                             MP::Solid(0xF4F8FC)};
    constexpr float kKeepShare = 0.7f, kJitter = 0.35f;
    const int x0 = static_cast<int>(std::floor((lo.x - kSceneryBand) / kScenerySpacing));
    const int x1 = static_cast<int>(std::ceil((hi.x + kSceneryBand) / kScenerySpacing));
    const int z0 = static_cast<int>(std::floor((lo.y - kSceneryBand) / kScenerySpacing));
    const int z1 = static_cast<int>(std::ceil((hi.y + kSceneryBand) / kScenerySpacing));
    for (int gx = x0; gx <= x1; ++gx)
        for (int gz = z0; gz <= z1; ++gz) {
            if (Hash(gx, gz, 1) > kKeepShare) continue;
            const Vec2 p{(static_cast<float>(gx) + (Hash(gx, gz, 2) - 0.5f) * 2.f * kJitter) *
                             kScenerySpacing,
                         (static_cast<float>(gz) + (Hash(gx, gz, 3) - 0.5f) * 2.f * kJitter) *
                             kScenerySpacing};
            float nearest = kGroundExtent;
            for (const Footprint& f : floors)
                nearest = std::min(nearest, Distance(f, p));
            if (nearest < kSceneryClearance || nearest > kSceneryBand) continue;
            const float size = 0.8f + 0.5f * Hash(gx, gz, 4);
            Piece(kit, r, theme, looks, Vec3{p.x, -kGroundDrop, p.y}, size,
                  Hash(gx, gz, 5) < 0.5f ? 0 : 1);
        }
    return root;
}

}  // namespace ab
