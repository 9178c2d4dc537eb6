#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/UiRect.h"

namespace ab {

class UiPainter;

// Icons by name, drawn from shapes (the game ships no image files). An Image whose `sprite`
// names a registered icon draws it in its rectangle, tinted by the image colour; an unknown or
// empty name draws the plain colour. The UiSystem starts with the built-in icons
// (BuiltinSprites); the game may register its own under new names or replace them.
//
// An icon may also give its outline: the shape a filled image showing it is cut to (a round
// icon's cooldown pie stays round). Without one, fills are cut to the image's rectangle.
class SpriteRegistry {
public:
    // Draws the icon into `rect` (window points) with `color`.
    using Drawer = std::function<void(UiPainter&, const UiRect&, const Color&)>;
    // The icon's outline when drawn into `rect` (window points).
    using Outline = std::function<FillOutline(const UiRect&)>;

    // One icon of a family registered together.
    struct Entry {
        std::string_view name;
        Drawer drawer;
        Outline outline = {};
    };

    // A family of the game's own icons at once (MenuIcons, MenuSprites, BattleUiSprites,
    // SettingsSprites, RewardSprites): each family's class names its icons as constants and
    // registers them as one table, so an icon is one constant and one row.
    void RegisterAll(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries)
            Register(std::string(e.name), e.drawer, e.outline);
    }
    void Register(std::string name, Drawer drawer, Outline outline = {}) {
        if (outline)
            outlines_[name] = std::move(outline);
        else
            outlines_.erase(name);
        drawers_[std::move(name)] = std::move(drawer);
    }
    const Drawer* Find(std::string_view name) const {
        auto it = drawers_.find(name);
        return it == drawers_.end() ? nullptr : &it->second;
    }
    const Outline* FindOutline(std::string_view name) const {
        auto it = outlines_.find(name);
        return it == outlines_.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t size() const { return drawers_.size(); }

private:
    std::map<std::string, Drawer, std::less<>> drawers_;
    std::map<std::string, Outline, std::less<>> outlines_;
};

}  // namespace ab
