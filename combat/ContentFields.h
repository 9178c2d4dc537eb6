#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "art/ui/UpgradeIcons.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Mathf.h"
#include "platform/ui/BuiltinSprites.h"

namespace ab {

// Small readers shared by the ability and perk content files.
struct ContentFields {
    // An object whose members are among `names` (plus "//" comments), so a misspelt key is
    // reported instead of silently taking a default.
    static void ExpectMembers(const JsonNode& node, std::initializer_list<std::string_view> names) {
        if (!node.IsObject()) node.Fail("an object");
        for (const std::string& key : node.Keys()) {
            if (key == "//") continue;
            if (std::find(names.begin(), names.end(), key) == names.end())
                node[key].Fail("no member named \"" + key + "\" (misspelt?)");
        }
    }

    // The picture of an ability or perk: one of the drawn upgrade pictures ("Upgrades/...") or
    // a built-in icon ("Icons/...").
    static std::string ReadIcon(const JsonNode& node) {
        std::string icon = node.NonEmptyString();
        const bool builtIn = std::find(BuiltinSprites::kNames.begin(), BuiltinSprites::kNames.end(),
                                       icon) != BuiltinSprites::kNames.end();
        if (!builtIn && !UpgradeIcons::Contains(icon))
            node.Fail("an upgrade picture (\"Upgrades/...\") or a built-in icon (\"Icons/...\")");
        return icon;
    }

    static Vec3 ReadVec3(const JsonNode& node, float lo, float hi) {
        if (!node.IsArray() || node.Size() != 3) node.Fail("an array of 3 numbers");
        return Vec3{node.At(0).Float(lo, hi), node.At(1).Float(lo, hi), node.At(2).Float(lo, hi)};
    }
};

}  // namespace ab
