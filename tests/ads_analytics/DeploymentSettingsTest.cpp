/*
 * Checks that deployment settings are read strictly. One test reads the loaded settings and pins
 * the form of their values; the others take a fresh copy of the shipped JSON, damage it in one
 * place and pass it to DeploymentSettings::Parse. A refusal must arrive as a ContentError whose
 * file, place and text lead to the faulty entry without printing a key's value.
 */
#include <gtest/gtest.h>

#include "ads_analytics/DeploymentSettings.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {

// Reads the file again on each call, so a test may edit its document freely and the next case
// still starts from valid content.
nlohmann::json Shipped() {
    return JsonNode::LoadFile(Paths::Content("deployment.json"));
}

TEST(DeploymentSettings, TheShippedFileHoldsPlaceholdersOfTheRightForms) {
    const DeploymentSettings s = DeploymentSettings::Instance();
    EXPECT_EQ(s.adSdkKey.size(), 86u);
    EXPECT_NE(s.adSdkKey.find("PLACEHOLDER"), std::string::npos);
    EXPECT_EQ(s.interstitialAdUnitId.size(), 16u);
    EXPECT_NE(s.interstitialAdUnitId, s.rewardedAdUnitId);
    EXPECT_EQ(s.attributionDeveloperKey.size(), 22u);
    // "auto" is stored as an empty optional, so code that reads the mode must handle having no
    // value.
    EXPECT_EQ(s.desktopAdMode, std::nullopt) << "\"auto\"";
    EXPECT_TRUE(DeploymentSettings::IsHttpsAddress(s.privacyPolicyUrl));
    EXPECT_TRUE(DeploymentSettings::IsHttpsAddress(s.storePageUrl));
}

TEST(DeploymentSettings, AValueOfTheWrongFormIsAnErrorNamingTheFileAndTheKey) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* place;
    };
    // Several values have the right length, so that only their characters can be refused: 85
    // letters plus "!" make 86, and "PLACEHOLDER-developer0" has 22. The first value is one
    // character short of 86. The last row adds a misspelt key beside the valid one, which shows
    // that unknown keys are errors too.
    const Case cases[] = {
        {"/ad_service/sdk_key", std::string(85, 'a'), "/ad_service/sdk_key"},
        {"/ad_service/sdk_key", std::string(85, 'a') + "!", "/ad_service/sdk_key"},
        {"/ad_service/interstitial_ad_unit_id", "00000000000000A1",
         "/ad_service/interstitial_ad_unit_id"},
        {"/ad_service/rewarded_ad_unit_id", "000000000000000", "/ad_service/rewarded_ad_unit_id"},
        {"/ad_service/desktop_mode", "sometimes", "/ad_service/desktop_mode"},
        {"/attribution/developer_key", "PLACEHOLDER-developer0", "/attribution/developer_key"},
        {"/privacy_policy_url", "http://example.com/privacy", "/privacy_policy_url"},
        {"/store_page_url", "https:///details", "/store_page_url"},
        {"/store_page_url", "https://example.com/a b", "/store_page_url"},
        {"/ad_service/sdk_kye", "x", "/ad_service/sdk_kye"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = Shipped();
        // Assigning through a JSON pointer replaces an existing value and creates a missing one,
        // which is how the misspelt key gets into the document.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            DeploymentSettings::Parse(doc, "data/deployment.json");
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "data/deployment.json");
            EXPECT_EQ(e.place(), c.place);
            // Decided by the pointer's spelling: "sdk_key" and "developer_key" count as secret,
            // while "sdk_kye" does not, so its value "x" may appear in the message.
            const bool secret = std::string_view(c.pointer).find("key") != std::string::npos;
            if (secret && c.value.is_string()) {
                EXPECT_EQ(std::string(e.what()).find(c.value.get<std::string>()), std::string::npos)
                    << "a key is never echoed: " << e.what();
            }
        }
    }
}

TEST(DeploymentSettings, AMissingKeyIsAnError) {
    nlohmann::json doc = Shipped();
    doc["attribution"].erase("developer_key");
    EXPECT_THROW(DeploymentSettings::Parse(doc, "d.json"), ContentError);
}

TEST(DeploymentSettings, AnOlderFilesKeyIsAnErrorThatNamesItsNewName) {
    nlohmann::json doc = Shipped();
    // Copied before the erase, and still a valid value, so the old name is the only thing wrong
    // with the document.
    const std::string key = doc["attribution"]["developer_key"];
    doc["attribution"].erase("developer_key");
    doc["attribution"]["dev_key"] = key;
    try {
        DeploymentSettings::Parse(doc, "data/deployment.json");
        ADD_FAILURE() << "the old key was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.place(), "/attribution/dev_key");
        const std::string what = e.what();
        EXPECT_NE(what.find("data/deployment.json"), std::string::npos) << what;
        EXPECT_NE(what.find("\"developer_key\""), std::string::npos) << what;
        EXPECT_EQ(what.find(key), std::string::npos) << "the key is not echoed: " << what;
    }
}

}  // namespace
}  // namespace ab
