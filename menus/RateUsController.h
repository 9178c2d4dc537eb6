#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

// The rating dialog, which asks a user who has progressed a little to rate the game: the rank-up
// window calls ShouldDisplayRateUs when it closes and then Show. Five stars lead to the store
// page; fewer only close it; either way it never shows again. Dismissing it without rating
// delays the next showing (7 minutes after the first dismissal, an hour after later ones) and
// the fourth dismissal ends the showings. Stored: "rate_us", "rate_us_count", "rate_us_date".
class RateUsController : public Component {
public:
    static constexpr int kMinRank = 2;  // stored rank (shown 3) from which it may show
    static constexpr int kMaxDismissals = 4;
    static constexpr int kFirstDelaySeconds = 7 * 60;
    static constexpr int kLaterDelaySeconds = 60 * 60;
    static constexpr int kStoreStars = 5;

    Ref<GameObject> stars;    // the parent of the RatingStar buttons
    Ref<GameObject> warning;  // "choose the stars first"
    int resultRating = 0;     // 0 = none picked, else 1..5

    // "rate_us" still true, stored rank above 1, and now not before "rate_us_date".
    bool ShouldDisplayRateUs() const;
    void Show();
    void SetRating(int rating);
    // The rate button: without stars it shows the warning and stays open.
    void Rate();
    // The close button.
    void CLose();
};

}  // namespace ab
