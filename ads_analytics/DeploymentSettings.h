#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/outside/DesktopAdMode.h"

namespace ab {

// The settings of one deployment of the game: the outside services' keys and identifiers and
// the two web addresses. They live in data/deployment.json; the shipped file holds obvious
// placeholders of the right forms, never real keys:
//
//   {
//     "ad_service": {
//       "sdk_key": 86 characters of A-Z a-z 0-9 "-" "_",
//       "interstitial_ad_unit_id": 16 lower-case hexadecimal digits,
//       "rewarded_ad_unit_id": 16 lower-case hexadecimal digits,
//       "desktop_mode": "auto", "fill", "none", "flaky" or "instant"   (the desktop stand-in;
//                       "auto" = fill in a window, instant headless; --ads overrides it)
//     },
//     "attribution": { "developer_key": 22 letters and digits },
//     "privacy_policy_url": an https address (the consent panel's and the menu's terms link),
//     "store_page_url": an https address (the store's application-details page; the rate-us
//                       dialog adds the query key "id")
//   }
//
// Every key is required and no other key is allowed (a key an older file used is named with
// its new name); a value of the wrong form is a ContentError naming the file and the key
// ("data/deployment.json: at /ad_service/sdk_key: expected ..."). The app loads it once at start-up
// (Instance), so a bad file stops the program there.
struct DeploymentSettings {
    static constexpr size_t kSdkKeyLength = 86;
    static constexpr size_t kAdUnitIdLength = 16;
    static constexpr size_t kDeveloperKeyLength = 22;

    std::string adSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::optional<DesktopAdMode> desktopAdMode;  // none: "auto"
    std::string attributionDeveloperKey;
    std::string privacyPolicyUrl;
    std::string storePageUrl;

    // Reads and validates a file. Throws ContentError.
    static DeploymentSettings Load(const std::filesystem::path& file);
    // Validates a parsed document; `fileName` names it in errors. Throws ContentError.
    static DeploymentSettings Parse(const nlohmann::json& doc, const std::string& fileName);
    // data/deployment.json, loaded on first use (throws ContentError then).
    static const DeploymentSettings& Instance();

    // The forms, for other checks: an absolute https address with a host, made of URL
    // characters only.
    static bool IsHttpsAddress(std::string_view text);
};

}  // namespace ab
