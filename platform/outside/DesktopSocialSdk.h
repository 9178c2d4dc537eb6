#pragma once

#include "platform/outside/SocialSdk.h"

namespace ab {

// The desktop stand-in for the social network SDK: there is no social network on the
// desktop, so starting it only records that it happened (one information line).
class DesktopSocialSdk final : public SocialSdk {
public:
    void Start() override;
    bool isStarted() const override { return started_; }
    int startCount() const { return startCount_; }

private:
    bool started_ = false;
    int startCount_ = 0;
};

}  // namespace ab
