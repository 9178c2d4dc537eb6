/*
 * Switches a league card between its three looks and sizes it by its place on screen. UpdateState
 * runs on demand and is the one place that writes the progress text, so new progress shows after
 * another call with Active.
 */
#include "league/LeagueZone.h"

#include <cmath>

#include "league/LeagueManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ab {

void LeagueZone::UpdateState(State state) {
    state_ = state;
    if (GameObject* o = locked.get()) o->SetActive(state == State::Locked);
    if (GameObject* o = active.get()) o->SetActive(state == State::Active);
    if (GameObject* o = passed.get()) o->SetActive(state == State::Passed);
    if (state == State::Active)
        if (Text* t = progress.get()) {
            const LeagueManager& league = LeagueManager::Instance();
            t->text = TextFormat::F("{0} / {1}", league.BestStage(), league.TotalStages());
        }
}

float LeagueZone::ScaleAt(float x, int width) {
    // On a 1000 pixel screen, x = 450 gives 450 / 500 = 0.9, and x = 300 gives 0.6, raised to 0.8.
    // Widths below 2 return early, which avoids dividing by zero.
    const int half = width / 2;
    if (half <= 0) return 1.f;
    const float h = static_cast<float>(half);
    const float s = (h - std::abs(x - h)) / h;
    return Mathf::Clamp(s, kMinScale, 1.f);
}

void LeagueZone::Update() {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!rect || !canvas) return;
    const std::optional<UiRect> screen = rect->ScreenRect();
    if (!screen) return;
    const float s = ScaleAt(screen->center().x, static_cast<int>(canvas->screenSize().x));
    transform().SetLocalScale(Vec3{s, s, 1.f});
}

}  // namespace ab
