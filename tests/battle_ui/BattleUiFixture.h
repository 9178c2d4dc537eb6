#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/ArenaContent.h"
#include "battle_ui/BattleUiContent.h"
#include "combat/CombatContent.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "profile/CharactersData.h"
#include "profile/ProfileFixture.h"
#include "profile/WeaponsData.h"
#include "services/LanguageScope.h"

namespace ab::test {

constexpr double kFrame = 1.0 / 60.0;

// The arena content with the battle HUD's floating elements on the combatants, loaded once.
inline const std::shared_ptr<const ArenaContent>& DressedArenaContent() {
    static const auto content =
        ArenaContent::Load(AB_DATA_DIR, BattleUiContent::Dress(CombatContent::Load(AB_DATA_DIR)));
    return content;
}

// A headless battle view: a fresh profile, English texts, a main camera above and behind the
// origin looking at it, and the world-space canvas (tag "WorldSpaceCanvas") with its rows
// "Bars" and "Texts", as an arena scene has them.
class BattleUiTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<LanguageScope>("EN");
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->SetTag(std::string(Camera::kMainCameraTag));
        cam->transform().SetPosition(Vec3{0, 12, -9});
        cam->transform().LookAt(Vec3{0});
        camera = cam->AddComponent<Camera>();
        canvas = engine.CreateObject("WorldSpaceCanvas");
        canvas->SetTag("WorldSpaceCanvas");
        canvas->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        engine.CreateObject("Bars", &canvas->transform());
        engine.CreateObject("Texts", &canvas->transform());
    }
    void TearDown() override {
        language.reset();
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }

    // A record of the first catalogue character and weapon with this name, tag and health.
    static std::shared_ptr<PlayerInfo> Record(const std::string& nick, const std::string& tag,
                                              int health, const Color& color = Color{}) {
        auto info = std::make_shared<PlayerInfo>(1, CharactersData::BuiltIn().data.front(),
                                                 WeaponsData::BuiltIn().data.front());
        info->nick = nick;
        info->tag = tag;
        info->color = color;
        info->Health = health;
        info->CurrentHealth = static_cast<float>(health);
        return info;
    }
    Transform* Row(int index) const { return canvas->transform().GetChild(index); }
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    Engine engine;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    std::unique_ptr<LanguageScope> language;
};

}  // namespace ab::test
