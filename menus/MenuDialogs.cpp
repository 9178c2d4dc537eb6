/*
 * Builds the menu's dialogs as widget trees under a given root. Apart from the rating dialog,
 * which RateUsDialog makes, each builder asks MenuKit::Dialog for a shade with a titled panel,
 * fills the panel, ties back and the first focus to the shade, and hides it last. Buttons go out
 * through the scene parts; the mode and exit shades are stored in the controller, while the
 * coin-shortage dialog is returned to the caller. Click handlers hold a Ref and test it at each
 * press, so a press does nothing once the target is gone.
 */
#include "menus/MenuDialogs.h"

#include "ads_analytics/AdsLoader.h"
#include "art/menu/MenuIcons.h"
#include "art/menu/MenuSprites.h"
#include "menus/MenuController.h"
#include "menus/MenuKit.h"
#include "menus/MenuScene.h"
#include "menus/NotEnoughCoins.h"
#include "menus/RateUsController.h"
#include "menus/RateUsDialog.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = MenuLook;
// Two 580-wide cards with 60 between them take 1220 of the 1340, which leaves 60 on each side.
// Widening a card means widening the panel as well.
constexpr Vec2 kModePanel{1340.f, 760.f};
constexpr Vec2 kModeCard{580.f, 540.f};
constexpr Vec2 kCardButton{420.f, 120.f};
constexpr Vec2 kExitPanel{960.f, 500.f};
constexpr Vec2 kExitButton{320.f, 116.f};
constexpr Vec2 kShortagePanel{1000.f, 560.f};
constexpr Color kLockNote{0.09f, 0.10f, 0.20f, 1.f};

// The text is looked up once, when the widget is built; nothing in these builders asks for it
// again.
std::string T(const char* key) {
    return Localization::Instance().Translate(key);
}

// A mode card: frame in `color`, a big icon, the mode's name and hint, and its button.
MenuKit::ButtonParts ModeCard(Engine& e, Transform* panel, const char* name, float x,
                              const Color& color, std::string_view icon, const char* titleKey,
                              const char* hintKey, std::function<void()> onClick) {
    // The card sits 40 below the panel's middle to clear the header: its top is 150 below the
    // panel's top, and the header tab ends at 102.
    GameObject* card = MenuKit::Widget(e, panel, name, Vec2{0.5f}, Vec2{x, -40.f}, kModeCard);
    MenuKit::Picture(card, color, MenuSprites::kCard);
    // Made before the icon and centred on the same point, so the icon is drawn over it.
    GameObject* glow = MenuKit::Widget(e, &card->transform(), "Glow", Vec2{0.5f, 1.f},
                                       Vec2{0.f, -150.f}, Vec2{300.f});
    MenuKit::Picture(glow, color, MenuSprites::kGlow);
    GameObject* i = MenuKit::Widget(e, &card->transform(), "Icon", Vec2{0.5f, 1.f},
                                    Vec2{0.f, -150.f}, Vec2{170.f});
    MenuKit::Picture(i, L::kText, icon);
    GameObject* title = MenuKit::Widget(e, &card->transform(), "Name", Vec2{0.5f, 1.f},
                                        Vec2{0.f, -290.f}, Vec2{kModeCard.x - 40.f, 70.f});
    MenuKit::Label(title, T(titleKey), L::kLarge, L::kText, TextAnchor::MiddleCenter, true);
    GameObject* hint = MenuKit::Widget(e, &card->transform(), "Hint", Vec2{0.5f, 1.f},
                                       Vec2{0.f, -352.f}, Vec2{kModeCard.x - 60.f, 64.f});
    // The hint's box ends 384 below the card's top and the button begins at 390, so there is no
    // room here for a taller hint.
    Text* h = MenuKit::Label(hint, T(hintKey), L::kSmall, L::kTextMuted);
    h->wrap = true;
    return MenuKit::TextButton(e, &card->transform(), "Fight", Vec2{0.5f, 0.f},
                               Vec2{0.f, kCardButton.y / 2 + 30.f}, kCardButton, color, T("fight"),
                               std::move(onClick), "Icons/Play", L::kLarge);
}

}  // namespace

void MenuDialogs::BuildModeSelection(Engine& e, Transform* root, MenuController& menu,
                                     MenuSceneParts& parts) {
    Ref<MenuController> m(&menu);
    GameObject* shade = MenuKit::Dialog(e, root, "ModeSelection", kModePanel, T("choose_mode"));
    // "Panel" is the name MenuKit::Dialog gives its child; the two must stay the same.
    Transform* panel = shade->transform().Find("Panel");
    // Half a card plus half the gap: 290 + 30 = 320 to either side of the panel's middle.
    const float dx = kModeCard.x / 2 + 30.f;
    parts.deathMatch = ModeCard(e, panel, "DeathMatch", -dx, L::kRed, "Icons/Sword", "death_match",
                                "death_match_hint",
                                [m] {
                                    if (MenuController* c = m.get()) c->StartDeathMatch();
                                })
                           .button;
    // All the parts are kept, not just the button, because the lock note below is attached to the
    // button's object.
    auto league = ModeCard(e, panel, "League", dx, L::kBlue, MenuIcons::kTrophy, "league",
                           "league_hint", [m] {
                               if (MenuController* c = m.get()) c->SelectLeaguePress(true);
                           });
    parts.league = league.button;
    menu.battleRoyaleBtn = league.button;

    // While the rank is too low the lock note takes the League button's place: an opaque pill
    // over the whole button, so nothing of the button shows through it.
    GameObject* note = MenuKit::Widget(e, &league.object->transform(), "Locked", Vec2{0.5f},
                                       Vec2{0.f}, kCardButton + Vec2{40.f, 20.f});
    MenuKit::Picture(note, kLockNote, MenuSprites::kPill, true);
    GameObject* lock = MenuKit::Widget(e, &note->transform(), "Lock", Vec2{0.f, 0.5f},
                                       Vec2{56.f, 0.f}, Vec2{60.f});
    MenuKit::Picture(lock, L::kGold, "Icons/Lock");
    // The number shown to the player is one higher than kLeagueRank, hence the + 1.
    Text* text = MenuKit::Caption(
        e, &note->transform(), "Text",
        Localization::Instance().Translate("league_locked", {MenuController::kLeagueRank + 1}),
        L::kTiny, L::kText, TextAnchor::MiddleCenter, 0.f);
    // The lock picture ends at 56 + 30 = 86, so the text starts 10 units after it.
    text->GetComponent<RectTransform>()->Stretch(Vec2{96.f, 0.f}, Vec2{16.f, 0.f});
    text->wrap = true;
    menu.unlockBattleRoyaleText = note;

    // The cross undoes what PLAY does: the same SelectModePress, with false instead of true.
    parts.closeModes = MenuKit::IconButton(e, panel, "Close", Vec2{1.f, 1.f}, Vec2{-60.f, -54.f},
                                           Vec2{92.f}, L::kRed, "Icons/Cross",
                                           [m] {
                                               if (MenuController* c = m.get())
                                                   c->SelectModePress(false);
                                           })
                           .button;
    // Back goes through Navigate(false), the same call the main screen's back uses, so the
    // controller decides what it closes. The focus starts on Death-match, the card that is not
    // covered by a lock note.
    MenuKit::Keys(
        *shade,
        [m] {
            if (MenuController* c = m.get()) c->Navigate(false);
        },
        parts.deathMatch);
    shade->SetActive(false);
    menu.modeSelection = shade;
}

// Yes quits through the controller at once, while No and back only leave the dialog, so a new way
// out has to pick one of these two routes.
void MenuDialogs::BuildExitDialog(Engine& e, Transform* root, MenuController& menu,
                                  MenuSceneParts& parts) {
    Ref<MenuController> m(&menu);
    GameObject* shade = MenuKit::Dialog(e, root, "ExitDialog", kExitPanel, T("exit"));
    Transform* panel = shade->transform().Find("Panel");
    GameObject* q = MenuKit::Widget(e, panel, "Question", Vec2{0.5f}, Vec2{0.f, 30.f},
                                    Vec2{kExitPanel.x - 100.f, 140.f});
    MenuKit::Label(q, T("exit_question"), L::kBody, L::kText)->wrap = true;
    // The centres lie at -190 and +190, so the two 320-wide buttons have 60 between them.
    parts.exitConfirm =
        MenuKit::TextButton(e, panel, "Yes", Vec2{0.5f, 0.f},
                            Vec2{-kExitButton.x / 2 - 30.f, 100.f}, kExitButton, L::kRed, T("yes"),
                            [m] {
                                if (MenuController* c = m.get()) c->ExitApplication();
                            })
            .button;
    // Takes back the ExitPressed(true) sent by the quit button in the corner of the menu.
    parts.exitCancel =
        MenuKit::TextButton(e, panel, "No", Vec2{0.5f, 0.f}, Vec2{kExitButton.x / 2 + 30.f, 100.f},
                            kExitButton, L::kGreen, T("no"),
                            [m] {
                                if (MenuController* c = m.get()) c->ExitPressed(false);
                            })
            .button;
    // The focus starts on No, so confirming straight away does not quit the game.
    MenuKit::Keys(
        *shade,
        [m] {
            if (MenuController* c = m.get()) c->Navigate(false);
        },
        parts.exitCancel);
    shade->SetActive(false);
    menu.exitDialog = shade;
}

// Here the handlers call the dialog component itself, not the MenuController. The returned
// component lives on the shade, and the ads loader is stored as given, without a null check.
NotEnoughCoins* MenuDialogs::BuildNotEnoughCoins(Engine& e, Transform* root, AdsLoader* ads,
                                                 MenuSceneParts& parts) {
    GameObject* shade =
        MenuKit::Dialog(e, root, "NotEnoughCoins", kShortagePanel, T("not_enough_coins"));
    auto* dialog = shade->AddComponent<NotEnoughCoins>();
    dialog->adsLoader = ads;
    Transform* panel = shade->transform().Find("Panel");
    GameObject* glow = MenuKit::Widget(e, panel, "Glow", Vec2{0.5f}, Vec2{0.f, 60.f}, Vec2{300.f});
    MenuKit::Picture(glow, L::kGold, MenuSprites::kGlow);
    // The centres are (-70, 70), (0, 90) and (70, 70). Coins are 110 wide but only 70 apart, so
    // each one overlaps the one before it by 40.
    for (int i = 0; i < 3; ++i) {
        GameObject* coin =
            MenuKit::Widget(e, panel, "Coin", Vec2{0.5f},
                            Vec2{(i - 1) * 70.f, 70.f + (i == 1 ? 20.f : 0.f)}, Vec2{110.f});
        MenuKit::Picture(coin, L::kGold, "Icons/Coin");
    }
    GameObject* offer = MenuKit::Widget(e, panel, "Offer", Vec2{0.5f}, Vec2{0.f, -60.f},
                                        Vec2{kShortagePanel.x - 100.f, 100.f});
    // The amount comes from the dialog's own constant, so the text follows when the reward is
    // changed.
    MenuKit::Label(offer,
                   Localization::Instance().Translate("not_enough_coins_offer",
                                                      {NotEnoughCoins::kRewardCoins}),
                   L::kBody, L::kText)
        ->wrap = true;
    Ref<NotEnoughCoins> d(dialog);
    // 60 wider than its neighbour to fit the icon and a longer label. It spans -380 to 0 and the
    // other button 60 to 380, which keeps the pair centred with a gap of 60.
    parts.watchVideo =
        MenuKit::TextButton(
            e, panel, "Watch", Vec2{0.5f, 0.f}, Vec2{-kExitButton.x / 2 - 30.f, 100.f},
            kExitButton + Vec2{60.f, 0.f}, L::kGreen, T("watch_video"),
            [d] {
                if (NotEnoughCoins* c = d.get()) c->WatchAds(NotEnoughCoins::kPlacement);
            },
            "Icons/Play", L::kSmall)
            .button;
    // The empty icon makes TextButton skip the picture and give its room to the label.
    parts.shortageClose =
        MenuKit::TextButton(
            e, panel, "NoThanks", Vec2{0.5f, 0.f}, Vec2{kExitButton.x / 2 + 60.f, 100.f},
            kExitButton, L::kGrey, T("no_thanks"),
            [d] {
                if (NotEnoughCoins* c = d.get()) c->Close();
            },
            {}, L::kSmall)
            .button;
    // The keys drive the dialog, not the screen under it: back closes it first.
    MenuKit::Keys(
        *shade,
        [d] {
            if (NotEnoughCoins* c = d.get()) c->Close();
        },
        parts.watchVideo);
    shade->SetActive(false);
    return dialog;
}

// RateUsDialog builds and wires everything; this only copies its buttons into the scene parts. The
// returned controller comes from that build too.
RateUsController* MenuDialogs::BuildRateUs(Engine& e, Transform* root, MenuSceneParts& parts) {
    const RateUsDialog::Parts rate = RateUsDialog::Build(e, root);
    parts.stars = rate.stars;
    parts.rate = rate.rate;
    parts.rateLater = rate.later;
    return rate.controller;
}

}  // namespace ab
