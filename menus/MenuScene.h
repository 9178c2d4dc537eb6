#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace ab {

class Button;
class Camera;
class Character;
class CharacterSelection;
class Engine;
class FadeScreen;
class GameObject;
class InputField;
class LeagueSelection;
class LoadingScreen;
class MenuController;
class NotEnoughCoins;
class PagingScrollView;
class QuestsController;
class RateUsController;
class DailyRewardCell;
class DailyRewardController;
class AdsLoader;
class SceneRegistry;
class Text;
class Transform;
class WeaponSelection;

// The menu scene "MenuScreen": the scene services first (what the caller's `services` makes:
// the registries and settings kept across scene loads), then the 3D backdrop with the character
// rig (MenuBackdrop), the menu's canvas (MenuHud: profile, buttons, stat list), its panels and
// dialogs, the selection screens and the league map, the loading overlay and the fade-in, and
// the MenuController with every reference set. Nothing wakes before the build is over.
//
// The parts a driver needs (tests, the app's autoplay) come back in MenuSceneParts; the
// scene's buttons are real UI buttons, so pressing them is what a click does.
struct MenuSceneParts {
    MenuController* controller = nullptr;
    LoadingScreen* loadingScreen = nullptr;
    Camera* camera = nullptr;
    Character* rig = nullptr;
    GameObject* canvas = nullptr;  // the menu's screen-space canvas
    Transform* dialogs = nullptr;  // the dialog canvas's safe area, for other panels
    InputField* nickInput = nullptr;
    Text* coinsValue = nullptr;
    Button* play = nullptr;        // opens the mode panel
    Button* deathMatch = nullptr;  // in the mode panel
    Button* league = nullptr;      // in the mode panel
    Button* closeModes = nullptr;
    Button* characters = nullptr;
    Button* weapons = nullptr;
    Button* quests = nullptr;
    Button* stats = nullptr;
    Button* moreCoins = nullptr;
    Button* terms = nullptr;
    Button* sound = nullptr;        // the sound and music switch (SoundsButton)
    Button* vibration = nullptr;    // the vibration switch (VibroButton)
    Button* exit = nullptr;         // opens the exit dialog
    Button* exitConfirm = nullptr;  // quits
    Button* exitCancel = nullptr;
    // The selection screens (cards in catalogue order) and the league map.
    std::vector<Button*> characterCells, weaponCells;
    Button* charactersBack = nullptr;
    Button* weaponsBack = nullptr;
    Button* buyCharacter = nullptr;
    Button* upgradeCharacter = nullptr;
    Button* buyWeapon = nullptr;
    Button* upgradeWeapon = nullptr;
    LeagueSelection* leagueMap = nullptr;
    PagingScrollView* zoneView = nullptr;
    Button* leagueBack = nullptr;
    std::array<Button*, 5> zones{};
    // The dialogs and the other helpers' panels.
    NotEnoughCoins* notEnoughCoins = nullptr;
    Button* watchVideo = nullptr;
    Button* shortageClose = nullptr;
    RateUsController* rateUs = nullptr;
    std::array<Button*, 5> stars{};
    Button* rate = nullptr;
    Button* rateLater = nullptr;
    QuestsController* questsPanel = nullptr;
    Button* questsClose = nullptr;
    DailyRewardController* dailyReward = nullptr;
    std::array<DailyRewardCell*, 5> dailyCells{};
    Button* dailyCollect = nullptr;
    AdsLoader* adsLoader = nullptr;
};

class MenuScene {
public:
    static constexpr std::string_view kName = "MenuScreen";

    using Services = std::function<void(Engine&)>;
    using Built = std::function<void(const MenuSceneParts&)>;

    // Registers "MenuScreen"; `built` (may be empty) hears of every build.
    static void Register(SceneRegistry& scenes, Services services, Built built = {});
    static MenuSceneParts Build(Engine& engine, const Services& services);
};

}  // namespace ab
