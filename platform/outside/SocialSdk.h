#pragma once

namespace ab {

// The social network SDK as the game sees it: initialised once with default settings and no
// callbacks (it then reports the application's launches by itself).
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual void Init() = 0;
    virtual bool isInitialized() const = 0;
};

}  // namespace ab
