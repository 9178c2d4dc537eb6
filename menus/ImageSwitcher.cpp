/*
 * Rotates a queue of sprite names, front to back, one step whenever game time passes the stored
 * switch time.
 */
#include "menus/ImageSwitcher.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ab {

void ImageSwitcher::Start() {
    image_ = GetComponent<Image>();
    spritesQueue_.assign(sprites.begin(), sprites.end());
}

void ImageSwitcher::Update() {
    const double now = Time::timeAsDouble();
    if (!(lastSwitch_ < now) || spritesQueue_.empty()) return;
    // Counted from this frame, not from the planned time: with 1 s per image, a switch at 5.02
    // sets the next after 6.02.
    lastSwitch_ = now + animationTime;
    std::string next = std::move(spritesQueue_.front());
    spritesQueue_.pop_front();
    if (Image* image = image_.get()) image->sprite = next;
    spritesQueue_.push_back(std::move(next));
}

}  // namespace ab
