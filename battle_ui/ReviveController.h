#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class AdsLoader;
class Image;
class Text;
class Transform;

// The revive offer, shown a moment after the user died: the user's own character, a countdown
// of TotalTime seconds with its radial fill, and two buttons — watch a rewarded video
// ("revive") to fight on, or decline. The offer is this component's object: Show activates it,
// and every way out hides it and calls the callback once — true after a watched video, false
// when declined or when the time ran out. While the video is being fetched the countdown
// stands still; a failed video lets it go on from where it stopped.
class ReviveController : public Component {
public:
    static constexpr float TotalTime = 5.f;  // seconds

    // ---- scene data -----------------------------------------------------------------------
    Ref<AdsLoader> adsLoader;   // the waiting panel of the rewarded video
    Ref<Image> countdownImage;  // radial fill, time / TotalTime
    Ref<Text> countdownText;    // the seconds left, rounded
    Ref<Transform> characters;  // one display model per character, named like the records

    // ---- set by code ----------------------------------------------------------------------
    bool pause = false;
    float time = 0.f;  // seconds left
    std::function<void(bool)> onResult;

    void Show(std::function<void(bool)> callback);
    // The watch-video button.
    void Revive();
    // The decline button.
    void Close();
    bool isShowing() const;

    void Update() override;

private:
    void Finish(bool revived);
    void ShowTime();

    int request_ = 0;  // the offer being shown; a late video answer for an older one is ignored
};

}  // namespace ab
