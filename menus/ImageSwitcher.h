#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;

// A picture that cycles through a list of images (sprite names), each shown for animationTime
// seconds of game time, in order and round again. The first image shows on the first frame.
class ImageSwitcher : public Component {
public:
    std::vector<std::string> sprites;  // scene data
    float animationTime = 1.f;         // seconds per image, scene data

    const std::deque<std::string>& spritesQueue() const { return spritesQueue_; }

    void Start() override;
    void Update() override;

private:
    Ref<Image> image_;
    std::deque<std::string> spritesQueue_;
    double lastSwitch_ = 0.0;  // game time of the next switch
};

}  // namespace ab
