#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// The three ad events of the analytics catalogue, sent by AdsIntegration. Each carries, in this
// order: "ad_type" ("interstitial" or "rewarded"), "placement" (the caller's), "result",
// "connection" (1 when the device reports any network reachability, else 0) and
// "account_level" (Rank + 1). None is flushed. Main thread only.
class AdEvents {
public:
    enum class AdType { Interstitial, Rewarded };
    static std::string_view TypeName(AdType type) {
        return type == AdType::Interstitial ? "interstitial" : "rewarded";
    }

    // "video_ads_available" with "result" "success" (an ad has just been asked to show) or
    // "not_available" (an interstitial check found none loaded).
    static void Available(AdType type, std::string_view placement, bool available, bool connection,
                          std::int32_t accountLevel);
    // "video_ads_started" with "result" "start", right after a successful "video_ads_available".
    static void Started(AdType type, std::string_view placement, bool connection,
                        std::int32_t accountLevel);
    // "video_ads_watch" when an ad closed: "result" "clicked" if the user tapped it, else
    // "watched".
    static void Watched(AdType type, std::string_view placement, bool clicked, bool connection,
                        std::int32_t accountLevel);
};

}  // namespace ab
