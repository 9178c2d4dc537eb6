#pragma once

#include "art/models/CharacterLook.h"
#include "art/models/ModelKit.h"

namespace ab {

class Transform;

// The joints and measures of a built character body, for the pieces added on top (headgear,
// beards, capes) and for poses. Measures are in the model's local units before its overall
// scale; the head frame is relative to the "Head" joint (at the base of the skull).
struct BodyFrame {
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftForearm = nullptr;
    Transform* rightForearm = nullptr;
    Transform* leftHand = nullptr;
    Transform* rightHand = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Transform* leftShin = nullptr;
    Transform* rightShin = nullptr;
    float hipHeight = 0;    // hips joint above the feet
    float torsoHeight = 0;  // spine joint to shoulders
    float torsoWidth = 0;
    float torsoDepth = 0;
    float headRadius = 0;  // horizontal radius of the skull
    float headHeight = 0;  // base of the skull to the crown
    float faceZ = 0;       // front of the face
};

// Builds the jointed body of a character: hips, legs with shins and feet, torso, arms with
// forearms and hands, neck and head with eyes. Joint names are the pose contract: "Hips",
// "Spine", "Head", "LeftArm", "LeftForearm", "LeftHand", "RightArm", "RightForearm",
// "RightHand" (the weapon grip, at the centre of the fist), "LeftLeg", "LeftShin", "RightLeg",
// "RightShin". In the rest pose the character stands on y = 0 facing +Z with its arms hanging.
class CharacterBody {
public:
    static BodyFrame Build(const ModelKit& kit, Transform& root, const CharacterLook& look);
};

}  // namespace ab
