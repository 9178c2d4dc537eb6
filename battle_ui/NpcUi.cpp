/*
 * Creates a label on the shared canvas, fills in its translated name, and copies position and
 * camera rotation to it each frame. If Awake cannot make the label, textIndicator stays empty and
 * the other methods do nothing.
 */
#include "battle_ui/NpcUi.h"

#include "battle_ui/NpcIndicator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

void NpcUi::Awake() {
    if (Camera* c = Camera::Main(engine())) cam = &c->transform();
    canvas = engine().FindWithTag("WorldSpaceCanvas");
    GameObject* root = canvas.get();
    // The row is child index 1, so the canvas needs at least two children.
    if (!root || !labelTemplate || root->transform().childCount() <= kTextsRow) return;
    if (GameObject* label =
            labelTemplate->Instantiate(engine(), root->transform().GetChild(kTextsRow)))
        textIndicator = label->GetComponent<NpcIndicator>();
}

void NpcUi::Start() {
    if (NpcIndicator* label = textIndicator.get())
        if (Text* nick = label->nick.get())
            nick->text = Localization::Instance().Translate(npcNameKey);
}

void NpcUi::LateUpdate() {
    NpcIndicator* label = textIndicator.get();
    if (!label) return;
    // Retried here because the main camera may not have existed yet in Awake.
    if (!cam)
        if (Camera* c = Camera::Main(engine())) cam = &c->transform();
    const Transform* anchor = target.get();
    label->transform().SetPosition((anchor ? *anchor : transform()).position());
    if (const Transform* view = cam.get()) label->transform().SetRotation(view->rotation());
}

void NpcUi::ShowLabel(bool show) {
    if (NpcIndicator* label = textIndicator.get()) label->gameObject().SetActive(show);
}

void NpcUi::OnEnable() {
    ShowLabel(true);
}

void NpcUi::OnDisable() {
    ShowLabel(false);
}

// The label hangs under the canvas, not under this object, so it has to be destroyed explicitly.
void NpcUi::OnDestroy() {
    if (NpcIndicator* label = textIndicator.get()) engine().Destroy(&label->gameObject());
}

}  // namespace ab
