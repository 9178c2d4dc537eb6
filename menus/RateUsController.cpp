/*
 * Keeps the rating dialog's state and decides when it may appear. Stars set the rating through
 * SetRating, Rate acts on it, and CLose records a dismissal; a completed rating and a dismissal
 * both report an event and hide the object. The stored rate_us flag links them: either path can
 * clear it, and ShouldDisplayRateUs reads it first.
 */
#include "menus/RateUsController.h"

#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/DeploymentSettings.h"
#include "ads_analytics/ProfileEvents.h"
#include "menus/RatingStar.h"
#include "platform/core/Clock.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"
#include "profile/RankManager.h"

namespace ab {

bool RateUsController::ShouldDisplayRateUs() const {
    Preferences& prefs = Preferences::Instance();
    return prefs.GetRateUs() && RankManager::Instance().Rank() >= kMinRank &&
           Clock::Current().LocalNow() >= prefs.GetRateUsDate();
}

void RateUsController::Show() {
    resultRating = 0;
    // Zero empties every star, as their values start at 1, and hides a warning left over from the
    // last showing.
    SetRating(0);
    gameObject().SetActive(true);
}

void RateUsController::SetRating(int rating) {
    resultRating = rating;
    // A pick of 3 fills the stars valued 1 to 3 and empties 4 and 5. Children without a RatingStar
    // are passed over.
    if (GameObject* row = stars.get())
        for (Transform* child : row->transform().children())
            if (RatingStar* s = child->gameObject().GetComponent<RatingStar>())
                if (GameObject* filled = s->star.get()) filled->SetActive(s->value <= rating);
    if (GameObject* w = warning.get()) w->SetActive(false);
}

void RateUsController::Rate() {
    if (resultRating == 0) {
        if (GameObject* w = warning.get()) w->SetActive(true);
        return;
    }
    Preferences::Instance().SetRateUs(false);
    if (resultRating == kStoreStars)
        Application::OpenURL(Application::WithQuery(DeploymentSettings::Instance().storePageUrl,
                                                    "id", Application::PackageIdentifier()));
    ProfileEvents::RateUs(resultRating, AnalyticsProfile::AccountLevel());
    gameObject().SetActive(false);
}

void RateUsController::CLose() {
    Preferences& prefs = Preferences::Instance();
    if (prefs.GetRateUs()) {
        // The next showing and the count of dismissals change together.
        ProfileTransaction change("rating dialog dismissal");
        const int count = prefs.GetRateUsCount();
        // A stored count of 0 gives 420 seconds, 1 or more gives 3600. At a stored count of 3 the
        // new count is 4, which also clears the flag.
        const int delay = count <= 0 ? kFirstDelaySeconds : kLaterDelaySeconds;
        if (change.active()) {
            prefs.SetRateUsDate(Clock::Current().LocalNow().AddSeconds(delay));
            prefs.SetRateUsCount(count + 1);
            if (count + 1 == kMaxDismissals) prefs.SetRateUs(false);
            change.Commit();
        }
    }
    // Rating 0 marks a dismissal in the event. It is sent, and the dialog closes, even when
    // nothing was stored above.
    ProfileEvents::RateUs(0, AnalyticsProfile::AccountLevel());
    gameObject().SetActive(false);
}

}  // namespace ab
