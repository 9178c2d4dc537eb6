#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "app/PageStatus.h"
#include "league/LeagueManager.h"
#include "profile/ProfileFixture.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

// The status the browser test reads instead of pixels: a button it lists is where a finger
// taps it, and the profile's numbers are the stored ones.
class PageStatusTest : public test::ProfileTest {
protected:
    void SetUp() override {
        test::ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<test::LanguageScope>("EN");
        world = std::make_unique<GameWorld>(BattleContent::Load());
        ASSERT_TRUE(world->Start());
    }
    void TearDown() override {
        world.reset();
        language.reset();
        LeagueManager::ResetInstance();
        test::ProfileTest::TearDown();
    }
    nlohmann::json Status() { return nlohmann::json::parse(PageStatus::Json(*world, 7)); }
    // The listed button whose path ends in `name`; null when none is.
    static nlohmann::json Button(const nlohmann::json& status, const std::string& name) {
        for (const nlohmann::json& b : status["buttons"]) {
            const std::string path = b["path"];
            if (path.size() >= name.size() &&
                path.compare(path.size() - name.size(), name.size(), name) == 0)
                return b;
        }
        return nullptr;
    }

    std::unique_ptr<test::LanguageScope> language;
    std::unique_ptr<GameWorld> world;
};

TEST_F(PageStatusTest, ListsWhatAFingerCanTapAndATapThereLands) {
    prefs().SetDeathMatchCount(3);
    prefs().SetCoins(120);
    nlohmann::json accept;
    for (int i = 0; i < 600 && accept.is_null(); ++i) {  // the consent panel waits for the ads
        world->Step();
        accept = Button(Status(), "/Accept");
    }
    const nlohmann::json status = Status();
    EXPECT_EQ(status["frames"], 7);
    EXPECT_EQ(status["scene"], "MenuScreen");
    EXPECT_TRUE(status["user"].is_null());
    EXPECT_EQ(status["result"], false);
    EXPECT_EQ(status["battles"], 3);
    EXPECT_EQ(status["coins"], 120);
    ASSERT_FALSE(accept.is_null()) << status.dump();
    EXPECT_TRUE(Button(status, "/Collect").is_null()) << "the daily reward lies under the panel";

    const Vec2 at{accept["x"].get<float>(), accept["y"].get<float>()};
    world->input().PointerDown(1, at);
    world->input().PointerUp(1, at);
    for (int i = 0; i < 30; ++i)
        world->Step();
    EXPECT_TRUE(Button(Status(), "/Accept").is_null()) << "the panel closed";
    EXPECT_FALSE(Button(Status(), "/Collect").is_null()) << Status().dump();
}

}  // namespace
}  // namespace ab
