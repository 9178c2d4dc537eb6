#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class Text;

// The notice of the result screen after a league (or the whole campaign) was passed: the
// league's cup and text, chosen by LeagueManager's ActiveLeague, already advanced: 1 bronze
// ("bronze_league_passed"), 2 silver, 3 gold; any other value keeps text and cup as they are.
// The notice is this component's object. Close (its button) hides it and calls the callback
// once.
class LeagueCompletedController : public Component {
public:
    // ---- scene data -----------------------------------------------------------------------
    Ref<Text> notice;
    Ref<Image> cup;
    std::string bronze, silver, gold;  // the cups' sprites

    std::function<void()> finishAction;

    void Show(std::function<void()> action);
    void Close();
    bool isShowing() const;
};

}  // namespace ab
