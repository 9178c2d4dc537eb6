/*
 * Defines the five zone themes and applies one to a scene. The themes are built together on first
 * use into one constant table, and lookups by id, zone index or name return entries of it, so all
 * users of a theme share the same materials. The table's order must match the ArenaThemeId values,
 * because lookups use the number as the index. BuildSun and ApplySky then copy a theme's light,
 * fog and sky into a scene; use both with the same theme, since the fog takes the sky's colour.
 */
#include "art/arena/ArenaThemes.h"

#include <algorithm>
#include <array>

#include "art/models/ModelKit.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MaterialPalette.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

using MP = MaterialPalette;

// Creates a new material on each call, so floor, wall, obstacle and prop never share one. Specular
// stays 0 unless given; the Tundra's ice wall is the one that sets it.
std::shared_ptr<Material> Patterned(const char* name, std::uint32_t base, SurfacePattern p,
                                    std::uint32_t patternColor, float scale, float specular = 0) {
    auto m = Material::Create(name, MP::Hex(base));
    m->pattern = p;
    m->patternColor = MP::Hex(patternColor);
    m->patternScale = scale;
    m->specular = specular;
    return m;
}

// Leaves the sun's angle and the fog at ArenaTheme's defaults: pitch 50, yaw -30, and no fog
// because fogEnd 0 is below fogStart 40.
ArenaTheme Meadow() {
    ArenaTheme t;
    t.id = ArenaThemeId::Meadow, t.name = "Meadow";
    t.floor = Patterned("Meadow grass", 0x6AA84F, SurfacePattern::Speckle, 0x4E8A3A, 0.45f);
    t.wall = Patterned("Meadow stone wall", 0xA8A498, SurfacePattern::Grid, 0x6E6A60, 0.9f);
    t.obstacle = Patterned("Meadow hedge", 0x3E7A34, SurfacePattern::Speckle, 0x2E6026, 0.3f);
    t.prop = Patterned("Meadow wood", 0x9A6A3A, SurfacePattern::Stripes, 0x7A4E28, 0.12f);
    t.trim = MP::Metal(0x8A8E94), t.accent = MP::Glow(0xFFE060, 1.f), t.decoration = 0xF0E040;
    // The strongest sun of the five themes.
    t.sky = MP::Hex(0x8CC4EC), t.sun = MP::Hex(0xFFF4DC), t.sunIntensity = 1.05f;
    t.skyAmbient = MP::Hex(0x7A90A8), t.groundAmbient = MP::Hex(0x4A5A38);
    return t;
}

ArenaTheme Shambles() {
    ArenaTheme t;
    t.id = ArenaThemeId::Shambles, t.name = "Shambles";
    t.floor = Patterned("Shambles cobbles", 0x80766C, SurfacePattern::Checker, 0x6C6258, 0.7f);
    t.wall = Patterned("Shambles timber", 0xDCCCA8, SurfacePattern::Grid, 0x4A3020, 1.4f);
    t.obstacle = Patterned("Shambles crate", 0xA0703E, SurfacePattern::Grid, 0x5A3A20, 0.5f);
    t.prop = Patterned("Shambles planks", 0x8A5A32, SurfacePattern::Stripes, 0x6A4226, 0.15f);
    t.trim = MP::Metal(0x5A5A5E), t.accent = MP::Glow(0xFF9030, 1.f), t.decoration = 0xA02828;
    t.sky = MP::Hex(0xB4AC98), t.sun = MP::Hex(0xF0E0C0), t.sunIntensity = 0.9f;
    t.sunEulerDegrees = {45, 20, 0};
    t.skyAmbient = MP::Hex(0x8A8478), t.groundAmbient = MP::Hex(0x4A4036);
    // Fog needs an end beyond its start; it takes the sky's colour in BuildSun, so distant
    // geometry fades into the background.
    t.fogStart = 30, t.fogEnd = 90;
    return t;
}

ArenaTheme Tundra() {
    ArenaTheme t;
    t.id = ArenaThemeId::Tundra, t.name = "Tundra";
    t.floor = Patterned("Tundra snow", 0xE6EEF6, SurfacePattern::Speckle, 0xC4D4E6, 0.6f);
    t.wall = Patterned("Tundra ice", 0x9CC8E4, SurfacePattern::Grid, 0x78A8CC, 2.f, 0.6f);
    t.obstacle = Patterned("Tundra rock", 0x7E8A98, SurfacePattern::Speckle, 0x6A7684, 0.4f);
    t.prop = Patterned("Tundra pine wood", 0x6A4A30, SurfacePattern::Stripes, 0x54381E, 0.12f);
    t.trim = MP::Metal(0xB8C8D8), t.accent = MP::Glow(0x60D0FF, 1.f), t.decoration = 0xF4F8FC;
    t.sky = MP::Hex(0xC8DCEE), t.sun = MP::Hex(0xE4EEFF), t.sunIntensity = 0.95f;
    // The lowest sun of the five at 35 degrees, which casts the longest shadows.
    t.sunEulerDegrees = {35, -50, 0};
    t.skyAmbient = MP::Hex(0x9AB0CC), t.groundAmbient = MP::Hex(0x8898AC);
    t.fogStart = 25, t.fogEnd = 80;
    return t;
}

// Sets a steep sun but no fog, so the default fogEnd of 0 keeps the view clear.
ArenaTheme Desert() {
    ArenaTheme t;
    t.id = ArenaThemeId::Desert, t.name = "Desert";
    t.floor = Patterned("Desert sand", 0xE2C284, SurfacePattern::Stripes, 0xD2B070, 1.1f);
    t.wall = Patterned("Desert sandstone", 0xC89A62, SurfacePattern::Grid, 0xA07848, 1.f);
    t.obstacle = Patterned("Desert block", 0xD4A870, SurfacePattern::Grid, 0xB08652, 0.75f);
    t.prop = Patterned("Desert palm wood", 0x9A7048, SurfacePattern::Stripes, 0x7A5432, 0.14f);
    t.trim = MP::Metal(0x2A9A9A), t.accent = MP::Glow(0x30E0C0, 1.f), t.decoration = 0x4A8A3A;
    t.sky = MP::Hex(0xF2DCA8), t.sun = MP::Hex(0xFFF0D0), t.sunIntensity = 0.95f;
    t.sunEulerDegrees = {60, 10, 0};
    t.skyAmbient = MP::Hex(0x8A7A64), t.groundAmbient = MP::Hex(0x6A5234);
    return t;
}

ArenaTheme Dungeon() {
    ArenaTheme t;
    t.id = ArenaThemeId::Dungeon, t.name = "Dungeon";
    t.floor = Patterned("Dungeon flagstones", 0x4E4A54, SurfacePattern::Checker, 0x423E48, 1.5f);
    t.wall = Patterned("Dungeon masonry", 0x5C5864, SurfacePattern::Grid, 0x34303A, 0.8f);
    t.obstacle = Patterned("Dungeon block", 0x66606C, SurfacePattern::Grid, 0x3E3A44, 0.6f);
    t.prop = Patterned("Dungeon oak", 0x5A3A24, SurfacePattern::Stripes, 0x442A18, 0.12f);
    // The accent glows at 1.2 where the other themes use 1, to stand out in the weakest sunlight
    // of the five.
    t.trim = MP::Metal(0x6A6A70), t.accent = MP::Glow(0xFF7A20, 1.2f), t.decoration = 0x6A8A4A;
    t.sky = MP::Hex(0x16121C), t.sun = MP::Hex(0xC8B8E8), t.sunIntensity = 0.75f;
    t.sunEulerDegrees = {65, 30, 0};
    t.skyAmbient = MP::Hex(0x4A4060), t.groundAmbient = MP::Hex(0x2A2028);
    // The nearest fog of the five, starting at 18 and ending at 60.
    t.fogStart = 18, t.fogEnd = 60;
    return t;
}

// The local static is built once, on the first call, so no material is created before a theme is
// asked for. Keep the entries in enum order. A new theme also needs a larger array and a higher
// upper limit in ForZone.
const std::array<ArenaTheme, 5>& Table() {
    static const std::array<ArenaTheme, 5> themes = {Meadow(), Shambles(), Tundra(), Desert(),
                                                     Dungeon()};
    return themes;
}

}  // namespace

// Does no range check: `id` must be one of the enumerators, not an arbitrary number cast to the
// type.
const ArenaTheme& ArenaThemes::Get(ArenaThemeId id) {
    return Table()[static_cast<size_t>(id)];
}

const ArenaTheme& ArenaThemes::ForZone(int zoneIndex) {
    // Clamps before the cast, since a negative int would become a huge index: -1 gives the Meadow
    // and 7 the Dungeon.
    return Table()[static_cast<size_t>(std::clamp(zoneIndex, 0, 4))];
}

// Compares names exactly, including case: "Meadow" is found, "meadow" gives null. The pointer
// stays valid until the program ends, because it points into the static table.
const ArenaTheme* ArenaThemes::Find(std::string_view name) {
    for (const ArenaTheme& t : Table())
        if (t.name == name) return &t;
    return nullptr;
}

// The light's direction comes from the object's rotation. The light also carries the ambient
// colours and the fog, so a scene without this object gets none of the theme's fog settings.
GameObject* ArenaThemes::BuildSun(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    GameObject* o = engine.CreateObject(theme.name + " Sun", parent);
    o->transform().SetLocalRotation(ModelKit::Euler(theme.sunEulerDegrees));
    auto* l = o->AddComponent<DirectionalLight>();
    l->color = theme.sun;
    l->intensity = theme.sunIntensity;
    l->skyAmbient = theme.skyAmbient;
    l->groundAmbient = theme.groundAmbient;
    // Matches the background that ApplySky sets, which hides the edge where fogged geometry ends.
    l->fogColor = theme.sky;
    l->fogStart = theme.fogStart;
    l->fogEnd = theme.fogEnd;
    return o;
}

// Changes just the background colour; fog and light come from BuildSun.
void ArenaThemes::ApplySky(Camera& camera, const ArenaTheme& theme) {
    camera.backgroundColor = theme.sky;
}

}  // namespace ab
