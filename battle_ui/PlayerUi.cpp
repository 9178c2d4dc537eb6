/*
 * Ties a combatant to its floating bar and texts, which are objects of their own under the
 * world-space canvas. Awake makes them hidden, Setup binds a record and shows them, Update copies
 * health into them, and LateUpdate puts them at the anchor, turned like the camera. As they are
 * not children of the combatant, hiding, disabling and destroying it have to be passed on to them
 * explicitly. Damage, miss and heal numbers are spawned one by one at the same anchor.
 */
#include "battle_ui/PlayerUi.h"

#include "battle_ui/FloatingCombatText.h"
#include "battle_ui/PlayerBarsIndicator.h"
#include "battle_ui/PlayerTextIndicator.h"
#include "combat/Character.h"
#include "combat/PlayerInfo.h"
#include "platform/core/TextFormat.h"
#include "platform/render/Camera.h"
#include "platform/render/SeenThrough.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

constexpr const char* kCanvasTag = "WorldSpaceCanvas";
constexpr const char* kUserTag = "Player";

// Null when the template or parent is missing, or when the made object has no T. The indicator
// then stays empty, and the rest of the class skips it.
template <typename T>
T* MakeUnder(Engine& engine, const Template* t, Transform* parent) {
    if (!t || !parent) return nullptr;
    GameObject* made = t->Instantiate(engine, parent);
    return made ? made->GetComponent<T>() : nullptr;
}

// The count is checked before GetChild: a canvas with a single child gives null for index 1.
Transform* Row(GameObject* canvas, int index) {
    if (!canvas || canvas->transform().childCount() <= index) return nullptr;
    return canvas->transform().GetChild(index);
}

}  // namespace

void PlayerUi::Awake() {
    if (Camera* c = Camera::Main(engine())) cam = &c->transform();
    canvas = engine().FindWithTag(kCanvasTag);
    GameObject* root = canvas.get();
    barsIndicator =
        MakeUnder<PlayerBarsIndicator>(engine(), barsTemplate.get(), Row(root, kBarsRow));
    textIndicator =
        MakeUnder<PlayerTextIndicator>(engine(), textTemplate.get(), Row(root, kTextsRow));
    ShowIndicators(false);  // nothing to show before a record is set up
}

// Needs Awake to have made the indicators. It may be called again with another record: marker, bar
// colour and silhouette are written for the user and for others alike, so nothing is left over
// from the record before.
void PlayerUi::Setup(PlayerInfo& record) {
    info = &record;
    if (PlayerTextIndicator* texts = textIndicator.get()) {
        if (Text* nick = texts->nick.get()) nick->text = record.nick;
        if (Image* marker = texts->userMarker.get())
            marker->gameObject().SetActive(record.tag == kUserTag);
    }
    if (PlayerBarsIndicator* bars = barsIndicator.get())
        if (Image* fill = bars->health.get())
            fill->color = record.tag == kUserTag ? bars->userColor : bars->enemyColor;
    ShowSilhouette(record.tag == kUserTag,
                   Color{record.color.r, record.color.g, record.color.b, kSilhouetteAlpha});
    SetEnabled(true);
    ShowIndicators(true);
}

void PlayerUi::ShowSilhouette(bool show, const Color& color) {
    const Character* rig = GetComponent<Character>();
    if (!rig) return;
    for (Transform* part : {rig->models, rig->rightHand}) {
        if (!part) continue;
        SeenThrough* seen = part->gameObject().GetComponent<SeenThrough>();
        // Added only once a silhouette is wanted. Later calls reuse the component and switch it
        // off instead of removing it, and a part that never needed one goes without.
        if (!seen && show) seen = part->gameObject().AddComponent<SeenThrough>();
        if (!seen) continue;
        seen->color = color;
        seen->SetEnabled(show);
    }
}

void PlayerUi::Hide() {
    SetEnabled(false);
    ShowIndicators(false);
}

void PlayerUi::OnDisable() {
    ShowIndicators(false);  // also when the combatant object goes back to the pool
}

void PlayerUi::OnDestroy() {
    if (PlayerBarsIndicator* bars = barsIndicator.get()) engine().Destroy(&bars->gameObject());
    if (PlayerTextIndicator* texts = textIndicator.get()) engine().Destroy(&texts->gameObject());
}

void PlayerUi::ShowIndicators(bool show) {
    if (PlayerBarsIndicator* bars = barsIndicator.get()) bars->gameObject().SetActive(show);
    if (PlayerTextIndicator* texts = textIndicator.get()) texts->gameObject().SetActive(show);
}

void PlayerUi::Update() {
    if (!info) return;
    // Dividing by a float keeps the fraction: 30 of 120 fills 0.25 of the bar. A Health of zero
    // gives an empty bar rather than a division by zero.
    const float health = static_cast<float>(info->Health);
    if (PlayerBarsIndicator* bars = barsIndicator.get())
        if (Image* fill = bars->health.get())
            fill->fillAmount = health > 0 ? info->CurrentHealth / health : 0.f;
    if (PlayerTextIndicator* texts = textIndicator.get())
        if (Text* number = texts->currentHealth.get())
            number->text = TextFormat::F("{0}", info->CurrentHealth);
}

const Transform& PlayerUi::Anchor() const {
    const Transform* t = target.get();
    return t ? *t : transform();
}

void PlayerUi::LateUpdate() {
    // Tried again each frame while cam is empty, for instance when no main camera existed at
    // Awake. Until one is found, the indicators follow the anchor but are not turned.
    if (!cam)
        if (Camera* c = Camera::Main(engine())) cam = &c->transform();
    const Vec3 at = Anchor().position();
    const Transform* view = cam.get();
    for (Component* indicator : {static_cast<Component*>(barsIndicator.get()),
                                 static_cast<Component*>(textIndicator.get())}) {
        if (!indicator) continue;
        indicator->transform().SetPosition(at);
        // Copying the camera's rotation, rather than aiming at its position, keeps all labels
        // parallel to the screen wherever they stand.
        if (view) indicator->transform().SetRotation(view->rotation());
    }
}

// The number goes directly under the canvas, not into a row, and gets its place and rotation once,
// here; LateUpdate does not move it along with the combatant. Null without a canvas or template,
// and the Display calls then do nothing.
FloatingCombatText* PlayerUi::SpawnNumber() {
    GameObject* root = canvas.get();
    if (!root || !numberTemplate) return nullptr;
    const Transform* view = cam.get();
    GameObject* made =
        numberTemplate->Instantiate(engine(), &root->transform(), Anchor().position(),
                                    view ? view->rotation() : Quat{1, 0, 0, 0});
    return made ? made->GetComponent<FloatingCombatText>() : nullptr;
}

void PlayerUi::DisplayDamage(int value, bool isCritical, bool isSelfDamage) {
    if (FloatingCombatText* number = SpawnNumber())
        number->SetDamage(value, isCritical, isSelfDamage);
}

void PlayerUi::DisplayMiss(bool isSelfDamage) {
    if (FloatingCombatText* number = SpawnNumber()) number->SetMiss(isSelfDamage);
}

void PlayerUi::DisplayHeal(int value) {
    if (FloatingCombatText* number = SpawnNumber()) number->SetHeal(value);
}

}  // namespace ab
