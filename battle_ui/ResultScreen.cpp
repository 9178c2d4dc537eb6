/*
 * Builds the result screen in code and wires its parts into a GameResultController, which fills
 * them later. Build makes the canvas, the root and the controller first, since the helpers store
 * their texts, images and buttons in the controller's fields. It then adds the title, the group
 * with rank card, tiles and buttons, and last the two notices, which lie over the rest. The order
 * of creation matters: it sets both what covers what and where the keyboard focus goes. The root
 * is left hidden, and the numbers on it are only starting values.
 */
#include "battle_ui/ResultScreen.h"

#include <string>

#include "ads_analytics/AdsLoader.h"
#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/LeagueCompletedController.h"
#include "battle_ui/UiKit.h"
#include "battle_ui/ZoneCompletedController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleFlowLook;
constexpr Vec2 kRankCard{1300, 230};
// Centres are measured from the screen's top edge: the rank card, 230 high, spans -215 to -445,
// and the tiles are centred lower, at -590.
constexpr float kRankCardY = -330.f;
constexpr Vec2 kBadgeSize{150, 170};
constexpr float kStatsY = -590.f;
constexpr float kStatSpacing = 330.f;
// These two are measured upwards from the bottom edge, so the double-reward button stands 160
// above the row with Continue, Home and Restart.
constexpr float kDoubleY = 310.f;
constexpr float kButtonsY = 150.f;
constexpr Vec2 kGainedChip{380, 56};
constexpr Vec2 kLeagueCard{1040, 700};
constexpr Vec2 kCupSize{260, 260};

// One statistic: an icon, the value, its name under it. Returns the value.
Text* StatTile(Engine& e, Transform* parent, const std::string& name, float x,
               const std::string& icon, const Color& iconColor, const std::string& labelKey) {
    GameObject* tile =
        UiKit::Widget(e, parent, name, Vec2{0.5f, 1}, Vec2{x, kStatsY}, L::kStatTileSize);
    UiKit::Card(e, tile, L::kInset, L::kCardEdge, 20.f);
    UiKit::Picture(
        UiKit::Widget(e, &tile->transform(), "Icon", Vec2{0.5f, 1}, Vec2{0, -45}, Vec2{58}),
        iconColor, icon);
    // Starts as "0"; the caller stores the returned text in the controller, which is how the real
    // value gets here.
    Text* value = UiKit::Label(
        UiKit::Widget(e, &tile->transform(), "Value", Vec2{0.5f}, Vec2{0, -10}, Vec2{280, 60}), "0",
        L::kValueSize, L::kText);
    UiKit::Label(
        UiKit::Widget(e, &tile->transform(), "Name", Vec2{0.5f, 0}, Vec2{0, 32}, Vec2{280, 44}),
        Localization::Instance().Translate(labelKey), L::kSmallSize, L::kMuted);
    return value;
}

// Fills `group` with the rank card and hands its changing parts to `screen`: the rank number, the
// progress text, both bar fills and the experience gained.
void BuildRankGroup(Engine& e, Transform* group, GameResultController& screen) {
    const Localization& texts = Localization::Instance();
    GameObject* card =
        UiKit::Widget(e, group, "Rank", Vec2{0.5f, 1}, Vec2{0, kRankCardY}, kRankCard);
    UiKit::Card(e, card, L::kCard, L::kCardEdge, L::kCardRadius);
    Transform* body = &card->transform();
    // Children are anchored at the card's centre, so its left edge is at -650 and each x below is
    // counted from there.
    const float left = -kRankCard.x * 0.5f;

    // Leaves a margin of 40 at the card's edge: -650 + 40 + 75 puts the badge's centre at -535.
    GameObject* badge = UiKit::Widget(e, body, "Badge", Vec2{0.5f},
                                      Vec2{left + 40 + kBadgeSize.x * 0.5f, 0}, kBadgeSize);
    UiKit::Picture(badge, L::kGold, std::string(BattleUiSprites::kBadge));
    GameObject* number = UiKit::Widget(e, &badge->transform(), "Number", Vec2{0.5f, 0.58f}, Vec2{0},
                                       Vec2{kBadgeSize.x, 80});
    screen.currentRank = UiKit::Label(number, "1", L::kTitleSize * 0.85f, L::kOnPrimary);

    // The bar takes what the badge leaves, with gaps of 50 on both sides: it starts at -650 + 40 +
    // 150 + 50 = -410, is 600 + 410 = 1010 wide and so is centred at 95. A change to the card or
    // badge size moves it along.
    const float barLeft = left + 40 + kBadgeSize.x + 50;
    const float barWidth = kRankCard.x * 0.5f - 50 - barLeft;
    const float barX = barLeft + barWidth * 0.5f;
    GameObject* label =
        UiKit::Widget(e, body, "Label", Vec2{0.5f}, Vec2{barX, 52}, Vec2{barWidth, 56});
    // This label and the progress text share one rectangle and are kept apart only by their left
    // and right alignment, so long texts would meet in the middle.
    UiKit::Label(label, texts.Translate("rank"), L::kBodySize, L::kMuted, TextAnchor::MiddleLeft);
    screen.currentRankProgress = UiKit::Label(
        UiKit::Widget(e, body, "Progress", Vec2{0.5f}, Vec2{barX, 52}, Vec2{barWidth, 56}),
        "0 / 100", L::kBodySize, L::kText, TextAnchor::MiddleRight);

    GameObject* bar = UiKit::Widget(e, body, "Bar", Vec2{0.5f}, Vec2{barX, -8},
                                    Vec2{barWidth, L::kRankBarSize.y});
    UiKit::Picture(bar, L::kInset)->cornerRadius = L::kRankBarSize.y * 0.5f;
    // The future fill is made first so that the current one is drawn over it. The other way round
    // the longer future part would cover the current one, as both start at the left end.
    for (const bool future : {true, false}) {
        GameObject* fill = UiKit::Fill(e, &bar->transform(), future ? "Future" : "Current");
        Image* image = UiKit::Picture(fill, future ? L::kRankFuture : L::kRankFill);
        Image::MakeFilled(*image, FillMethod::Horizontal, FillOrigin::Left);
        image->cornerRadius = L::kRankBarSize.y * 0.5f;
        // Both fills start empty; the controller sets the amounts.
        image->fillAmount = 0.f;
        (future ? screen.futureRankFill : screen.currentRankFill) = image;
    }

    // The experience this battle gave: a chip under the start of the bar.
    GameObject* gained = UiKit::Widget(e, body, "Gained", Vec2{0.5f},
                                       Vec2{barLeft + kGainedChip.x * 0.5f, -68}, kGainedChip);
    // Half the height as radius, here 28, gives the chip round ends. Its left edge lines up with
    // the bar's start.
    UiKit::Picture(gained, L::kInset)->cornerRadius = kGainedChip.y * 0.5f;
    GameObject* unit = UiKit::Fill(e, &gained->transform(), "Unit");
    // Unit and amount both span the chip with 24 kept free at each side, which leaves 332 of the
    // 380 for the two texts together.
    unit->GetComponent<RectTransform>()->Stretch(Vec2{24, 0}, Vec2{24, 0});
    UiKit::Label(unit, texts.Translate("experience"), L::kSmallSize, L::kMuted,
                 TextAnchor::MiddleLeft);
    GameObject* amount = UiKit::Fill(e, &gained->transform(), "Amount");
    amount->GetComponent<RectTransform>()->Stretch(Vec2{24, 0}, Vec2{24, 0});
    screen.rank = UiKit::Label(amount, "0", L::kBodySize, L::kGold, TextAnchor::MiddleRight);
}

// Builds the notice as a full-size overlay under `root`, with its own shade, card and focus group.
// The button comes back through `close`, the controller as the result.
LeagueCompletedController* BuildLeagueNotice(Engine& e, Transform* root, Button*& close) {
    const Localization& texts = Localization::Instance();
    GameObject* notice = UiKit::Fill(e, root, "LeagueCompleted");
    UiKit::Backdrop(e, &notice->transform(), L::kShade);
    auto* controller = notice->AddComponent<LeagueCompletedController>();
    // The controller gets the names of all three cups, so it can change the picture by itself; the
    // gold one set below is just the first picture.
    controller->bronze = std::string(BattleUiSprites::kCupBronze);
    controller->silver = std::string(BattleUiSprites::kCupSilver);
    controller->gold = std::string(BattleUiSprites::kCupGold);
    GameObject* card =
        UiKit::Widget(e, &notice->transform(), "Card", Vec2{0.5f}, Vec2{0}, kLeagueCard);
    UiKit::Card(e, card, L::kCard, L::kGold, L::kCardRadius);
    Transform* body = &card->transform();
    UiKit::Label(
        UiKit::Widget(e, body, "Title", Vec2{0.5f, 1}, Vec2{0, -80}, Vec2{kLeagueCard.x - 60, 90}),
        texts.Translate("congratulations"), L::kTitleSize, L::kGold);
    GameObject* cup = UiKit::Widget(e, body, "Cup", Vec2{0.5f}, Vec2{0, 60}, kCupSize);
    controller->cup =
        UiKit::Picture(cup, Color{1, 1, 1, 1}, std::string(BattleUiSprites::kCupGold));
    GameObject* text = UiKit::Widget(e, body, "Notice", Vec2{0.5f, 0}, Vec2{0, 225},
                                     Vec2{kLeagueCard.x - 80, 110});
    controller->notice = UiKit::Label(text, {}, L::kBodySize, L::kText);
    // The notice text is empty until the controller writes it, and its length depends on the
    // language, so it may wrap within the 960 units it has.
    controller->notice->wrap = true;
    Ref<LeagueCompletedController> self(controller);
    close = UiKit::TextButton(e, body, "Continue", Vec2{0.5f, 0}, Vec2{0, 95}, L::kButtonSize,
                              L::kPrimary, texts.Translate("continue"), L::kOnPrimary, [self] {
                                  if (LeagueCompletedController* c = self.get()) c->Close();
                              });
    auto* focus = notice->AddComponent<FocusGroup>();
    focus->armOnRelease = true;
    // Cancel does what the Continue button does. Both go through the Ref, so neither touches a
    // controller that is gone.
    focus->onCancel = [self] {
        if (LeagueCompletedController* c = self.get()) c->Close();
    };
    notice->SetActive(false);
    return controller;
}

}  // namespace

// `actions.home` serves both Continue and Home, so a win and a loss leave by the same call.
// `zoneCompleted` may be null, and then the screen has no such notice.
ResultScreen::Widgets ResultScreen::Build(Engine& e, const Actions& actions,
                                          ZoneCompletedController* zoneCompleted) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    Widgets w;
    w.canvas = e.CreateObject("Result");
    w.canvas->AddComponent<Canvas>()->sortingOrder = L::kResultOrder;
    GameObject* root =
        UiKit::Fill(e, SafeAreaController::Panel(e, &w.canvas->transform()), "Screen");
    UiKit::Backdrop(e, &root->transform(), Color{0.02f, 0.03f, 0.07f, 0.86f});
    // Made before the widgets, because `screen` is the place where the code below stores them.
    GameResultController& screen = *(w.controller = root->AddComponent<GameResultController>());
    screen.adsLoader = UiKit::VideoLoader(e);

    GameObject* title = UiKit::Widget(e, &root->transform(), "Title", Vec2{0.5f, 1}, Vec2{0, -120},
                                      Vec2{1600, 130});
    screen.title = UiKit::ShadowedLabel(e, title, texts.Translate("battle_over"),
                                        L::kTitleSize * 1.3f, L::kGold);
    // Under the buttons, where the screen keeps a strip free.
    GameObject* notSaved = UiKit::Widget(e, &root->transform(), "NotSaved", Vec2{0.5f, 0},
                                         Vec2{0, 45}, Vec2{1600, 50});
    UiKit::ShadowedLabel(e, notSaved, texts.Translate("reward_not_saved"), L::kSmallSize, L::kLoss);
    // Hidden by default; the controller holds the object and can show it when needed.
    notSaved->SetActive(false);
    screen.notSaved = notSaved;

    // One parent for the rank card, the tiles and the buttons lets the controller show or hide
    // them together. The title, the not-saved line and the notices stay outside it and are not
    // affected.
    GameObject* group = UiKit::Fill(e, &root->transform(), "RankAndButtons");
    screen.rankAndButtons = group;
    Transform* g = &group->transform();
    BuildRankGroup(e, g, screen);
    // The factors -1.5, -0.5, 0.5 and 1.5 centre the four tiles: with a spacing of 330 they stand
    // at -495, -165, 165 and 495.
    screen.kills = StatTile(e, g, "Kills", -1.5f * kStatSpacing, "Icons/Skull", L::kText, "kills");
    screen.damage =
        StatTile(e, g, "Damage", -0.5f * kStatSpacing, "Icons/Sword", L::kLoss, "damage");
    screen.chests = StatTile(e, g, "Chests", 0.5f * kStatSpacing,
                             std::string(BattleUiSprites::kChest), L::kGold, "chests");
    screen.coins = StatTile(e, g, "Coins", 1.5f * kStatSpacing, "Icons/Coin", L::kGold, "coins");

    // Hierarchy order is the Tab order and the first button takes the focus: the way on first.
    Ref<GameResultController> self(w.controller);
    w.continueButton = UiKit::TextButton(
        e, g, "Continue", Vec2{0.5f, 0}, Vec2{0, kButtonsY}, L::kWideButtonSize, L::kPrimary,
        texts.Translate("continue"), L::kOnPrimary, actions.home, "Icons/Play");
    screen.continueBtn = &w.continueButton->gameObject();
    // Home and Restart share this parent, so one switch shows or hides both. They stand at the
    // same height as Continue and would overlap it, so only one of the two sets is meant to be
    // visible.
    GameObject* homeRestart = UiKit::Fill(e, g, "HomeRestart");
    screen.homeRestartBtn = homeRestart;
    // Half a button plus 20 on each side of the middle leaves a gap of 40 between the two.
    const float dx = L::kButtonSize.x * 0.5f + 20.f;
    // Made before Home though it stands to the right of it, so it comes first in the Tab order
    // when Continue is hidden.
    w.restart = UiKit::TextButton(e, &homeRestart->transform(), "Restart", Vec2{0.5f, 0},
                                  Vec2{dx, kButtonsY}, L::kButtonSize, L::kPrimary,
                                  texts.Translate("restart"), L::kOnPrimary, actions.restart);
    w.home = UiKit::TextButton(e, &homeRestart->transform(), "Home", Vec2{0.5f, 0},
                               Vec2{-dx, kButtonsY}, L::kButtonSize, L::kSecondary,
                               texts.Translate("home"), L::kText, actions.home);
    // Made after the other buttons, so it is the last of them in the Tab order even though it
    // stands above them.
    w.doubleReward = UiKit::TextButton(
        e, g, "DoubleReward", Vec2{0.5f, 0}, Vec2{0, kDoubleY}, L::kWideButtonSize, L::kVideo,
        texts.Translate("double_reward"), L::kText,
        [self] {
            if (GameResultController* c = self.get()) c->DoubleReward();
        },
        "Icons/Play");
    screen.doubleRewardBtn = &w.doubleReward->gameObject();

    // Once moved, the notice is hidden along with the root and can be seen only while the result
    // screen is active.
    if (zoneCompleted) {
        zoneCompleted->transform().SetParent(&root->transform(), false);
        screen.zoneCompleted = zoneCompleted;
    }
    w.leagueCompleted = BuildLeagueNotice(e, &root->transform(), w.leagueClose);
    screen.leagueCompleted = w.leagueCompleted;

    auto* focus = root->AddComponent<FocusGroup>();
    // It opens at the end of a fight: nothing held from it counts, and a press needs the focus
    // shown first (a mashed attack never restarts the battle or starts a video).
    focus->armOnRelease = true;
    focus->pressNeedsOutline = true;
    // Cancel presses whichever way out can be used, Continue before Home, so it runs the button's
    // own action. If neither is interactable, nothing happens.
    Ref<Button> continueRef(w.continueButton), homeRef(w.home);
    focus->onCancel = [continueRef, homeRef] {
        if (Button* c = continueRef.get(); c && c->IsInteractable())
            c->Press();
        else if (Button* h = homeRef.get(); h && h->IsInteractable())
            h->Press();
    };
    root->SetActive(false);
    return w;
}

}  // namespace ab
