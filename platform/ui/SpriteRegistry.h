#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/UiRect.h"

namespace ab {

class UiPainter;

// Icons by name, drawn from shapes (the game ships no image files). An Image whose `sprite`
// names a registered icon draws it in its rectangle, tinted by the image colour; an unknown or
// empty name draws the plain colour. The UiSystem starts with the built-in icons
// (BuiltinSprites); the game may register its own under new names or replace them.
class SpriteRegistry {
public:
    // Draws the icon into `rect` (window points) with `color`.
    using Drawer = std::function<void(UiPainter&, const UiRect&, const Color&)>;

    void Register(std::string name, Drawer drawer) {
        drawers_[std::move(name)] = std::move(drawer);
    }
    const Drawer* Find(std::string_view name) const {
        auto it = drawers_.find(name);
        return it == drawers_.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t size() const { return drawers_.size(); }

private:
    std::map<std::string, Drawer, std::less<>> drawers_;
};

}  // namespace ab
