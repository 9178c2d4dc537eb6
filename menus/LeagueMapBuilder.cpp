/*
 * Builds the league map screen in code: a title, three league badges, a paged row of zone cards,
 * arrows, page dots and key handling. Build() creates the LeagueSelection first, because the
 * helpers and button handlers need it, then stores in it references to the objects it will work
 * with. BuildBadges() and BuildZone() add the state overlays and hand them to the LeagueIndicator
 * and LeagueZone on each badge or card. One PagingScrollView is shared by the arrows, keys and
 * dots, so they all refer to the same page. The finished map is returned inactive.
 */
#include "menus/LeagueMapBuilder.h"

#include <string>

#include "art/menu/MenuIcons.h"
#include "art/menu/MenuSprites.h"
#include "art/menu/ZoneEmblems.h"
#include "league/LeagueIndicator.h"
#include "league/LeagueManager.h"
#include "league/LeagueSelection.h"
#include "league/LeagueZone.h"
#include "menus/MenuController.h"
#include "menus/MenuKit.h"
#include "menus/PageArrows.h"
#include "menus/PageDots.h"
#include "menus/PageKeys.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = MenuLook;
constexpr Vec2 kView{1920.f, 640.f};
constexpr Vec2 kCard{780.f, 560.f};
constexpr Vec2 kPicture{700.f, 300.f};
constexpr float kBadge = 118.f;
constexpr Color kFloor{0.04f, 0.05f, 0.12f, 1.f};
// Localization keys indexed by zone number from 0. The order has to match the zones and the
// ZoneEmblems tables, and there must be an entry for each of the LeagueManager::ZoneCount zones.
constexpr const char* kZoneNames[] = {"zone_outskirts", "zone_shambles", "zone_tundra",
                                      "zone_desert", "zone_dungeon"};
// Bronze, silver, gold.
constexpr Color kLeagueColors[] = {
    {0.80f, 0.50f, 0.26f, 1.f}, {0.78f, 0.82f, 0.88f, 1.f}, {1.f, 0.80f, 0.22f, 1.f}};

// Looks the text up at the moment of the call, so the labels built with it get the language in use
// when the map is built.
std::string T(const char* key) {
    return Localization::Instance().Translate(key);
}

void BuildBadges(Engine& e, Transform* root, LeagueSelection& map) {
    // The width holds three badges and two gaps of 60: 3 × 118 + 120 = 474.
    GameObject* row = MenuKit::Widget(e, root, "Leagues", Vec2{0.5f, 1.f}, Vec2{0.f, -215.f},
                                      Vec2{3 * kBadge + 120.f, kBadge});
    map.leagueIndicators = row;
    for (int i = 0; i < 3; ++i) {
        // The middle badge is at the row's centre and the others one badge plus one gap away: x =
        // -178, 0 and 178.
        GameObject* b =
            MenuKit::Widget(e, &row->transform(), "League" + std::to_string(i + 1), Vec2{0.5f},
                            Vec2{(i - 1) * (kBadge + 60.f), 0.f}, Vec2{kBadge});
        MenuKit::Picture(b, kLeagueColors[i], "Icons/Circle");
        GameObject* icon =
            MenuKit::Widget(e, &b->transform(), "Icon", Vec2{0.5f}, Vec2{0.f}, Vec2{kBadge * 0.6f});
        MenuKit::Picture(icon, Color{0.2f, 0.12f, 0.06f, 0.85f}, MenuIcons::kTrophy);
        auto* badge = b->AddComponent<LeagueIndicator>();
        GameObject* locked = MenuKit::Fill(e, &b->transform(), "Locked");
        MenuKit::Picture(locked, L::kLockShade, "Icons/Circle");
        GameObject* lock = MenuKit::Widget(e, &locked->transform(), "Lock", Vec2{0.5f}, Vec2{0.f},
                                           Vec2{kBadge * 0.45f});
        MenuKit::Picture(lock, L::kText, "Icons/Lock");
        GameObject* passed = MenuKit::Widget(e, &b->transform(), "Passed", Vec2{1.f, 0.f},
                                             Vec2{-14.f, 14.f}, Vec2{kBadge * 0.42f});
        MenuKit::Picture(passed, L::kGreen, "Icons/Circle");
        GameObject* check = MenuKit::Widget(e, &passed->transform(), "Check", Vec2{0.5f}, Vec2{0.f},
                                            Vec2{kBadge * 0.28f});
        MenuKit::Picture(check, L::kText, "Icons/Check");
        badge->locked = locked;
        badge->passed = passed;
        // Both overlays start hidden, so a badge looks open and not yet passed until one of them
        // is activated.
        locked->SetActive(false);
        passed->SetActive(false);
    }
}

Button* BuildZone(Engine& e, Transform* pages, int i, LeagueSelection& map) {
    // The page gets no size here. The card is a fixed-size child centred in it, so it stays 780 by
    // 560 whatever the page measures.
    GameObject* page = e.CreateObject("Zone" + std::to_string(i + 1), pages);
    page->AddComponent<RectTransform>();
    GameObject* card = MenuKit::Widget(e, &page->transform(), "Card", Vec2{0.5f}, Vec2{0.f}, kCard);
    const Color color = ZoneEmblems::kColors[static_cast<size_t>(i)];
    Image* frame = MenuKit::Picture(card, color, MenuSprites::kCard, true);
    Transform* c = &card->transform();
    auto* zone = card->AddComponent<LeagueZone>();
    // The centre lies half the picture's height plus a margin below the card's top edge: 150 + 30
    // = 180.
    GameObject* picture = MenuKit::Widget(e, c, "Picture", Vec2{0.5f, 1.f},
                                          Vec2{0.f, -kPicture.y / 2 - 30.f}, kPicture);
    MenuKit::Picture(picture, L::kText, ZoneEmblems::kNames[static_cast<size_t>(i)]);
    GameObject* number = MenuKit::Widget(e, c, "Number", Vec2{0.5f, 1.f}, Vec2{0.f, -372.f},
                                         Vec2{kCard.x - 60.f, 50.f});
    // Zones count from 0 in the code and from 1 on screen, so i = 0 is shown as zone 1.
    MenuKit::Label(number, Localization::Instance().Translate("zone_n", {i + 1}), L::kSmall,
                   L::kTextMuted, TextAnchor::MiddleCenter, true);
    GameObject* name = MenuKit::Widget(e, c, "Name", Vec2{0.5f, 1.f}, Vec2{0.f, -424.f},
                                       Vec2{kCard.x - 60.f, 70.f});
    MenuKit::Label(name, T(kZoneNames[i]), L::kLarge, L::kText, TextAnchor::MiddleCenter, true);

    // Active: the best progress and the call to fight.
    GameObject* active = MenuKit::Fill(e, c, "Active");
    // Looks like a button but has no Button component: the whole card is the button, added at the
    // end of this function.
    GameObject* fight = MenuKit::Widget(e, &active->transform(), "Fight", Vec2{0.5f, 0.f},
                                        Vec2{120.f, 62.f}, Vec2{320.f, 84.f});
    MenuKit::Picture(fight, L::kPlay, MenuSprites::kButton);
    MenuKit::Caption(e, &fight->transform(), "Text", T("fight"), L::kBody);
    GameObject* best = MenuKit::Widget(e, &active->transform(), "Best", Vec2{0.5f, 0.f},
                                       Vec2{-190.f, 62.f}, Vec2{300.f, 84.f});
    MenuKit::Picture(best, L::kPill, MenuSprites::kPill);
    Text* bestLabel = MenuKit::Caption(e, &best->transform(), "Label", T("best_progress"), L::kTiny,
                                       L::kTextMuted, TextAnchor::MiddleLeft, 0.f);
    // Label and value share one pill 300 wide. Insets of 24 and 120 leave the label 156 units and
    // keep the right part clear for the number.
    bestLabel->GetComponent<RectTransform>()->Stretch(Vec2{24.f, 0.f}, Vec2{120.f, 0.f});
    // Starts empty; the LeagueZone keeps the reference through which the number can be set.
    zone->progress = MenuKit::Caption(e, &best->transform(), "Value", "", L::kBody, L::kGold,
                                      TextAnchor::MiddleRight, 0.f);
    zone->progress->GetComponent<RectTransform>()->Stretch(Vec2{0.f}, Vec2{24.f, 0.f});
    zone->active = active;

    // Locked: the card dims under a lock.
    GameObject* locked = MenuKit::Fill(e, c, "Locked", Vec2{6.f}, Vec2{6.f});
    // The inset of 6 on each side leaves a rim of the zone's coloured frame visible around the
    // shade.
    MenuKit::Picture(locked, L::kLockShade, MenuSprites::kPill);
    GameObject* lock =
        MenuKit::Widget(e, &locked->transform(), "Lock", Vec2{0.5f}, Vec2{0.f, 40.f}, Vec2{120.f});
    MenuKit::Picture(lock, L::kGold, "Icons/Lock");
    GameObject* lockText = MenuKit::Widget(e, &locked->transform(), "Text", Vec2{0.5f},
                                           Vec2{0.f, -60.f}, Vec2{kCard.x - 80.f, 60.f});
    MenuKit::Label(lockText, T("locked"), L::kBody, L::kText, TextAnchor::MiddleCenter, true);
    zone->locked = locked;

    // Passed: a check and the word.
    GameObject* passed =
        MenuKit::Widget(e, c, "Passed", Vec2{0.5f, 0.f}, Vec2{0.f, 62.f}, Vec2{360.f, 84.f});
    MenuKit::Picture(passed, L::kGreen, MenuSprites::kPill);
    GameObject* check = MenuKit::Widget(e, &passed->transform(), "Check", Vec2{0.f, 0.5f},
                                        Vec2{50.f, 0.f}, Vec2{52.f});
    MenuKit::Picture(check, L::kText, "Icons/Check");
    Text* passedText = MenuKit::Caption(e, &passed->transform(), "Text", T("zone_passed"), L::kBody,
                                        L::kText, TextAnchor::MiddleCenter, 0.f);
    passedText->GetComponent<RectTransform>()->Stretch(Vec2{70.f, 0.f}, Vec2{10.f, 0.f});
    zone->passed = passed;

    // Only these two are switched off. The locked overlay stays on, so a new card reads as locked
    // until its state is set, unlike the league badges, which start without a lock.
    active->SetActive(false);
    passed->SetActive(false);

    // The handler keeps Refs and tests the map before use, because a press can come after the
    // object is gone.
    Ref<LeagueSelection> m(&map);
    // StartBattle() receives the page, which is a direct child of the map's zoneIndicators, and
    // not the card that was pressed.
    Ref<GameObject> self(page);
    auto* button = card->AddComponent<Button>([m, self] {
        if (LeagueSelection* s = m.get()) s->StartBattle(self.get());
    });
    button->targetGraphic = frame;
    return button;
}

}  // namespace

// Expects menu.loadingScreen to be set already, since it is copied near the end, and sets
// menu.leagueSelection itself. The returned parts give the caller the map, the back button, the
// scroll view and one button per zone.
LeagueMapParts LeagueMapBuilder::Build(Engine& e, Transform* root, MenuController& menu) {
    LeagueMapParts parts;
    GameObject* o = MenuKit::Fill(e, root, "LeagueSelection");
    // Its own floor over the whole window: the menu and the mode panel under it do not show.
    MenuKit::Backdrop(e, &o->transform(), kFloor);
    auto* map = o->AddComponent<LeagueSelection>();
    parts.map = map;
    menu.leagueSelection = map;
    Transform* t = &o->transform();
    // The handlers below capture this Ref rather than the reference `menu`, so they can find out
    // whether the menu still exists.
    Ref<MenuController> m(&menu);
    parts.back = MenuKit::IconButton(e, t, "Back", Vec2{0.f, 1.f},
                                     Vec2{L::kMargin + 56.f, -L::kMargin - 56.f}, Vec2{112.f},
                                     L::kRed, MenuIcons::kBack,
                                     [m] {
                                         if (MenuController* c = m.get())
                                             c->SelectLeaguePress(false);
                                     })
                     .button;
    GameObject* title =
        MenuKit::Widget(e, t, "Title", Vec2{0.5f, 1.f}, Vec2{0.f, -90.f}, Vec2{1100.f, 110.f});
    map->leagueTitle =
        MenuKit::Label(title, "", L::kTitle, L::kGold, TextAnchor::MiddleCenter, true);
    BuildBadges(e, t, *map);

    GameObject* view = MenuKit::Widget(e, t, "Zones", Vec2{0.5f}, Vec2{0.f, -110.f}, kView);
    // Anchored to both side edges with a width delta of 0, the view takes the full width of its
    // parent; of kView only the height of 640 still counts. This has to follow Widget(), which
    // sets a fixed width.
    view->GetComponent<RectTransform>()->anchorMin = Vec2{0.f, 0.5f};
    view->GetComponent<RectTransform>()->anchorMax = Vec2{1.f, 0.5f};
    view->GetComponent<RectTransform>()->sizeDelta = Vec2{0.f, kView.y};
    auto* scroll = view->AddComponent<PagingScrollView>();
    MenuKit::Picture(view, Color{0.f, 0.f, 0.f, 0.f}, {}, true);  // a swipe anywhere on it
    GameObject* pages = MenuKit::Fill(e, &view->transform(), "Pages");
    scroll->content = pages->GetComponent<RectTransform>();
    map->scrollSnap = scroll;
    map->zoneIndicators = pages;
    parts.view = scroll;
    // The cards are created in zone order, so a page's position among its siblings, its number and
    // its index in parts.zones agree.
    for (int i = 0; i < LeagueManager::ZoneCount; ++i)
        parts.zones[static_cast<size_t>(i)] = BuildZone(e, &pages->transform(), i, *map);

    Ref<PagingScrollView> s(scroll);
    auto* arrows = o->AddComponent<PageArrows>();
    arrows->view = scroll;
    for (int dir : {-1, 1}) {
        // One expression mirrors both arrows: for dir = -1 the anchor is the left edge and the
        // offset is positive, for dir = 1 the right edge and negative, so each sits kMargin + 60
        // inside its edge. The -110 matches the view's own offset and keeps the arrows level with
        // the cards.
        MenuKit::ButtonParts b = MenuKit::IconButton(
            e, t, dir < 0 ? "Previous" : "Next", Vec2{dir < 0 ? 0.f : 1.f, 0.5f},
            Vec2{dir * -(L::kMargin + 60.f), -110.f}, Vec2{110.f}, L::kBlue,
            dir < 0 ? MenuIcons::kBack : std::string_view("Icons/Arrow"), [s, dir] {
                if (PagingScrollView* v = s.get()) v->GoToScreen(v->CurrentPage() + dir);
            });
        (dir < 0 ? arrows->previous : arrows->next) = b.object;
    }
    auto* keys = o->AddComponent<PageKeys>();
    keys->view = scroll;

    // The row is laid out for five dots 44 apart. The 5 here and the 2 in the loop, which centres
    // the middle dot, both depend on that number: x runs from -88 to 88.
    GameObject* dots = MenuKit::Widget(e, t, "Dots", Vec2{0.5f, 0.f}, Vec2{0.f, L::kMargin + 40.f},
                                       Vec2{5 * 44.f, 30.f});
    for (int i = 0; i < LeagueManager::ZoneCount; ++i) {
        GameObject* dot = MenuKit::Widget(e, &dots->transform(), "Dot", Vec2{0.5f},
                                          Vec2{(i - 2) * 44.f, 0.f}, Vec2{20.f});
        MenuKit::Picture(dot, L::kText, "Icons/Circle");
    }
    dots->AddComponent<PageDots>()->view = scroll;
    // Copies the reference as it is now; a loading screen given to the menu later does not reach
    // the map.
    map->loadingScreen = menu.loadingScreen;
    // Comes after the zone loop because it takes the first card's button.
    MenuKit::Keys(
        *o,
        [m] {
            if (MenuController* c = m.get()) c->Navigate(false);
        },
        parts.zones[0]);
    // Done last, once the whole tree exists; the map stays invisible until this object is
    // activated.
    o->SetActive(false);
    return parts;
}

}  // namespace ab
