/*
 * Builds the main menu screen: rank, nickname, balances, stat list, navigation buttons and corner
 * switches. Widgets whose content changes later are stored in the controller, and the buttons go
 * into the scene parts. The build order matters, because later widgets lie above earlier ones and
 * some steps use what earlier ones made: the Stats button needs the list's animator, and the key
 * handling at the end needs the PLAY button. Clicks reach the controller through a Ref that is
 * tested at each press.
 */
#include "menus/MenuHud.h"

#include "art/menu/MenuIcons.h"
#include "art/menu/MenuSprites.h"
#include "combat/Character.h"
#include "menus/CharacterRotation.h"
#include "menus/DetailsController.h"
#include "menus/MenuController.h"
#include "menus/MenuKit.h"
#include "menus/MenuScene.h"
#include "menus/StatCell.h"
#include "menus/StatList.h"
#include "menus/StatListPanel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/Localization.h"
#include "services/SettingsSprites.h"
#include "services/SoundsButton.h"
#include "services/VibroButton.h"

namespace ab {
namespace {

using L = MenuLook;
// Anchors are shares of the parent with y growing upwards, so from a top corner a widget is moved
// down by a negative y, and from a right corner it is moved inwards by a negative x.
constexpr Vec2 kTopLeft{0.f, 1.f};
constexpr Vec2 kTopRight{1.f, 1.f};
constexpr Vec2 kLeft{0.f, 0.5f};
constexpr Vec2 kBottomLeft{0.f, 0.f};
constexpr Vec2 kBottomRight{1.f, 0.f};
constexpr float kStar = 150.f;
constexpr Vec2 kNickSize{470.f, 76.f};
constexpr Vec2 kRankBarSize{470.f, 38.f};
constexpr Vec2 kCoinsSize{390.f, 86.f};
constexpr Vec2 kSkullsSize{250.f, 86.f};
constexpr Vec2 kSideButton{340.f, 124.f};
// Measured from centre to centre: with buttons 124 high it leaves 26 between them.
constexpr float kSideGap = 150.f;
constexpr Vec2 kPlaySize{540.f, 200.f};
constexpr Vec2 kStatsButton{300.f, 84.f};
// The stat list ends above PLAY: from under the Stats button (246 below the safe area's top) to
// 16 above PLAY's top (236 above its foot) in a 1080-unit safe area.
constexpr Vec2 kStatPanel{500.f, 578.f};
// The title strip and nine rows of 52 take 96 + 468 = 564 of the panel's 578. A tenth row would
// run past its foot unless the rows get lower.
constexpr float kStatTitle = 96.f;
constexpr float kStatRow = 52.f;
constexpr float kCornerButton = 96.f;  // quit and the two settings toggles, bottom left
constexpr float kCornerGap = 20.f;

std::string T(const char* key) {
    return Localization::Instance().Translate(key);
}

// Lays out the top left corner from the margin inwards. Positions are widget centres, which is why
// half of each size is added to x and taken from y.
void BuildRankAndNick(Engine& e, Transform* root, MenuController& menu, MenuSceneParts& parts) {
    const float x0 = L::kMargin;
    const float y0 = -L::kMargin;
    GameObject* star = MenuKit::Widget(e, root, "Rank", kTopLeft,
                                       Vec2{x0 + kStar / 2, y0 - kStar / 2}, Vec2{kStar});
    MenuKit::Picture(star, L::kGold, "Icons/Star");
    // "1" only fills the star until the controller writes the real rank through this field.
    menu.rank = MenuKit::Caption(e, &star->transform(), "Value", "1", L::kLarge, L::kText,
                                 TextAnchor::MiddleCenter, 0.f);

    // The field begins 16 to the right of the star, and the rank bar below uses the same centre
    // and width, so the two line up.
    const float nx = x0 + kStar + 16.f + kNickSize.x / 2;
    GameObject* nick =
        MenuKit::Widget(e, root, "Nickname", kTopLeft, Vec2{nx, y0 - kNickSize.y / 2}, kNickSize);
    MenuKit::Picture(nick, L::kPill, MenuSprites::kPill, true);
    auto* field = nick->AddComponent<InputField>();
    // The typed text and the placeholder get the same insets, so the first letter appears where
    // the hint stood. The 80 on the right keeps both clear of the pencil, whose left edge is 63
    // from the pill's end.
    Text* text = MenuKit::Caption(e, &nick->transform(), "Text", "", L::kBody, L::kText,
                                  TextAnchor::MiddleLeft, 0.f);
    text->GetComponent<RectTransform>()->Stretch(Vec2{28.f, 0.f}, Vec2{80.f, 0.f});
    Text* hint = MenuKit::Caption(e, &nick->transform(), "Placeholder", T("enter_nickname"),
                                  L::kBody, L::kTextMuted, TextAnchor::MiddleLeft, 0.f);
    hint->GetComponent<RectTransform>()->Stretch(Vec2{28.f, 0.f}, Vec2{80.f, 0.f});
    GameObject* pencil = MenuKit::Widget(e, &nick->transform(), "Pencil", Vec2{1.f, 0.5f},
                                         Vec2{-42.f, 0.f}, Vec2{42.f});
    MenuKit::Picture(pencil, L::kTextMuted, MenuIcons::kPencil);
    field->textComponent = text;
    field->placeholder = hint;
    Ref<MenuController> m(&menu);
    // The text passed in is ignored: the controller is only told that the edit ended, and it has
    // the field itself in nickInput.
    field->onEndEdit = [m](const std::string&) {
        if (MenuController* c = m.get()) c->OnNickChanged();
    };
    // A stop for the keyboard and a controller: Enter (A) starts the edit a tap starts.
    Ref<InputField> f(field);
    // The engine is captured by reference, so it must outlive this button. The UI system is looked
    // up at each press, and without one the press does nothing.
    nick->AddComponent<Button>([f, &e] {
        if (UiSystem* ui = e.Service<UiSystem>())
            if (InputField* edit = f.get()) ui->Focus(edit);
    });
    menu.nickInput = field;
    parts.nickInput = field;

    // The bar starts 18 below the nickname and ends 132 below the margin, still within the height
    // of the 150-unit star beside it.
    GameObject* bar =
        MenuKit::Widget(e, root, "RankBar", kTopLeft,
                        Vec2{nx, y0 - kNickSize.y - 18.f - kRankBarSize.y / 2}, kRankBarSize);
    MenuKit::Picture(bar, L::kBarBack, MenuSprites::kPill);
    GameObject* fill = MenuKit::Fill(e, &bar->transform(), "Fill", Vec2{5.f}, Vec2{5.f});
    Image* line = MenuKit::Picture(fill, L::kRankBar);
    // 38 * 0.35 = 13.3, just under half of the line's 28, so its ends are almost fully round like
    // the pill behind it.
    line->cornerRadius = kRankBarSize.y * 0.35f;
    // Progress shows as a share of the picture counted from the left; the line's rectangle keeps
    // its full width.
    Image::MakeFilled(*line, FillMethod::Horizontal, FillOrigin::Left);
    menu.rankLine = line;
    menu.rankProgress = MenuKit::Caption(e, &bar->transform(), "Progress", "", L::kTiny);
}

// A balance pill: its icon and its value text (returned); the pill is the text's parent.
Text* Balance(Engine& e, Transform* root, const char* name, Vec2 position, Vec2 size,
              std::string_view icon, const Color& iconColor) {
    GameObject* pill = MenuKit::Widget(e, root, name, kTopRight, position, size);
    MenuKit::Picture(pill, L::kPill, MenuSprites::kPill, true);
    // The icon scales with the pill's height. At 86 its centre is 47.3 from the left and its side
    // about 67, so it ends near 81, and the value text starts at about 90.
    GameObject* i = MenuKit::Widget(e, &pill->transform(), "Icon", Vec2{0.f, 0.5f},
                                    Vec2{size.y * 0.55f, 0.f}, Vec2{size.y * 0.78f});
    MenuKit::Picture(i, iconColor, icon);
    Text* value = MenuKit::Caption(e, &pill->transform(), "Value", "0", L::kLarge, L::kText,
                                   TextAnchor::MiddleLeft, 0.f);
    value->GetComponent<RectTransform>()->Stretch(Vec2{size.y * 1.05f, 0.f}, Vec2{24.f, 0.f});
    return value;
}

// The stat list sliding in at `anchorPoint`; returns the animator that slides it.
Animator* BuildStatList(Engine& e, Transform* root, MenuController& menu, Vec2 anchorPoint) {
    // The holder covers the whole root and carries the animator and the StatListPanel, while the
    // panel below it is the part that moves.
    GameObject* holder = MenuKit::Fill(e, root, "StatList");
    auto* slide = holder->AddComponent<StatListPanel>();
    auto* animator = holder->AddComponent<Animator>(StatListPanel::Controller());
    GameObject* panel =
        MenuKit::Widget(e, &holder->transform(), "Panel", kTopRight, anchorPoint, kStatPanel);
    MenuKit::Picture(panel, L::kPanel, MenuSprites::kPanel, true);
    slide->panel = panel->GetComponent<RectTransform>();
    slide->animator = animator;
    slide->shownPosition = anchorPoint;
    // Moving right by the panel's width and two margins puts its left edge one margin beyond the
    // right edge of the root, given that it is shown one margin inside. It is then fully out of
    // view.
    slide->hiddenPosition = anchorPoint + Vec2{kStatPanel.x + 2 * L::kMargin, 0.f};
    GameObject* title =
        MenuKit::Widget(e, &panel->transform(), "Title", Vec2{0.5f, 1.f},
                        Vec2{0.f, -kStatTitle / 2}, Vec2{kStatPanel.x - 40.f, 64.f});
    MenuKit::Label(title, T("stats"), L::kLarge, L::kGold, TextAnchor::MiddleCenter, true);

    // The list sits on the panel and gets its cells one by one from the table below.
    auto* list = panel->AddComponent<StatList>();
    // Pairs a stat with the StatList field that will hold its cell, as a pointer to member, so
    // that one loop can build the rows. The key serves three times: as the object's name, as the
    // label's translation key and, with "_hint" added, as the tooltip's key. A new row therefore
    // needs a StatList field and both translations.
    struct Row {
        const char* key;
        Ref<StatCell> StatList::*cell;
        std::string_view icon;
        Color tint;
    };
    const Row rows[] = {
        {"stat_health", &StatList::healthCell, "Icons/Heart", Color{1.f, 0.35f, 0.4f, 1.f}},
        {"stat_move_speed", &StatList::speedCell, "Icons/Arrow", Color{0.5f, 0.9f, 1.f, 1.f}},
        {"stat_damage", &StatList::damageCell, "Icons/Sword", Color{1.f, 0.75f, 0.35f, 1.f}},
        {"stat_attack_speed", &StatList::attackSpeedCell, "Icons/Bolt", L::kGold},
        {"stat_crit", &StatList::critCell, "Icons/Star", Color{1.f, 0.5f, 0.2f, 1.f}},
        {"stat_vampirism", &StatList::vampirismCell, "Icons/Heart", Color{0.8f, 0.1f, 0.3f, 1.f}},
        {"stat_bleed", &StatList::bleedCell, "Icons/Flame", Color{0.9f, 0.2f, 0.2f, 1.f}},
        {"stat_evasion", &StatList::evasionCell, "Icons/Shield", Color{0.6f, 0.8f, 1.f, 1.f}},
        {"stat_regen", &StatList::regenCell, "Icons/Check", Color{0.4f, 1.f, 0.5f, 1.f}},
    };
    // The first row's centre is 96 + 26 = 122 below the top and the ninth is at 538. Rows are
    // drawn 46 high in steps of 52, so the last one ends at 561.
    float y = -kStatTitle - kStatRow / 2;
    for (const Row& r : rows) {
        GameObject* row = MenuKit::Widget(e, &panel->transform(), r.key, Vec2{0.5f, 1.f},
                                          Vec2{0.f, y}, Vec2{kStatPanel.x - 40.f, kStatRow - 6.f});
        MenuKit::Picture(row, Color{1.f, 1.f, 1.f, 0.05f}, MenuSprites::kPill, true);
        GameObject* icon = MenuKit::Widget(e, &row->transform(), "Icon", Vec2{0.f, 0.5f},
                                           Vec2{34.f, 0.f}, Vec2{40.f});
        MenuKit::Picture(icon, r.tint, r.icon);
        auto* cell = row->AddComponent<StatCell>();
        cell->activeColor = L::kText;
        cell->inactiveColor = Color{0.6f, 0.64f, 0.76f, 0.55f};
        // The label starts at 66, 12 after the icon's edge, and stops 150 short of the row's end
        // to leave that room for the value.
        cell->text = MenuKit::Caption(e, &row->transform(), "Label", T(r.key), L::kSmall, L::kText,
                                      TextAnchor::MiddleLeft, 0.f);
        cell->text->GetComponent<RectTransform>()->Stretch(Vec2{66.f, 0.f}, Vec2{150.f, 0.f});
        // The value's box covers the label's too; right alignment is what keeps the two texts
        // apart.
        cell->valueField = MenuKit::Caption(e, &row->transform(), "Value", "", L::kSmall, L::kText,
                                            TextAnchor::MiddleRight, 0.f);
        cell->valueField->GetComponent<RectTransform>()->Stretch(Vec2{0.f}, Vec2{20.f, 0.f});
        // Stores the cell in the StatList field that this row names.
        list->*(r.cell) = cell;
        // Placed to the left, because above the row it would cover the rows over it. The joined
        // key lives until the whole statement ends, long enough for T to read it.
        MenuKit::Tooltip(e, *row, T((std::string(r.key) + "_hint").c_str()), false);
        y -= kStatRow;
    }
    menu.statList = list;
    menu.statListAnimator = animator;
    return animator;
}

}  // namespace

void MenuHud::Build(Engine& e, Transform* root, MenuController& menu, MenuSceneParts& parts) {
    Ref<MenuController> m(&menu);
    // Makes a click handler from a controller method that takes one bool, and the value to pass.
    // The handler copies the Ref, the method pointer and the value, so it can run long after Build
    // has returned. Methods with other parameters, such as StatsPressed or OpenTerms, need a
    // lambda of their own.
    const auto call = [m](void (MenuController::*op)(bool), bool arg) {
        return [m, op, arg] {
            if (MenuController* c = m.get()) (c->*op)(arg);
        };
    };

    // The drag area first, so every button lies above it.
    GameObject* turn =
        MenuKit::Widget(e, root, "Turntable", Vec2{0.5f}, Vec2{0.f, -40.f}, Vec2{620.f, 860.f});
    // Alpha 0 keeps the area invisible while it still covers the character for dragging.
    MenuKit::Picture(turn, Color{0.f, 0.f, 0.f, 0.f}, {}, true);
    auto* rotation = turn->AddComponent<CharacterRotation>();
    // The character has to be in the controller before Build runs; otherwise no target is set
    // here.
    if (Character* rig = menu.currentCharacter.get()) rotation->target = &rig->transform();

    BuildRankAndNick(e, root, menu, parts);

    GameObject* title =
        MenuKit::Widget(e, root, "Title", Vec2{0.5f, 1.f}, Vec2{0.f, -82.f}, Vec2{900.f, 120.f});
    // Written as it stands, not translated: the title is the same in every language.
    MenuKit::Label(title, "ARENA BRAWL", L::kTitle, L::kGold, TextAnchor::MiddleCenter, true);

    const float right = -L::kMargin;
    // The shared centre line of both balance pills, which have the same height of 86.
    const float top = -L::kMargin - kCoinsSize.y / 2;
    menu.coinsValue = Balance(e, root, "Coins", Vec2{right - kCoinsSize.x / 2, top}, kCoinsSize,
                              "Icons/Coin", L::kGold);
    parts.coinsValue = menu.coinsValue.get();
    // Balance returns only the text, so the pill is reached as its parent. The button stands 12
    // inside the pill's right end: 48 less half of 72.
    auto more =
        MenuKit::IconButton(e, menu.coinsValue->transform().parent(), "More", Vec2{1.f, 0.5f},
                            Vec2{-48.f, 0.f}, Vec2{72.f}, L::kGreen, MenuIcons::kPlus, [m] {
                                if (MenuController* c = m.get())
                                    c->GetMoreCoins(MenuController::kMoreCoinsPlacement);
                            });
    parts.moreCoins = more.button;
    // Placed left of the coins with 20 between the pills, so a wider coin pill pushes it along.
    menu.skullsValue =
        Balance(e, root, "Skulls", Vec2{right - kCoinsSize.x - 20.f - kSkullsSize.x / 2, top},
                kSkullsSize, "Icons/Skull", Color{0.92f, 0.92f, 0.96f, 1.f});
    // What skulls are for: under the pointer, on the focus, or for a while after a tap.
    GameObject& skulls = menu.skullsValue->transform().parent()->gameObject();
    // This must come before the lookup on the next line, because Tooltip is what adds the
    // DetailsController.
    MenuKit::Tooltip(e, skulls, T("skulls_hint"));
    Ref<DetailsController> hint(skulls.GetComponent<DetailsController>());
    // The button makes the pill react to a tap and gives the focus a place to stop; pressing it
    // pins the hint.
    skulls.AddComponent<Button>([hint] {
        if (DetailsController* d = hint.get()) d->Pin();
    });

    // The button hangs 24 below the coin pill, with its right edge on the same margin.
    const Vec2 statsAt{right - kStatsButton.x / 2,
                       top - kCoinsSize.y / 2 - 24.f - kStatsButton.y / 2};
    // The list's top is 60 below the button's centre. The button reaches 42 down from there, so 18
    // stay free between them.
    const Vec2 listAt{right - kStatPanel.x / 2, statsAt.y - 60.f - kStatPanel.y / 2};
    // Built before the Stats button, whose handler captures the animator returned here.
    Ref<Animator> slideRef(BuildStatList(e, root, menu, listAt));
    parts.stats = MenuKit::TextButton(
                      e, root, "Stats", kTopRight, statsAt, kStatsButton, L::kBlue, T("stats"),
                      [m, slideRef] {
                          if (MenuController* c = m.get()) c->StatsPressed(slideRef.get());
                      },
                      MenuIcons::kChart, L::kSmall)
                      .button;

    // Characters, Weapons and Quests stand at +150, 0 and -150 around the middle of the left edge.
    parts.characters =
        MenuKit::TextButton(e, root, "Characters", kLeft,
                            Vec2{L::kMargin + kSideButton.x / 2, kSideGap}, kSideButton, L::kBlue,
                            T("characters"), call(&MenuController::CharactersPressed, true),
                            MenuIcons::kPerson, L::kBody)
            .button;
    parts.weapons =
        MenuKit::TextButton(e, root, "Weapons", kLeft, Vec2{L::kMargin + kSideButton.x / 2, 0.f},
                            kSideButton, L::kPurple, T("weapons"),
                            call(&MenuController::WeaponsPressed, true), "Icons/Sword", L::kBody)
            .button;
    // The parts are kept whole because the badge becomes a child of the button's object and so
    // moves with it.
    auto quests = MenuKit::TextButton(
        e, root, "Quests", kLeft, Vec2{L::kMargin + kSideButton.x / 2, -kSideGap}, kSideButton,
        L::kGreen, T("quests"), call(&MenuController::QuestsPress, true), MenuIcons::kScroll,
        L::kBody);
    parts.quests = quests.button;
    Text* badge = MenuKit::Badge(e, &quests.object->transform(), Vec2{1.f, 1.f}, Vec2{-10.f, -10.f},
                                 56.f, L::kRed);
    menu.questIndicatorValue = badge;
    // The circle behind the number is what gets switched, so both appear and vanish together.
    menu.questIndicator = &badge->transform().parent()->gameObject();
    menu.questIndicator->SetActive(false);  // shown while quests wait to be collected

    auto play = MenuKit::TextButton(
        e, root, "Play", kBottomRight, Vec2{right - kPlaySize.x / 2, L::kMargin + kPlaySize.y / 2},
        kPlaySize, L::kPlay, T("play"), call(&MenuController::SelectModePress, true), "Icons/Play",
        L::kHuge);
    parts.play = play.button;

    // Bottom left: quit, the sound and vibration switches, the privacy policy.
    const float cornerY = L::kMargin + kCornerButton / 2;
    // Centre of the i-th corner button, counted from the left: margin + 48, margin + 164 and
    // margin + 280 for 0, 1 and 2.
    const auto cornerX = [](int i) {
        return L::kMargin + kCornerButton / 2 +
               static_cast<float>(i) * (kCornerButton + kCornerGap);
    };
    parts.exit = MenuKit::IconButton(e, root, "Exit", kBottomLeft, Vec2{cornerX(0), cornerY},
                                     Vec2{kCornerButton}, L::kRed, MenuIcons::kExit,
                                     call(&MenuController::ExitPressed, true))
                     .button;
    // Passes no click handler. The component added to each switch afterwards is given the icon
    // picture, so it can change what the icon shows.
    const auto toggle = [&](const char* name, int i, std::string_view icon) {
        MenuKit::ButtonParts b =
            MenuKit::IconButton(e, root, name, kBottomLeft, Vec2{cornerX(i), cornerY},
                                Vec2{kCornerButton}, L::kGrey, icon, {});
        return b;
    };
    MenuKit::ButtonParts sound = toggle("Sound", 1, SettingsSprites::kSoundOn);
    sound.object->AddComponent<SoundsButton>()->img = sound.icon;
    parts.sound = sound.button;
    MenuKit::ButtonParts vibro = toggle("Vibration", 2, SettingsSprites::kVibroOn);
    vibro.object->AddComponent<VibroButton>()->img = vibro.icon;
    parts.vibration = vibro.button;
    // The left edge of the link: 24 past the last switch, or margin + 352. Half of its 400 width
    // is added below because positions are centres.
    const float termsLeft = cornerX(2) + kCornerButton / 2 + 24.f;
    GameObject* terms = MenuKit::Widget(e, root, "Terms", kBottomLeft,
                                        Vec2{termsLeft + 200.f, cornerY}, Vec2{400.f, 64.f});
    MenuKit::Picture(terms, Color{0.f, 0.f, 0.f, 0.f}, {}, true);
    MenuKit::Label(terms, T("privacy_policy"), L::kSmall, L::kTextMuted, TextAnchor::MiddleLeft,
                   true);
    // A bare Button on the text's own object, as the link has no face or icon like the other
    // buttons.
    parts.terms = terms->AddComponent<Button>([m] {
        if (MenuController* c = m.get()) c->OpenTerms();
    });
    // The keyboard and a controller: the focus starts on PLAY; back opens the exit dialog.
    MenuKit::Keys(root->gameObject(), call(&MenuController::Navigate, false), parts.play);
}

}  // namespace ab
