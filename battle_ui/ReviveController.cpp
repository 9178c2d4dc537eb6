/*
 * Drives one timed offer from Show to Finish. Update drains the clock, and the clock, the decline
 * button or a watched video each lead to Finish. While an answer is awaited `pause` holds the
 * clock, and `request_` ties that answer to the offer that asked for it.
 */
#include "battle_ui/ReviveController.h"

#include <algorithm>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/Preferences.h"

namespace ab {

void ReviveController::Show(std::function<void(bool)> callback) {
    if (Transform* models = characters.get()) {
        const std::string selected = Preferences::Instance().GetCharacter();
        for (Transform* child : models->children())
            child->gameObject().SetActive(child->gameObject().name() == selected);
    }
    pause = false;
    time = TotalTime;
    onResult = std::move(callback);
    // An answer still on its way for an earlier offer now carries an old number, so Revive's
    // callback drops it.
    ++request_;
    ShowTime();
    gameObject().SetActive(true);
}

bool ReviveController::isShowing() const {
    return gameObject().activeSelf();
}

void ReviveController::Update() {
    if (pause) return;
    time -= Time::deltaTime();
    ShowTime();
    if (time <= 0.f) Finish(false);
}

void ReviveController::ShowTime() {
    // Rounding to nearest means 0.4 s left already reads "0" while the offer is still open.
    if (Text* text = countdownText.get())
        text->text = std::to_string(Mathf::RoundToInt(std::max(time, 0.f)));
    if (Image* fill = countdownImage.get()) fill->fillAmount = Mathf::Clamp01(time / TotalTime);
}

void ReviveController::Revive() {
    if (!isShowing() || pause) return;  // one video at a time
    pause = true;
    const int request = request_;
    // The answer may come late, so the callback goes through this Ref and checks it before
    // touching the component.
    Ref<ReviveController> self(this);
    auto done = [self, request](bool watched) {
        ReviveController* offer = self.get();
        if (!offer || offer->request_ != request || !offer->isShowing()) return;
        if (watched)
            offer->Finish(true);
        else
            offer->pause = false;
    };
    if (AdsLoader* loader = adsLoader.get())
        loader->Show(done, AdsIntegration::kRevive);
    else
        done(false);
}

void ReviveController::Close() {
    if (isShowing()) Finish(false);
}

void ReviveController::Finish(bool revived) {
    // Taken out and cleared before the call, so a callback that calls Show again keeps the new
    // callback it installs.
    std::function<void(bool)> callback = std::move(onResult);
    onResult = nullptr;
    ++request_;
    gameObject().SetActive(false);
    if (callback) callback(revived);
}

}  // namespace ab
