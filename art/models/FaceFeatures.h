#pragma once

#include "art/models/CharacterBody.h"

namespace ab {

// Beards, moustaches, ears, tusks, eye patches and earrings, under the "Head" joint.
class FaceFeatures {
public:
    static void Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& look);
};

}  // namespace ab
