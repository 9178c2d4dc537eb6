/*
 * Builds shareable materials, each factory starting from the defaults or a copy and changing only
 * what its kind needs.
 */
#include "platform/render/Material.h"

namespace ab {

std::shared_ptr<Material> Material::Create(std::string name, const Color& color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::CreateEmissive(std::string name, const Color& color,
                                                   const Color& emission) {
    auto m = Create(std::move(name), color);
    m->emission = emission;
    return m;
}

std::shared_ptr<Material> Material::CreateTransparent(std::string name, const Color& color) {
    auto m = Create(std::move(name), color);
    m->mode = RenderMode::Transparent;
    return m;
}

std::shared_ptr<Material> Material::TransparentVariant(float alpha) const {
    // Copies the whole material, so pattern, emission and specular carry over to the see-through
    // version.
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (see-through)";
    m->mode = RenderMode::Transparent;
    // Out-of-range values are clamped: 1.5 gives alpha 1.
    m->color.a = Mathf::Clamp01(alpha);
    return m;
}

}  // namespace ab
