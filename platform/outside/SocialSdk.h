#pragma once

namespace ab {

// The social network SDK as the game sees it: started once with default settings and no
// callbacks (it then reports the application's launches by itself).
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual void Start() = 0;
    virtual bool isStarted() const = 0;
};

}  // namespace ab
