/*
 * Runs one countdown that both feeds the number on screen and decides when the next rune is made.
 * Start finds the arena and puts an indicator under the canvas; Update lowers the countdown,
 * refreshes the indicator from it and, at zero, swaps the old rune for a random new one;
 * LateUpdate then places the indicator. The arena, the rune and the indicator may each be absent,
 * and the countdown runs on regardless.
 */
#include "combat/RunePlacement.h"

#include <charconv>

#include "combat/ArenaController.h"
#include "combat/RuneIndicator.h"
#include "platform/core/Extensions.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr int kRuneIndicatorRow = 1;  // child of the world-space canvas holding rune timers

}  // namespace

void RunePlacement::Start() {
    if (GameObject* manager = engine().FindWithTag("ArenaManager"))
        arenaController_ = manager->GetComponent<ArenaController>();
    if (!arenaController_) Log::Error("rune point '{}': no ArenaController", gameObject().name());
    GameObject* canvas = engine().FindWithTag("WorldSpaceCanvas");
    canvas_ = canvas;
    if (canvas && indicatorTemplate && canvas->transform().childCount() > kRuneIndicatorRow) {
        GameObject* made = indicatorTemplate->Instantiate(
            engine(), canvas->transform().GetChild(kRuneIndicatorRow));
        indicator_ = made->GetComponent<RuneIndicator>();
    } else if (indicatorTemplate) {
        Log::Warn("rune point '{}': no world-space canvas row for its indicator",
                  gameObject().name());
    }
}

void RunePlacement::Update() {
    generationTimeOut -= Time::deltaTime();
    if (RuneIndicator* ind = indicator_.get()) {
        const GameObject* lying = rune_.get();
        // A taken rune can still exist until its requested destruction is carried out, so it
        // already counts as gone here.
        ind->gameObject().SetActive(!lying || lying->destroyRequested());
        // Formatted only when the shown whole second changes.
        if (const int shown = Mathf::RoundToInt(generationTimeOut); shown != shownSeconds_) {
            shownSeconds_ = shown;
            // Whole seconds as digits; short enough to live inside the string (no allocation).
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
            ind->timer.assign(digits, end);
        }
    }
    if (generationTimeOut > 0) return;
    // Restarted before the early returns below, so an attempt that makes no rune waits a full
    // period instead of trying again every frame. The overshoot is dropped: from -0.01 the next
    // wait is 15 s, not 14.99 s.
    generationTimeOut = kRunePeriodSeconds;
    if (GameObject* old = rune_.get()) engine().Destroy(old);
    rune_.reset();
    ArenaController* arena = arenaController_.get();
    if (!arena || runes.empty()) return;
    const std::shared_ptr<const Template>& chosen = Extensions::Random(runes);
    if (!chosen) return;
    const Vec3 at = (runePosition ? *runePosition : transform()).position();
    rune_ = arena->RuneAppear(*chosen, at);
}

void RunePlacement::LateUpdate() {
    if (RuneIndicator* ind = indicator_.get())
        ind->transform().SetPosition((target ? *target : transform()).position());
}

void RunePlacement::OnDestroy() {
    // The indicator hangs under the canvas, not under this object, so it is destroyed separately.
    if (RuneIndicator* ind = indicator_.get()) engine().Destroy(&ind->gameObject());
}

}  // namespace ab
