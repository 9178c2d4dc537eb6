/*
 * Creates the daily-reward window as a tree of UI objects and returns raw pointers to the parts
 * that other code drives. Build registers the sprites, makes the window with its controller, calls
 * BuildCell for each day of the cycle and then adds the collect button, whose click goes to that
 * controller. BuildCell puts the pieces for all three reward kinds on a card and leaves their
 * pointers in its DailyRewardCell to be filled in. Creation order matters, since later siblings
 * are drawn over earlier ones.
 */
#include "profile/DailyRewardPanel.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "profile/DailyRewardCell.h"
#include "profile/DailyRewardController.h"
#include "profile/DailyRewardManager.h"
#include "profile/RewardPanelKit.h"
#include "profile/RewardPanelLook.h"
#include "profile/RewardSprites.h"
#include "services/Localization.h"

namespace ab {
namespace {

using K = RewardPanelKit;
using L = RewardPanelLook;

constexpr Vec2 kPanelSize{1600.f, 860.f};
// Five cells and four gaps take 5 * 264 + 4 * 30 = 1440 of the panel's 1600, leaving 80 on each
// side.
constexpr Vec2 kCellSize{264.f, 430.f};
constexpr float kCellGap = 30.f;
constexpr float kCellsY = 10.f;  // the row's centre above the panel's centre
constexpr float kFrameWidth = 6.f;
// Has to stay below kCellGap, or today's border would run into the neighbouring card.
constexpr float kSelectionWidth = 10.f;
constexpr Vec2 kIconSize{150.f, 150.f};
constexpr Color kAsDrawn{1.f, 1.f, 1.f, 1.f};
constexpr Vec2 kCollectSize{440.f, 104.f};
constexpr float kCollectY = 80.f;  // the button's centre above the panel's bottom edge

Image* Icon(Engine& e, Transform* parent, std::string name, const Color& color,
            std::string_view sprite) {
    GameObject* o = K::Widget(e, parent, std::move(name), Vec2{0.5f}, Vec2{0, 10}, kIconSize);
    return K::Picture(o, color, sprite);
}

DailyRewardCell* BuildCell(Engine& e, Transform* row, int day) {
    // Index 2 is the middle of the row, so days 0 to 4 give x = -588, -294, 0, 294 and 588. The 2
    // is tied to a cycle of five days.
    const float x = (static_cast<float>(day) - 2.f) * (kCellSize.x + kCellGap);
    GameObject* o =
        K::Widget(e, row, "Day" + std::to_string(day + 1), Vec2{0.5f}, Vec2{x, 0}, kCellSize);
    Transform* t = &o->transform();
    auto* cell = o->AddComponent<DailyRewardCell>();
    cell->day = day;
    cell->common = L::kCommon;
    cell->rare = L::kRare;
    cell->epic = L::kEpic;
    cell->legend = L::kLegend;

    // Drawn first, so the gold shows as a wide border around today's card.
    GameObject* selection = K::Fill(e, t, "Selection", -kSelectionWidth);
    K::Picture(selection, L::kGold, {}, L::kRowRounding + kSelectionWidth);
    cell->selection = selection;
    GameObject* frame = K::Fill(e, t, "QualityFrame");
    cell->qualityFrame = K::Picture(frame, L::kCoinDay, {}, L::kRowRounding);
    GameObject* card = K::Fill(e, t, "Card", kFrameWidth);
    K::Picture(card, L::kRow, {}, L::kRowRounding - kFrameWidth * 0.5f);
    Transform* c = &card->transform();

    GameObject* dayText =
        K::Widget(e, c, "DayText", Vec2{0.5f, 1}, Vec2{0, -44}, Vec2{kCellSize.x - 20, 60});
    cell->dayText = K::Label(dayText, {}, L::kBody, L::kText);

    GameObject* coins = K::Fill(e, c, "Coins");
    Icon(e, &coins->transform(), "Icon", L::kGold, RewardSprites::kCoins);
    GameObject* amount = K::Widget(e, &coins->transform(), "Amount", Vec2{0.5f, 0}, Vec2{0, 70},
                                   Vec2{kCellSize.x - 20, 64});
    cell->coinsAmount = K::Label(amount, {}, L::kLarge, L::kGold);
    cell->coins = coins;

    GameObject* character = K::Fill(e, c, "Character");
    // The generic pictures stand until the cell shows its item's own (white: as drawn).
    cell->characterIcon = Icon(e, &character->transform(), "Icon", kAsDrawn, RewardSprites::kHero);
    cell->character = character;
    GameObject* weapon = K::Fill(e, c, "Weapon");
    cell->weaponIcon = Icon(e, &weapon->transform(), "Icon", kAsDrawn, "Icons/Sword");
    cell->weapon = weapon;
    // The three groups fill the same area of the card, so they start hidden and the one for the
    // day's kind has to be switched on.
    for (GameObject* kind : {coins, character, weapon})
        kind->SetActive(false);

    // Name and quality belong to the card, not to the character or weapon group, so both kinds
    // share them and hiding a group does not hide them. They start empty, and the coin amount uses
    // the same strip at the bottom.
    GameObject* name =
        K::Widget(e, c, "ItemName", Vec2{0.5f, 0}, Vec2{0, 96}, Vec2{kCellSize.x - 20, 50});
    cell->itemName = K::Label(name, {}, L::kSmall, L::kText);
    GameObject* quality =
        K::Widget(e, c, "QualityText", Vec2{0.5f, 0}, Vec2{0, 48}, Vec2{kCellSize.x - 20, 50});
    cell->qualityText = K::Label(quality, {}, L::kSmall, L::kCommon);

    GameObject* passed = K::Fill(e, t, "Passed");
    K::Picture(passed, L::kPassedShade, {}, L::kRowRounding);
    GameObject* check =
        K::Widget(e, &passed->transform(), "Check", Vec2{0.5f}, Vec2{0, 10}, Vec2{120, 120});
    K::Picture(check, L::kCompleted, "Icons/Check");
    cell->passed = passed;
    return cell;
}

}  // namespace

DailyRewardPanel::Parts DailyRewardPanel::Build(Engine& e, Transform* canvas) {
    Engine::BuildScope scope(e);
    // Done before the first picture names a sprite. Without a UI service the step is skipped and
    // the window is still built.
    if (UiSystem* ui = e.Service<UiSystem>()) RewardSprites::RegisterAll(ui->sprites());
    const Localization& text = Localization::Instance();
    GameObject* window =
        K::Window(e, canvas, "DailyRewardWindow", kPanelSize, text.Translate("daily_rewards"));
    Transform* panel = K::PanelOf(window);
    Parts parts;
    parts.controller = window->AddComponent<DailyRewardController>();

    GameObject* note = K::Widget(e, panel, "Note", Vec2{0.5f, 1.f}, Vec2{0, -L::kHeaderHeight - 36},
                                 Vec2{1200, 50});
    K::Label(note, text.Translate("daily_reward_ready"), L::kSmall, L::kTextMuted);

    GameObject* row =
        K::Widget(e, panel, "Days", Vec2{0.5f}, Vec2{0, kCellsY}, Vec2{kPanelSize.x, kCellSize.y});
    // Parts::cells has exactly five slots, so kCycleDays cannot grow without enlarging that array
    // too.
    for (int day = 0; day < DailyRewardManager::kCycleDays; ++day)
        parts.cells[day] = BuildCell(e, &row->transform(), day);

    // The click handler copies this pointer instead of referring to parts, a local that is gone by
    // the time of a click. The controller sits on the window that holds the button.
    DailyRewardController* controller = parts.controller;
    parts.collect = K::TextButton(e, panel, "Collect", Vec2{0.5f, 0}, Vec2{0, kCollectY},
                                  kCollectSize, L::kGreen, text.Translate("collect"),
                                  [controller] { controller->Collect(); });
    window->SetActive(false);
    return parts;
}

}  // namespace ab
