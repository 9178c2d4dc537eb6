#pragma once

#include "art/models/CharacterBody.h"

namespace ab {

// Hats, helmets, crowns and hair: the top of a character's silhouette, built under the "Head"
// joint from the body's head frame.
class HeadgearBuilder {
public:
    static void Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& look);
};

}  // namespace ab
