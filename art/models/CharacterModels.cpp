/*
 * Turns a look from the table into a complete model: an object tree with the jointed body, then
 * headgear, face and extras hung on it. The body comes first because the other three builders take
 * the BodyFrame it returns. The look's height is applied once, as the root's scale, so the
 * builders are not passed it separately.
 */
#include "art/models/CharacterModels.h"

#include "art/models/BodyExtras.h"
#include "art/models/CharacterBody.h"
#include "art/models/CharacterLookTable.h"
#include "art/models/FaceFeatures.h"
#include "art/models/Headgear.h"
#include "art/motion/PoseDriver.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {
constexpr float kShadowRadiusPerBulk = 0.42f;  // world units of shadow per unit of bulk
}

GameObject* CharacterModels::Build(Engine& engine, Transform* parent, std::string_view name) {
    const CharacterLook* look = CharacterLookTable::Find(name);
    if (!look) {
        Log::Warn("No character model named \"{}\"", name);
        return nullptr;
    }
    Engine::BuildScope scope(engine);
    GameObject* root = engine.CreateObject(look->name, parent);
    root->transform().SetLocalScale(Vec3{look->height});
    const ModelKit kit(engine);
    const BodyFrame body = CharacterBody::Build(kit, root->transform(), *look);
    HeadgearBuilder::Build(kit, body, *look);
    FaceFeatures::Build(kit, body, *look);
    BodyExtras::Build(kit, body, *look);
    // Half of the radius is fixed and half follows bulk, so the shadow grows more slowly than the
    // body: bulk 1.55 and height 1.12 give 0.42 * 1.275 * 1.12, about 0.6.
    root->AddComponent<BlobShadow>(kShadowRadiusPerBulk * (0.5f + 0.5f * look->bulk) *
                                   look->height);
    root->AddComponent<PoseDriver>();
    return root;
}

std::vector<GameObject*> CharacterModels::BuildAll(Engine& engine, Transform& models, bool active) {
    std::vector<GameObject*> out;
    for (const CharacterLook& l : CharacterLookTable::All()) {
        // Not null here, since the name comes from the same table that Build searches.
        GameObject* m = Build(engine, &models, l.name);
        m->SetActive(active);
        out.push_back(m);
    }
    return out;
}

std::vector<std::string> CharacterModels::Names() {
    std::vector<std::string> out;
    for (const CharacterLook& l : CharacterLookTable::All())
        out.push_back(l.name);
    return out;
}

Transform* CharacterModels::FindJoint(Transform& model, std::string_view name) {
    for (Transform* c : model.children()) {
        // A child is tested before its own subtree, and the starting transform itself is not
        // tested.
        if (c->gameObject().name() == name) return c;
        if (Transform* t = FindJoint(*c, name)) return t;
    }
    return nullptr;
}

}  // namespace ab
