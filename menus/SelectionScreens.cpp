/*
 * Builds the character and weapon selection screens from one template, so both share their layout
 * and differ by a ScreenLayout, a screen class, a cell class and two MenuController and screen
 * methods. Build lays out the turntable, top bar, card grid and details panel in turn, calling
 * BuildCell for the cards, BuildPerks for the perk cells and Note for the two pills. Most value
 * labels start empty: the builders store pointers to them in the screen and cell components, which
 * supply the contents later. Button callbacks go back to the screen or the menu through Refs. A
 * finished screen is left inactive and recorded in the menu.
 */
#include "menus/SelectionScreens.h"

#include <algorithm>
#include <string>

#include "art/menu/ItemIcons.h"
#include "art/menu/MenuIcons.h"
#include "art/menu/MenuSprites.h"
#include "art/models/CharacterModels.h"
#include "art/models/WeaponModels.h"
#include "combat/Character.h"
#include "menus/CharacterCell.h"
#include "menus/CharacterRotation.h"
#include "menus/CharacterSelection.h"
#include "menus/MenuController.h"
#include "menus/MenuKit.h"
#include "menus/NotEnoughCoins.h"
#include "menus/PerkCell.h"
#include "menus/WeaponCell.h"
#include "menus/WeaponSelection.h"
#include "platform/core/Mathf.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = MenuLook;
// Five cards and four gaps take 5 * 176 + 4 * 10 = 920 of the grid panel's width of 960, leaving
// 20 on either side. The scrollbar lives in the right-hand 20, so a change to the columns, the
// card width or the gap has to keep that room.
constexpr int kColumns = 5;
constexpr Vec2 kCell{176.f, 200.f};
constexpr float kGap = 10.f;
constexpr Vec2 kGridPanel{960.f, 880.f};  // the width; the height follows the rows
constexpr float kGridTop = 150.f;         // below the safe area's top: under the top bar
constexpr float kGridPad = 24.f;          // between the panel's edge and the cards
constexpr float kNameMinScale = 0.5f;     // of the name's size, on a card's one line
// The vertical positions in the details panel are fixed against this height of 600. From the top:
// name 20 to 92, quality 87 to 137, perks 140 to 400, level text 426 to 466, action button 472 to
// 576.
constexpr Vec2 kDetails{540.f, 600.f};
// Three cells across come to 468, inside the details panel's width of 540.
constexpr Vec2 kPerk{156.f, 130.f};  // a label of two lines fits under the value
constexpr int kPerksPerRow = 3;
constexpr Vec2 kActionButton{470.f, 104.f};

// Translates at the moment of the call, so a label built with it receives finished text, not a
// key.
std::string T(const char* key) {
    return Localization::Instance().Translate(key);
}

// How one perk cell looks. The icon is a view that owns nothing, so it must point at text that
// outlives the cell's construction, such as a literal. The label and hint are translation keys,
// and the label also names the cell's object.
struct PerkLook {
    Perk::Modificator kind;
    std::string_view icon;
    Color tint;
    const char* label;
    const char* hint;
};

// What differs between the two screens.
struct ScreenLayout {
    // Becomes the name of the screen's root object.
    const char* name;
    const char* titleKey;
    // Item names in display order. The same string finds the armoury record, the icon and the
    // display name, and it names the card's object.
    std::vector<std::string> items;
    // Shown in this order, three to a row. The perks panel is two rows high, so more than six
    // would run out of it.
    std::vector<PerkLook> perks;
    std::string_view gainIcon;  // what an upgrade raises: health or damage
};

// Shares its heart icon with kVampirism; the tint and the label tell the two apart.
const PerkLook kHealth{Perk::Modificator::Health, "Icons/Heart", Color{1.f, 0.35f, 0.4f, 1.f},
                       "stat_health", "stat_health_hint"};
const PerkLook kSpeed{Perk::Modificator::MoveSpeed, MenuIcons::kSpeed, Color{0.5f, 0.9f, 1.f, 1.f},
                      "stat_move_speed", "stat_move_speed_hint"};
// Used by both screens: armour for a character and a weapon perk alike take the same icon and
// texts.
const PerkLook kEvasion{Perk::Modificator::Evasion, "Icons/Shield", Color{0.6f, 0.8f, 1.f, 1.f},
                        "stat_evasion", "stat_evasion_hint"};
const PerkLook kRegen{Perk::Modificator::Regen, "Icons/Check", Color{0.4f, 1.f, 0.5f, 1.f},
                      "stat_regen", "stat_regen_hint"};
const PerkLook kDamage{Perk::Modificator::Damage, "Icons/Sword", Color{1.f, 0.75f, 0.35f, 1.f},
                       "stat_damage", "stat_damage_hint"};
const PerkLook kAttackSpeed{Perk::Modificator::AttackSpeed, "Icons/Bolt", L::kGold,
                            "stat_attack_speed", "stat_attack_speed_hint"};
const PerkLook kCrit{Perk::Modificator::Crit, "Icons/Star", Color{1.f, 0.5f, 0.2f, 1.f},
                     "stat_crit", "stat_crit_hint"};
const PerkLook kBleed{Perk::Modificator::Bleed, "Icons/Flame", Color{0.95f, 0.25f, 0.2f, 1.f},
                      "stat_bleed", "stat_bleed_hint"};
const PerkLook kVampirism{Perk::Modificator::Vampirism, "Icons/Heart",
                          Color{0.8f, 0.1f, 0.35f, 1.f}, "stat_vampirism", "stat_vampirism_hint"};

// What a card's tooltip says: the record's speed and its perks, which no upgrade changes.
template <typename Data>
std::string PerkSummary(const Data* d, const char* speedKey, const char* speedFormat) {
    // An item without a record gets an empty summary.
    if (!d) return {};
    const Localization& texts = Localization::Instance();
    std::string out = texts.Translate(speedKey) + " " + TextFormat::F(speedFormat, d->speed);
    // Perks are listed in the record's order, one line for each kind named in the switch.
    for (const Perk& p : d->perks) {
        const char* key = nullptr;
        switch (p.modificator) {
            case Perk::Modificator::Crit:
                key = "stat_crit";
                break;
            case Perk::Modificator::Evasion:
                key = "stat_evasion";
                break;
            case Perk::Modificator::Regen:
                key = "stat_regen";
                break;
            case Perk::Modificator::Bleed:
                key = "stat_bleed";
                break;
            case Perk::Modificator::Vampirism:
                key = "stat_vampirism";
                break;
            // Other kinds leave the key null and are passed over below, so a new kind of perk
            // stays out of the tooltip until it gets a case here.
            default:
                break;
        }
        // Perk values are fractions: 0.15 becomes 15 and prints as "15%". Rounding, not
        // truncating, keeps a small float error from losing a whole percent.
        if (key)
            out += "\n" + texts.Translate(key) + " " +
                   TextFormat::F("{0}%", Mathf::RoundToInt(p.value * 100.f));
    }
    return out;
}

// The cell argument is unused except to choose the overload: Build passes its Cell type and gets
// the matching record lookup, speed label and number format. Move speed prints with one decimal.
std::string CardTooltip(const CharacterCell&, const std::string& item) {
    return PerkSummary(ArmoryManager::Instance().GetCharacterData(item), "stat_move_speed",
                       "{0:F1}");
}

// The weapon counterpart, with two decimals for attack speed.
std::string CardTooltip(const WeaponCell&, const std::string& item) {
    return PerkSummary(ArmoryManager::Instance().GetWeaponData(item), "stat_attack_speed",
                       "{0:F2}");
}

// Turns an object that already has its cell component into a full card and hands the cell the
// parts it will switch or fill. The price band and the lock shade are built after the portrait and
// texts that they cover, so keep that order when adding parts.
void BuildCell(Engine& e, ItemCell& cell, const std::string& item) {
    GameObject* o = &cell.gameObject();
    Transform* t = &o->transform();
    Image* frame = MenuKit::Picture(o, L::kCommon, MenuSprites::kCard, true);
    // The card's own background doubles as the quality frame. Build also makes it the target
    // graphic of the card's button, which is why BuildCell has to run before that assignment.
    cell.qualityFrame = frame;
    cell.common = L::kCommon;
    cell.rare = L::kRare;
    cell.epic = L::kEpic;
    cell.legend = L::kLegend;

    GameObject* icon = MenuKit::Widget(e, t, "Icon", Vec2{0.5f}, Vec2{0.f, 4.f}, Vec2{136.f});
    MenuKit::Picture(icon, L::kText, ItemIcons::Name(item));
    GameObject* name = MenuKit::Widget(e, t, "Name", Vec2{0.5f, 1.f}, Vec2{0.f, -22.f},
                                       Vec2{kCell.x - 12.f, 34.f});
    // A long name shrinks further than a label usually may: the card has one line for it.
    MenuKit::Label(name, ItemCell::DisplayName(item), L::kTiny, L::kText, TextAnchor::MiddleCenter,
                   true)
        ->minFontScale = kNameMinScale;
    GameObject* quality = MenuKit::Widget(e, t, "Quality", Vec2{0.5f, 0.f}, Vec2{0.f, 20.f},
                                          Vec2{kCell.x - 12.f, 30.f});
    cell.qualityText =
        MenuKit::Label(quality, "", L::kTiny, L::kTextMuted, TextAnchor::MiddleCenter, true);

    // Not owned: a price band over the foot of the card.
    GameObject* closed = MenuKit::Widget(e, t, "Closed", Vec2{0.5f, 0.f}, Vec2{0.f, 24.f},
                                         Vec2{kCell.x - 14.f, 40.f});
    MenuKit::Picture(closed, Color{0.05f, 0.06f, 0.14f, 1.f}, MenuSprites::kPill);
    // The coin price and the daily-reward mark both fill the same band, as alternatives. The cell
    // holds the root of each, so one can be hidden together with its icon and text.
    GameObject* coins = MenuKit::Fill(e, &closed->transform(), "Coins");
    GameObject* coin = MenuKit::Widget(e, &coins->transform(), "Coin", Vec2{0.f, 0.5f},
                                       Vec2{24.f, 0.f}, Vec2{30.f});
    MenuKit::Picture(coin, L::kGold, "Icons/Coin");
    cell.openPrice = MenuKit::Caption(e, &coins->transform(), "Price", "", L::kTiny, L::kGold,
                                      TextAnchor::MiddleCenter, 0.f);
    // Insets of 34 on the left and 4 on the right keep the text clear of most of the coin.
    cell.openPrice->GetComponent<RectTransform>()->Stretch(Vec2{34.f, 0.f}, Vec2{4.f, 0.f});
    cell.coinsValue = coins;
    GameObject* daily = MenuKit::Fill(e, &closed->transform(), "DailyReward");
    GameObject* gift = MenuKit::Widget(e, &daily->transform(), "Gift", Vec2{0.f, 0.5f},
                                       Vec2{24.f, 0.f}, Vec2{30.f});
    MenuKit::Picture(gift, L::kGreen, MenuIcons::kGift);
    Text* dailyText = MenuKit::Caption(e, &daily->transform(), "Text", T("daily_reward_item"),
                                       L::kTiny * 0.8f, L::kText, TextAnchor::MiddleCenter, 0.f);
    dailyText->GetComponent<RectTransform>()->Stretch(Vec2{34.f, 0.f}, Vec2{4.f, 0.f});
    cell.dailyReward = daily;
    // The band as a whole, so hiding this object removes the price and the daily mark together.
    cell.closed = closed;

    // Rank-locked: the whole card dims under a lock and the rank that opens it.
    GameObject* locked = MenuKit::Fill(e, t, "Locked", Vec2{5.f}, Vec2{5.f});
    MenuKit::Picture(locked, L::kLockShade)->cornerRadius = 12.f;
    GameObject* lock =
        MenuKit::Widget(e, &locked->transform(), "Lock", Vec2{0.5f}, Vec2{0.f, 18.f}, Vec2{64.f});
    MenuKit::Picture(lock, L::kGold, "Icons/Lock");
    GameObject* rank = MenuKit::Widget(e, &locked->transform(), "Rank", Vec2{0.5f},
                                       Vec2{0.f, -38.f}, Vec2{kCell.x - 20.f, 40.f});
    GameObject* star =
        MenuKit::Widget(e, &rank->transform(), "Star", Vec2{0.5f}, Vec2{-30.f, 0.f}, Vec2{38.f});
    MenuKit::Picture(star, L::kGold, "Icons/Star");
    cell.rankValue = MenuKit::Caption(e, &rank->transform(), "Value", "", L::kSmall, L::kText,
                                      TextAnchor::MiddleLeft, 0.f);
    cell.rankValue->GetComponent<RectTransform>()->Stretch(Vec2{kCell.x / 2 - 30.f, 0.f},
                                                           Vec2{0.f});
    cell.locked = locked;

    // Negative insets push the frame 6 units past the card on all sides: 188 by 212 around a card
    // of 176 by 200.
    GameObject* selected = MenuKit::Fill(e, t, "Selection", Vec2{-6.f}, Vec2{-6.f});
    MenuKit::Picture(selected, L::kGold, MenuSprites::kFrame);
    selected->SetActive(false);
    cell.selection = selected;
}

// The perk cells of the details panel, three to a row.
GameObject* BuildPerks(Engine& e, Transform* details, const std::vector<PerkLook>& perks) {
    // Always sized for two rows, 468 by 260, whatever the number of perks, so the rest of the
    // details panel keeps its place.
    GameObject* panel = MenuKit::Widget(e, details, "Perks", Vec2{0.5f, 1.f}, Vec2{0.f, -270.f},
                                        Vec2{kPerksPerRow * kPerk.x, 2 * kPerk.y});
    const int count = static_cast<int>(perks.size());
    int index = 0;
    for (const PerkLook& p : perks) {
        // Each row centred: a short last row sits in the middle.
        const int row = index / kPerksPerRow;
        // How many cells this row holds. With four perks, row 0 gets min(3, 4) = 3 and row 1 gets
        // min(3, 4 - 3) = 1.
        const int inRow = std::min(kPerksPerRow, count - row * kPerksPerRow);
        // Column offset from the row's middle, in cells. A full row gives -1, 0 and 1, so x is
        // -156, 0 and 156; a single cell gives 0 - 0 = 0 and sits in the centre; two give -0.5 and
        // 0.5.
        const float col = static_cast<float>(index % kPerksPerRow) - (inRow - 1) * 0.5f;
        // Positions are cell centres measured down from the panel's top, hence the half: y is -65
        // for row 0 and -195 for row 1.
        const Vec2 at{col * kPerk.x, -(static_cast<float>(row) + 0.5f) * kPerk.y};
        // Taking 10 off both sides of the cell, to 146 by 120, leaves the gap between neighbours,
        // since the positions still step by the full size.
        GameObject* o = MenuKit::Widget(e, &panel->transform(), p.label, Vec2{0.5f, 1.f}, at,
                                        kPerk - Vec2{10.f});
        MenuKit::Picture(o, Color{1.f, 1.f, 1.f, 0.06f}, MenuSprites::kPill, true);
        // From the top: the icon, the value, the name (broken in two when it is long).
        GameObject* icon = MenuKit::Widget(e, &o->transform(), "Icon", Vec2{0.5f, 1.f},
                                           Vec2{0.f, -24.f}, Vec2{38.f});
        MenuKit::Picture(icon, p.tint, p.icon);
        auto* cell = o->AddComponent<PerkCell>();
        // The kind ties the cell to its stat; the value text below stays empty until the cell is
        // given data.
        cell->perk = p.kind;
        GameObject* value = MenuKit::Widget(e, &o->transform(), "Value", Vec2{0.5f, 1.f},
                                            Vec2{0.f, -60.f}, Vec2{kPerk.x - 16.f, 32.f});
        cell->valueField =
            MenuKit::Label(value, "", L::kSmall, L::kText, TextAnchor::MiddleCenter, true);
        GameObject* label = MenuKit::Widget(e, &o->transform(), "Label", Vec2{0.5f, 0.f},
                                            Vec2{0.f, 25.f}, Vec2{kPerk.x - 14.f, 42.f});
        MenuKit::Label(label, T(p.label), L::kTiny * 0.85f, L::kTextMuted);
        MenuKit::Tooltip(e, *o, T(p.hint));
        ++index;
    }
    return panel;
}

// A note in a pill with an icon on its left. The text sits on the pill itself, so showing or
// hiding the text's object shows or hides the whole note.
Text* Note(Engine& e, Transform* parent, const char* name, Vec2 position, std::string_view icon,
           const Color& tint) {
    // As wide as the action buttons, because a note takes their place in the details panel.
    GameObject* pill =
        MenuKit::Widget(e, parent, name, Vec2{0.f, 0.f}, position, Vec2{kActionButton.x, 84.f});
    MenuKit::Picture(pill, L::kPill, MenuSprites::kPill);
    Text* text = MenuKit::Label(pill, "", L::kSmall, L::kText, TextAnchor::MiddleCenter, true);
    GameObject* i = MenuKit::Widget(e, &pill->transform(), "Icon", Vec2{0.f, 0.5f}, Vec2{46.f, 0.f},
                                    Vec2{52.f});
    MenuKit::Picture(i, tint, icon);
    // Hidden until the screen has something to say, as the text is still empty.
    pill->SetActive(false);
    return text;
}

// Builds one whole screen. `toggle` is the menu method that opens or closes it and `select` the
// screen method a card press calls; passing them as member pointers lets one body serve both
// screens. Both Screen classes must offer the same member names, apart from the level text handled
// further down.
template <typename Screen, typename Cell>
SelectionScreenParts Build(Engine& e, Transform* root, MenuController& menu,
                           NotEnoughCoins* shortage, const ScreenLayout& layout,
                           void (MenuController::*toggle)(bool), void (Screen::*select)(Cell*)) {
    SelectionScreenParts parts;
    // The callbacks keep Refs by value and test get() before use, so a press with an empty Ref
    // does nothing. Capturing the parameters or locals by reference would leave them dangling once
    // Build returns.
    Ref<MenuController> m(&menu);
    GameObject* o = MenuKit::Fill(e, root, layout.name);
    auto* screen = o->AddComponent<Screen>();
    parts.screen = screen;
    screen->controller = &menu;
    screen->notEnoughCoins = shortage;
    Transform* t = &o->transform();

    // The character's side: a drag area that turns the rig.
    GameObject* turn =
        MenuKit::Widget(e, t, "Turntable", Vec2{0.41f, 0.55f}, Vec2{0.f}, Vec2{520.f, 820.f});
    // Fully transparent: the picture is there to give the drag something to land on, not to be
    // seen.
    MenuKit::Picture(turn, Color{0.f, 0.f, 0.f, 0.f}, {}, true);
    auto* rotation = turn->AddComponent<CharacterRotation>();
    // The rig is read once, here. If the menu has no current character yet, the turntable is left
    // without a target, so the menu's rig should be set before the screens are built.
    if (Character* rig = menu.currentCharacter.get()) rotation->target = &rig->transform();

    // Closes the screen by calling the same menu method that opens it, with false.
    parts.back = MenuKit::IconButton(e, t, "Back", Vec2{0.f, 1.f},
                                     Vec2{L::kMargin + 56.f, -L::kMargin - 56.f}, Vec2{112.f},
                                     L::kRed, MenuIcons::kBack,
                                     [m, toggle] {
                                         if (MenuController* c = m.get()) (c->*toggle)(false);
                                     })
                     .button;
    // Positions refer to an object's centre, so the 300 is half the title's width. Its left edge
    // falls at the margin plus 140, which is 28 past the back button's right edge at the margin
    // plus 112.
    GameObject* title =
        MenuKit::Widget(e, t, "Title", Vec2{0.f, 1.f},
                        Vec2{L::kMargin + 140.f + 300.f, -L::kMargin - 56.f}, Vec2{600.f, 100.f});
    MenuKit::Label(title, T(layout.titleKey), L::kTitle, L::kText, TextAnchor::MiddleLeft, true);
    GameObject* coins =
        MenuKit::Widget(e, t, "Coins", Vec2{1.f, 1.f},
                        Vec2{-L::kMargin - 170.f, -L::kMargin - 43.f}, Vec2{340.f, 86.f});
    MenuKit::Picture(coins, L::kPill, MenuSprites::kPill);
    GameObject* coin = MenuKit::Widget(e, &coins->transform(), "Icon", Vec2{0.f, 0.5f},
                                       Vec2{46.f, 0.f}, Vec2{66.f});
    MenuKit::Picture(coin, L::kGold, "Icons/Coin");
    screen->coins = MenuKit::Caption(e, &coins->transform(), "Value", "0", L::kLarge, L::kText,
                                     TextAnchor::MiddleLeft, 0.f);
    // The `template` keyword is required because the type of `screen` depends on a template
    // parameter; without it the compiler would read the angle bracket as a comparison.
    screen->coins->template GetComponent<RectTransform>()->Stretch(Vec2{92.f, 0.f},
                                                                   Vec2{20.f, 0.f});

    // The grid of cards under the screen's top bar: as tall as its rows where the screen has
    // the room, else down to the bottom margin and scrolled (drag, wheel, the focus).
    const int rows = static_cast<int>((layout.items.size() + kColumns - 1) / kColumns);
    // The row count above is rounded up: 12 items give (12 + 4) / 5 = 3 rows, and a height of 48 +
    // 3 * 200 + 2 * 10 = 668. This is the full height of the content, even where the visible panel
    // ends up shorter.
    const Vec2 grid{kGridPanel.x, 2 * kGridPad + rows * kCell.y + (rows - 1) * kGap};
    // The pivot is the top right corner, so the panel hangs from a fixed point below the top bar
    // and a change in height moves its lower edge alone.
    GameObject* panel = MenuKit::Widget(e, t, "Grid", Vec2{1.f, 1.f}, Vec2{-L::kMargin, -kGridTop},
                                        grid, Vec2{1.f, 1.f});
    MenuKit::Picture(panel, L::kPanelDeep, MenuSprites::kPanel, true);
    auto* view = panel->AddComponent<ScrollView>();
    // Room to keep free below the panel when the view has to cut it short.
    view->footRoom = L::kMargin;
    GameObject* items = MenuKit::Widget(e, &panel->transform(), "Items", Vec2{0.5f, 1.f}, Vec2{0.f},
                                        Vec2{0.f, grid.y}, Vec2{0.5f, 1.f});
    // Anchoring to both ends of the panel's top edge makes the width of 0 given above mean "as
    // wide as the panel". The height stays that of all rows, which is what gives the view
    // something to scroll.
    items->GetComponent<RectTransform>()->anchorMin = Vec2{0.f, 1.f};
    items->GetComponent<RectTransform>()->anchorMax = Vec2{1.f, 1.f};
    view->content = items->GetComponent<RectTransform>();
    GameObject* track = MenuKit::Widget(e, &panel->transform(), "Scrollbar", Vec2{1.f, 0.5f},
                                        Vec2{-kGridPad / 2, 0.f}, Vec2{8.f, 0.f});
    track->GetComponent<RectTransform>()->anchorMin = Vec2{1.f, 0.f};
    track->GetComponent<RectTransform>()->anchorMax = Vec2{1.f, 1.f};
    // With the anchors spread over the panel's height, the size is relative to it: -48 leaves 24
    // free at the top and at the bottom. Across, the track is 8 wide and centred 12 from the right
    // edge, in the strip beside the cards.
    track->GetComponent<RectTransform>()->sizeDelta = Vec2{8.f, -2 * kGridPad};
    MenuKit::Picture(track, Color{1.f, 1.f, 1.f, 0.08f})->cornerRadius = 4.f;
    GameObject* thumb = MenuKit::Fill(e, &track->transform(), "Thumb");
    MenuKit::Picture(thumb, Color{1.f, 1.f, 1.f, 0.45f})->cornerRadius = 4.f;
    view->track = track->GetComponent<RectTransform>();
    view->thumb = thumb->GetComponent<RectTransform>();
    screen->items = items;
    // The width of a full row, 920. The cards are centred by this figure and not by the number in
    // their row, so a short last row starts at the left, unlike the perk cells.
    const float width = kColumns * kCell.x + (kColumns - 1) * kGap;
    for (size_t i = 0; i < layout.items.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Centre of the card, from the middle of the content's top edge. Column 0 is at -460 + 88
        // = -372 and column 4 at -372 + 4 * 186 = 372; row 0 is at -24 - 100 = -124 and row 1 at
        // -334.
        const Vec2 at{-width / 2 + kCell.x / 2 + col * (kCell.x + kGap),
                      -kGridPad - kCell.y / 2 - row * (kCell.y + kGap)};
        GameObject* c =
            MenuKit::Widget(e, &items->transform(), layout.items[i], Vec2{0.5f, 1.f}, at, kCell);
        auto* cell = c->AddComponent<Cell>();
        BuildCell(e, *cell, layout.items[i]);
        Ref<Screen> s(screen);
        Ref<Cell> self(cell);
        // One button and one cell are added per item, so cellButtons[i] and cells[i] belong to the
        // same card. Keep both pushes in the loop together.
        parts.cellButtons.push_back(c->AddComponent<Button>([s, self, select] {
            if (Screen* sc = s.get()) (sc->*select)(self.get());
        }));
        parts.cellButtons.back()->targetGraphic = cell->qualityFrame.get();
        parts.cells.push_back(cell);
        // The text is composed once, while building. That suits it because it holds nothing that
        // an upgrade changes.
        MenuKit::Tooltip(e, *c, CardTooltip(*cell, layout.items[i]));
    }

    // The selected item's details, under the character.
    GameObject* details =
        MenuKit::Widget(e, t, "Details", Vec2{0.f, 0.f},
                        Vec2{L::kMargin + kDetails.x / 2, L::kMargin + kDetails.y / 2}, kDetails);
    MenuKit::Picture(details, L::kPanel, MenuSprites::kPanel, true);
    Transform* d = &details->transform();
    GameObject* name = MenuKit::Widget(e, d, "Name", Vec2{0.5f, 1.f}, Vec2{0.f, -56.f},
                                       Vec2{kDetails.x - 48.f, 72.f});
    screen->itemName =
        MenuKit::Label(name, "", L::kLarge, L::kText, TextAnchor::MiddleCenter, true);
    GameObject* quality = MenuKit::Widget(e, d, "Quality", Vec2{0.5f, 1.f}, Vec2{0.f, -112.f},
                                          Vec2{kDetails.x - 48.f, 50.f});
    screen->itemQuality =
        MenuKit::Label(quality, "", L::kSmall, L::kText, TextAnchor::MiddleCenter, true);
    screen->perksPanel = BuildPerks(e, d, layout.perks);

    // The upgrade and buy buttons share this spot, and the two notes lie almost exactly over it,
    // so they would cover one another if shown together. The screen gets each as a separate object
    // to switch.
    const Vec2 actionAt{kDetails.x / 2, 76.f};
    MenuKit::ButtonParts upgrade =
        MenuKit::TextButton(e, d, "Upgrade", Vec2{0.f, 0.f}, actionAt, kActionButton, L::kGreen, "",
                            [s = Ref<Screen>(screen)] {
                                if (Screen* sc = s.get()) sc->Upgrade();
                            });
    parts.upgrade = upgrade.button;
    screen->upgradeBtn = upgrade.object;
    // The gain on the left of the button, the price on the right.
    upgrade.label->text.clear();
    GameObject* gainIcon = MenuKit::Widget(e, &upgrade.object->transform(), "GainIcon",
                                           Vec2{0.f, 0.5f}, Vec2{50.f, 4.f}, Vec2{44.f});
    MenuKit::Picture(gainIcon, L::kText, layout.gainIcon);
    screen->upgradeValue = MenuKit::Caption(e, &upgrade.object->transform(), "Gain", "", L::kBody,
                                            L::kText, TextAnchor::MiddleLeft, 0.f);
    // The gain runs from 80 to 235, the middle of the button of 470. The coin is centred at 265
    // and the cost runs from 295 to 458, so the two texts cannot meet.
    screen->upgradeValue->template GetComponent<RectTransform>()->Stretch(
        Vec2{80.f, 8.f}, Vec2{kActionButton.x / 2, 0.f});
    GameObject* costCoin = MenuKit::Widget(e, &upgrade.object->transform(), "Coin",
                                           Vec2{0.5f, 0.5f}, Vec2{30.f, 4.f}, Vec2{42.f});
    MenuKit::Picture(costCoin, L::kGold, "Icons/Coin");
    screen->upgradeCost = MenuKit::Caption(e, &upgrade.object->transform(), "Cost", "", L::kBody,
                                           L::kText, TextAnchor::MiddleLeft, 0.f);
    screen->upgradeCost->template GetComponent<RectTransform>()->Stretch(
        Vec2{kActionButton.x / 2 + 60.f, 8.f}, Vec2{12.f, 0.f});
    // Sits just above the button but is its child, so the level disappears along with the button.
    GameObject* level = MenuKit::Widget(e, &upgrade.object->transform(), "Level", Vec2{0.5f, 1.f},
                                        Vec2{0.f, 26.f}, Vec2{kActionButton.x, 40.f});
    Text* levelText =
        MenuKit::Label(level, "", L::kSmall, L::kGold, TextAnchor::MiddleCenter, true);
    // The level text has a different member name in each screen class. A plain `if` would have to
    // compile both branches for both classes; `if constexpr` discards the one that does not fit.
    if constexpr (std::is_same_v<Screen, CharacterSelection>)
        screen->characterLevel = levelText;
    else
        screen->weaponLevel = levelText;

    MenuKit::ButtonParts buy =
        MenuKit::TextButton(e, d, "Buy", Vec2{0.f, 0.f}, actionAt, kActionButton, L::kPlay,
                            T("buy"), [s = Ref<Screen>(screen)] {
                                if (Screen* sc = s.get()) sc->Buy();
                            });
    parts.buy = buy.button;
    screen->buyBtn = buy.object;
    // The caption is held to the left half so that the coin and price can use the right, at the
    // same offsets as on the upgrade button.
    buy.label->GetComponent<RectTransform>()->Stretch(Vec2{24.f, 8.f},
                                                      Vec2{kActionButton.x / 2, 0.f});
    GameObject* buyCoin = MenuKit::Widget(e, &buy.object->transform(), "Coin", Vec2{0.5f, 0.5f},
                                          Vec2{30.f, 4.f}, Vec2{42.f});
    MenuKit::Picture(buyCoin, L::kGold, "Icons/Coin");
    screen->buyCost = MenuKit::Caption(e, &buy.object->transform(), "Cost", "", L::kBody, L::kText,
                                       TextAnchor::MiddleLeft, 0.f);
    screen->buyCost->template GetComponent<RectTransform>()->Stretch(
        Vec2{kActionButton.x / 2 + 60.f, 8.f}, Vec2{12.f, 0.f});

    const Vec2 noteAt{kDetails.x / 2, 80.f};
    Text* rank = Note(e, d, "RequiredRank", noteAt, "Icons/Lock", L::kGold);
    screen->requiredRank = rank;
    Text* max = Note(e, d, "MaxLevel", noteAt, MenuIcons::kCrown, L::kGold);
    screen->maxLevel = max;
    // Keyboard handling for the screen: the callback steps back through the menu's own navigation,
    // and the first card is passed as the starting button. An empty list must yield null, since
    // front() on an empty vector is undefined.
    MenuKit::Keys(
        *o,
        [m] {
            if (MenuController* c = m.get()) c->Navigate(false);
        },
        parts.cellButtons.empty() ? nullptr : parts.cellButtons.front());
    // Switched off last, once all the parts are in place; the menu turns it on.
    o->SetActive(false);
    return parts;
}

}  // namespace

// Supplies the character layout and registers the screen with the menu. Its four perks make a row
// of three with one centred below.
SelectionScreenParts SelectionScreens::BuildCharacters(Engine& e, Transform* root,
                                                       MenuController& menu,
                                                       NotEnoughCoins* shortage) {
    const ScreenLayout layout{"CharacterSelection",
                              "characters",
                              CharacterModels::Names(),
                              {kHealth, kSpeed, kEvasion, kRegen},
                              "Icons/Heart"};
    SelectionScreenParts parts = Build<CharacterSelection, CharacterCell>(
        e, root, menu, shortage, layout, &MenuController::CharactersPressed,
        &CharacterSelection::CharacterSelected);
    // The cast down from ItemSelection is valid because Build was instantiated with
    // CharacterSelection and created the object itself. Keep the two types in step.
    menu.characterSelection = static_cast<CharacterSelection*>(parts.screen);
    return parts;
}

// The weapon counterpart; its six perks fill both rows of the panel.
SelectionScreenParts SelectionScreens::BuildWeapons(Engine& e, Transform* root,
                                                    MenuController& menu,
                                                    NotEnoughCoins* shortage) {
    const ScreenLayout layout{"WeaponSelection",
                              "weapons",
                              WeaponModels::Names(),
                              {kDamage, kAttackSpeed, kCrit, kBleed, kVampirism, kEvasion},
                              "Icons/Sword"};
    SelectionScreenParts parts = Build<WeaponSelection, WeaponCell>(
        e, root, menu, shortage, layout, &MenuController::WeaponsPressed,
        &WeaponSelection::WeaponSelected);
    // As with the characters, the cast relies on the Screen type given to Build just above.
    menu.weaponSelection = static_cast<WeaponSelection*>(parts.screen);
    return parts;
}

}  // namespace ab
