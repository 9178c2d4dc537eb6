#pragma once

#include "art/models/CharacterBody.h"

namespace ab {

// Clothing and gear over the body: capes, mantles, shoulder plates, badges, sashes, belts,
// crosses, epaulettes, kilts, shields on the back, vests, buttons, moss.
class BodyExtras {
public:
    static void Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& look);
};

}  // namespace ab
