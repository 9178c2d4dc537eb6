/*
 * Fills in the text and cup for the active league, shows the object, and keeps the caller's
 * callback until Close runs it.
 */
#include "battle_ui/LeagueCompletedController.h"

#include "league/LeagueManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

void LeagueCompletedController::Show(std::function<void()> action) {
    finishAction = std::move(action);
    struct Cup {
        const char* key;
        const std::string* sprite;
    };
    const Cup cups[] = {{"bronze_league_passed", &bronze},
                        {"silver_league_passed", &silver},
                        {"gold_league_passed", &gold}};
    const int league = LeagueManager::Instance().ActiveLeague();
    // League 1 reads cups[0] and 3 reads cups[2]; the check keeps values such as 0 or 4 from
    // indexing outside the array.
    if (league >= 1 && league <= 3) {
        const Cup& c = cups[league - 1];
        if (Text* text = notice.get()) text->text = Localization::Instance().Translate(c.key);
        if (Image* image = cup.get()) image->sprite = *c.sprite;
    }
    gameObject().SetActive(true);
}

void LeagueCompletedController::Close() {
    // Moved out and cleared before the call, so the callback can itself call Show without its new
    // action being wiped afterwards.
    std::function<void()> done = std::move(finishAction);
    finishAction = nullptr;
    gameObject().SetActive(false);
    if (done) done();
}

bool LeagueCompletedController::isShowing() const {
    return gameObject().activeSelf();
}

}  // namespace ab
