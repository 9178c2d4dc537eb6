/*
 * Hands out one shared material per distinct look. Each factory fills a local prototype, MakeKey()
 * reduces its colour, emission and specular to bytes plus a kind number, and Cached() returns the
 * stored match or copies the prototype into the map. Callers asking for the same look get the same
 * object, so a change made through one pointer shows everywhere it is used.
 */
#include "platform/render/MaterialPalette.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/core/Mathf.h"

namespace ab {

namespace {

int Byte(float v) {
    // Clamps first, so 1.2 gives 255; 0.85 gives 216.75, rounded to 217.
    return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.f);
}

// Colour bytes, emission bytes, specular step, kind.
using Key = std::tuple<int, int, int, int, int, int, int, int, int>;

std::shared_ptr<Material> Cached(const Key& key, const Material& proto) {
    // The map's own reference keeps a material alive after its last user lets go.
    static std::map<Key, std::shared_ptr<Material>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache.emplace(key, std::make_shared<Material>(proto)).first->second;
}

// The unlit flag and render mode are not in the bytes, so kind must differ per factory: Solid and
// Unlit of one colour are told apart by it alone.
Key MakeKey(const Material& m, int kind) {
    return {Byte(m.color.r),    Byte(m.color.g),    Byte(m.color.b),
            Byte(m.color.a),    Byte(m.emission.r), Byte(m.emission.g),
            Byte(m.emission.b), Byte(m.specular),   kind};
}

std::string NameOf(const Color& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return buf;
}

}  // namespace

Color MaterialPalette::Hex(std::uint32_t rgb) {
    return Color::FromBytes(static_cast<int>((rgb >> 16) & 0xFF),
                            static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

std::shared_ptr<Material> MaterialPalette::Solid(const Color& c, float specular) {
    Material m;
    m.name = NameOf(c);
    // Alpha is forced to 1 before the key is made, so colours differing only in alpha share one
    // entry.
    m.color = Color{c.r, c.g, c.b, 1.f};
    m.specular = specular;
    return Cached(MakeKey(m, 0), m);
}

std::shared_ptr<Material> MaterialPalette::Glow(std::uint32_t rgb, float strength) {
    Material m;
    m.color = Hex(rgb);
    m.name = NameOf(m.color) + " glow";
    m.emission = Color{m.color.r * strength, m.color.g * strength, m.color.b * strength, 1.f};
    return Cached(MakeKey(m, 1), m);
}

std::shared_ptr<Material> MaterialPalette::Unlit(const Color& c) {
    Material m;
    m.name = NameOf(c) + " unlit";
    m.color = Color{c.r, c.g, c.b, 1.f};
    m.unlit = true;
    return Cached(MakeKey(m, 2), m);
}

std::shared_ptr<Material> MaterialPalette::Clear(const Color& c, bool glow) {
    Material m;
    m.name = NameOf(c) + " clear";
    m.color = c;
    m.mode = RenderMode::Transparent;
    m.unlit = glow;
    return Cached(MakeKey(m, glow ? 4 : 3), m);
}

}  // namespace ab
