#pragma once

#include <string>

#include "ads_analytics/DeploymentSettings.h"

namespace ab::test {

// Deployment settings of the right forms for tests that start the outside services.
inline DeploymentSettings AdTestSettings() {
    DeploymentSettings s;
    s.adSdkKey = std::string(DeploymentSettings::kSdkKeyLength, 'k');
    s.interstitialAdUnitId = "00000000000000a1";
    s.rewardedAdUnitId = "00000000000000b2";
    s.attributionDeveloperKey = std::string(DeploymentSettings::kDeveloperKeyLength, 'd');
    s.privacyPolicyUrl = "https://example.com/privacy";
    s.storePageUrl = "https://example.com/store";
    return s;
}

}  // namespace ab::test
