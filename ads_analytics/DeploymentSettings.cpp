/*
 * Turns the deployment JSON into a DeploymentSettings or throws at the first problem. Load reads
 * the file and hands it to Parse, which checks the key names of all three objects before it reads
 * a value, then passes each value through Form, Address or the mode list. Instance keeps one
 * parsed copy for the whole run.
 */
#include "ads_analytics/DeploymentSettings.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {

constexpr std::string_view kHttps = "https://";

// The cast matters because char may be signed, and std::isalnum is undefined for negative values
// other than EOF.
bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
// Unreserved and reserved URL characters and "%": no spaces, quotes, angle brackets, braces,
// backslashes or control characters.
bool IsUrlChar(char c) {
    constexpr std::string_view kOther = "-._~:/?#[]@!$&'()*+,;=%";
    return IsAlnum(c) || kOther.find(c) != std::string_view::npos;
}

// A key or identifier of a fixed form. The error does not echo the value: it may be a real key.
template <typename Pred>
std::string Form(const JsonNode& node, size_t length, Pred allowed, const char* what) {
    // Length is counted in bytes and must match exactly. With length 86, an 85-character key
    // reports "found 85 characters", while 86 characters with a space in them report "found 86
    // characters with others among them".
    std::string value = node.String();
    if (value.size() != length || !std::all_of(value.begin(), value.end(), allowed)) {
        // Tested again because the condition above stops at a wrong length without looking at the
        // characters.
        const bool badChars = !std::all_of(value.begin(), value.end(), allowed);
        throw ContentError(node.file(), node.pointer(),
                           "expected " + std::to_string(length) + " " + what + ", found " +
                               std::to_string(value.size()) + " characters" +
                               (badChars ? " with others among them" : ""));
    }
    return value;
}

std::string Address(const JsonNode& node) {
    std::string value = node.String();
    if (!DeploymentSettings::IsHttpsAddress(value)) node.Fail("an https:// address with a host");
    return value;
}

// Keys that earlier files used, with the names they have now.
struct Renamed {
    std::string_view old, now;
};
// The hint is given only where the new name is allowed: "dev_key" under "attribution" is told
// about "developer_key", but under "ad_service" it gets the general "no such setting" error.
constexpr Renamed kRenamed[] = {{"dev_key", "developer_key"}};

// A misspelt key is an error rather than a setting silently left at nothing; a key of an
// older file says what it is called now.
void OnlyKeys(const JsonNode& node, std::initializer_list<std::string_view> allowed) {
    // Checked first, so that Keys() is asked only of an object.
    if (!node.IsObject()) node.Fail("an object");
    std::string list;
    for (std::string_view a : allowed)
        list += (list.empty() ? "" : ", ") + std::string(a);
    for (const std::string& key : node.Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        for (const Renamed& r : kRenamed)
            if (key == r.old && std::find(allowed.begin(), allowed.end(), r.now) != allowed.end())
                throw ContentError(
                    node.file(), node.pointer() + "/" + key,
                    "this setting is now named \"" + std::string(r.now) + "\"; rename the key");
        throw ContentError(node.file(), node.pointer() + "/" + key,
                           "no such setting; expected one of " + list);
    }
}

}  // namespace

bool DeploymentSettings::IsHttpsAddress(std::string_view text) {
    if (text.substr(0, kHttps.size()) != kHttps) return false;
    const std::string_view rest = text.substr(kHttps.size());
    // The host ends at the first "/", "?" or "#". For "a.b/c?d" hostEnd is 3; with none of them
    // find_first_of gives npos, which min turns into the full length.
    const size_t hostEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    // Only letters, digits, dots and hyphens pass, so a port ("a.b:8080") or a user name before
    // "@" makes the address invalid.
    for (char c : host)
        if (!IsAlnum(c) && c != '.' && c != '-') return false;
    return std::all_of(rest.begin(), rest.end(), IsUrlChar);
}

DeploymentSettings DeploymentSettings::Parse(const nlohmann::json& doc,
                                             const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    OnlyKeys(root, {"ad_service", "attribution", "privacy_policy_url", "store_page_url"});
    const JsonNode ads = root["ad_service"];
    OnlyKeys(ads, {"sdk_key", "interstitial_ad_unit_id", "rewarded_ad_unit_id", "desktop_mode"});
    const JsonNode attribution = root["attribution"];
    OnlyKeys(attribution, {"developer_key"});

    DeploymentSettings s;
    s.adSdkKey = Form(ads["sdk_key"], kSdkKeyLength, IsKeyChar,
                      "characters of letters, digits, \"-\" and \"_\"");
    s.interstitialAdUnitId = Form(ads["interstitial_ad_unit_id"], kAdUnitIdLength, IsLowerHex,
                                  "lower-case hexadecimal digits");
    s.rewardedAdUnitId = Form(ads["rewarded_ad_unit_id"], kAdUnitIdLength, IsLowerHex,
                              "lower-case hexadecimal digits");
    const JsonNode mode = ads["desktop_mode"];
    // OneOf's result is compared with 0, the place of "auto", so "auto" must stay first in the
    // list. It leaves desktopAdMode empty and never reaches ParseDesktopAdMode.
    if (mode.OneOf({"auto", "fill", "none", "flaky", "instant"}) != 0)
        s.desktopAdMode = ParseDesktopAdMode(mode.String());
    s.attributionDeveloperKey =
        Form(attribution["developer_key"], kDeveloperKeyLength, IsAlnum, "letters and digits");
    s.privacyPolicyUrl = Address(root["privacy_policy_url"]);
    s.storePageUrl = Address(root["store_page_url"]);
    return s;
}

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
    return Parse(JsonNode::LoadFile(file), file.string());
}

const DeploymentSettings& DeploymentSettings::Instance() {
    // A function-local static is initialised once, even with several threads calling. If Load
    // throws, it stays uninitialised and the next call reads the file again.
    static const DeploymentSettings settings = Load(Paths::Content("deployment.json"));
    return settings;
}

}  // namespace ab
