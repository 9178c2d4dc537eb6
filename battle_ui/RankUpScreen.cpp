/*
 * Builds the rank-up overlay in code and hands back pointers to its parts. Build makes the canvas,
 * the overlay root and the controller, then calls Window twice, for the plain card and for the one
 * with rewards; both share Header, and the second also gets a RewardCell for each catalogue
 * record. Each level starts hidden, so nothing shows until the root and one of the windows are
 * both activated. The controller has to exist before the windows, because their OK buttons hold a
 * Ref to it.
 */
#include "battle_ui/RankUpScreen.h"

#include <string>

#include "art/menu/ItemIcons.h"
#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/CenteredRow.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/RankUpWindow.h"
#include "battle_ui/UiKit.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "profile/CharactersData.h"
#include "profile/RankRewardCell.h"
#include "profile/WeaponsData.h"
#include "services/ItemNames.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleFlowLook;
constexpr Vec2 kPlainCard{900, 640};
constexpr Vec2 kRewardsCard{1460, 900};
constexpr Vec2 kBadgeSize{190, 215};
constexpr Color kAsDrawn{1, 1, 1, 1};  // the item pictures in their own colours

// The title and the badge with the rank; returns the rank's text.
Text* Header(Engine& e, Transform* card, float badgeY) {
    UiKit::ShadowedLabel(
        e, UiKit::Widget(e, card, "Title", Vec2{0.5f, 1}, Vec2{0, -80}, Vec2{840, 100}),
        Localization::Instance().Translate("rank_up"), L::kTitleSize, L::kGold);
    GameObject* badge = UiKit::Widget(e, card, "Badge", Vec2{0.5f, 1}, Vec2{0, badgeY}, kBadgeSize);
    UiKit::Picture(badge, L::kGold, std::string(BattleUiSprites::kBadge));
    GameObject* number = UiKit::Widget(e, &badge->transform(), "Rank", Vec2{0.5f, 0.58f}, Vec2{0},
                                       Vec2{kBadgeSize.x, 100});
    // The "2" only fills the place; the caller keeps the returned text as the window's rankValue,
    // through which the real rank is written.
    return UiKit::Label(number, "2", L::kTitleSize * 1.1f, L::kOnPrimary);
}

// A cell of an item this rank unlocks: its picture, its name in the player's language and its
// quality (RankRewardCell), named like its record.
void RewardCell(Engine& e, Transform* row, const std::string& name) {
    GameObject* cell = UiKit::Widget(e, row, name, Vec2{0.5f, 1}, Vec2{0}, L::kRewardCellSize);
    auto* reward = cell->AddComponent<RankRewardCell>();
    reward->common = L::kCommon;
    reward->rare = L::kRare;
    reward->epic = L::kEpic;
    reward->legend = L::kLegend;
    // The frame is the cell's own picture and the body lies on top of it, so the quality colour is
    // seen only as a rim. It starts as common until the quality is known.
    Image* frame = UiKit::Picture(cell, L::kCommon);
    frame->cornerRadius = 22.f;
    reward->qualityFrame = frame;
    GameObject* body = UiKit::Fill(e, &cell->transform(), "Body", 5.f);
    UiKit::Picture(body, L::kInset)->cornerRadius = 18.f;
    GameObject* icon =
        UiKit::Widget(e, &body->transform(), "Icon", Vec2{0.5f, 1}, Vec2{0, -90}, Vec2{150});
    UiKit::Picture(icon, kAsDrawn, ItemIcons::Name(name));
    UiKit::Label(UiKit::Widget(e, &body->transform(), "Name", Vec2{0.5f, 0}, Vec2{0, 95},
                               Vec2{L::kRewardCellSize.x - 20, 50}),
                 ItemNames::Display(name), L::kBodySize, L::kText);
    GameObject* quality = UiKit::Widget(e, &body->transform(), "Quality", Vec2{0.5f, 0},
                                        Vec2{0, 40}, Vec2{L::kRewardCellSize.x - 20, 44});
    reward->qualityText = UiKit::Label(quality, {}, L::kSmallSize, L::kMuted);
    // Hidden from the start, since a cell is made for each record and only those of the new rank
    // are to be seen.
    cell->SetActive(false);
}

// Makes one of the two cards. `close` must point to a valid pointer, as it is written without a
// test; `rewards` picks the size, the badge height and whether the item row exists. In the plain
// card the window's `rewards` stays unset.
RankUpWindow* Window(Engine& e, Transform* root, bool rewards, Ref<RankUpController> owner,
                     Button** close) {
    const Localization& texts = Localization::Instance();
    const Vec2 size = rewards ? kRewardsCard : kPlainCard;
    GameObject* window =
        UiKit::Widget(e, root, rewards ? "WithRewards" : "NoRewards", Vec2{0.5f}, Vec2{0}, size);
    UiKit::Card(e, window, L::kCard, L::kGold, L::kCardRadius);
    auto* w = window->AddComponent<RankUpWindow>();
    Transform* card = &window->transform();
    // The badge sits higher on the rewards card to leave room: centred at -240 and 215 high it
    // ends at -347.5, just above the heading, whose top is at -355.
    w->rankValue = Header(e, card, rewards ? -240.f : -300.f);
    if (rewards) {
        UiKit::Label(
            UiKit::Widget(e, card, "NewItems", Vec2{0.5f, 1}, Vec2{0, -385}, Vec2{1300, 60}),
            texts.Translate("new_items_unlocked"), L::kBodySize, L::kText);
        // Positions are centres, so half the cell height is taken off to keep the row's top edge
        // at -425 whatever the cell size; the heading above ends at -415.
        GameObject* row = UiKit::Widget(e, card, "Rewards", Vec2{0.5f, 1},
                                        Vec2{0, -425 - L::kRewardCellSize.y * 0.5f},
                                        Vec2{1380, L::kRewardCellSize.y});
        auto* layout = row->AddComponent<CenteredRow>();
        layout->perRow = 5;
        // Weapons and characters become children of the same row, so a cell is told from the
        // others by its name alone.
        for (const WeaponData& weapon : WeaponsData::BuiltIn().data)
            RewardCell(e, &row->transform(), weapon.name);
        for (const CharacterData& character : CharactersData::BuiltIn().data)
            RewardCell(e, &row->transform(), character.name);
        w->rewards = &row->transform();
    }
    *close = UiKit::TextButton(e, card, "Ok", Vec2{0.5f, 0}, Vec2{0, 100}, L::kButtonSize,
                               L::kPrimary, texts.Translate("ok"), L::kOnPrimary, [owner] {
                                   if (RankUpController* c = owner.get()) c->Close();
                               });
    window->SetActive(false);
    return w;
}

}  // namespace

RankUpScreen::Widgets RankUpScreen::Build(Engine& e) {
    Engine::BuildScope scope(e);
    // The reward cells ask for their pictures by name, so the icons are registered first. Without
    // a UiSystem this step is skipped and the objects are still built.
    if (UiSystem* ui = e.Service<UiSystem>()) ItemIcons::RegisterAll(ui->sprites());
    Widgets w;
    GameObject* canvas = e.CreateObject("RankUp");
    canvas->AddComponent<Canvas>()->sortingOrder = L::kRankUpOrder;
    GameObject* root = UiKit::Fill(e, SafeAreaController::Panel(e, &canvas->transform()), "RankUp");
    UiKit::Backdrop(e, &root->transform(), L::kShade);
    w.controller = root->AddComponent<RankUpController>();
    Ref<RankUpController> self(w.controller);
    // Takes the plain card's button, which is not handed out; Widgets::close is the OK button of
    // the card with rewards.
    Button* plainClose = nullptr;
    w.noRewards = Window(e, &root->transform(), false, self, &plainClose);
    w.withRewards = Window(e, &root->transform(), true, self, &w.close);
    w.controller->noRewards = w.noRewards;
    w.controller->withRewards = w.withRewards;
    auto* focus = root->AddComponent<FocusGroup>();
    focus->armOnRelease = true;
    // Cancel takes the same path as the OK buttons, whichever window is up.
    focus->onCancel = [self] {
        if (RankUpController* c = self.get()) c->Close();
    };
    root->SetActive(false);
    return w;
}

}  // namespace ab
