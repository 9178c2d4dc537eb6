#pragma once

#include "platform/outside/SocialSdk.h"

namespace ab {

// The desktop stand-in for the social network SDK: there is no social network on the
// desktop, so initialising it only records that it happened (one information line).
class DesktopSocialSdk final : public SocialSdk {
public:
    void Init() override;
    bool isInitialized() const override { return initialized_; }
    int initCount() const { return initCount_; }

private:
    bool initialized_ = false;
    int initCount_ = 0;
};

}  // namespace ab
