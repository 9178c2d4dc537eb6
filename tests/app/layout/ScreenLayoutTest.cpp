/*
 * Opens the game's menu and battle screens in the real scenes, without a window, and collects
 * layout problems for each language. A Screen pairs an action that opens something with one that
 * puts it away. Check() opens it, lets it settle, audits it at each window size and once with a
 * notch, then closes it for the next. Audit() reads the screen as it stands and then tries its
 * tooltips one by one. Problems gather in one list, so a single run reports them all. The screens
 * of a scene share one live world, so what one leaves open is still there for the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "combat/ArenaController.h"
#include "combat/SessionUpgrades.h"
#include "league/LeagueManager.h"
#include "menus/DetailsController.h"
#include "menus/MenuController.h"
#include "menus/NotEnoughCoins.h"
#include "menus/RateUsController.h"
#include "platform/device/Display.h"
#include "platform/outside/AdVideoOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/LayoutAudit.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "profile/DailyRewardController.h"
#include "profile/Preferences.h"
#include "profile/ProfileFixture.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "services/FontSetCatalog.h"
#include "services/LanguageScope.h"
#include "services/Localization.h"

namespace ab {
namespace {

// Window sizes of the check: a desktop window, a 1080p one, two phones held sideways (20:9 and
// 19.5:9), an old 4:3 screen and the widest phones (21:9). A 3200 x 1440 phone lays out as
// 2400 x 1080 does (the same shape, the canvas scaled).
constexpr Vec2 kSizes[] = {{1280, 720},  {1920, 1080}, {2400, 1080},
                           {2340, 1080}, {1024, 768},  {2520, 1080}};
// A phone whose notch takes 200 points on the left, at 20:9.
constexpr Vec2 kNotched{2400, 1080};
constexpr Display::Insets kNotch{200, 0, 0, 0};

// One screen as a player meets it: what opens it and what puts it away again.
struct Screen {
    std::string name;
    std::function<void()> open;
    // May be empty: Check() then closes nothing and the next screen opens on top of what is left.
    std::function<void()> close;
};

// Every screen of the game, in every language, at every size: each laid out as the game lays it
// out (the real scenes, headless), then read by LayoutAudit with the fonts the game draws
// with. One test per language; its fonts are built once and serve every screen and size.
class ScreenLayoutTest : public test::ProfileTest,
                         public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
        // Set before the world is built, so that its scenes start in the language under test.
        language = std::make_unique<test::LanguageScope>(GetParam());
        Preferences::Instance().SetFirstLaunch(false);
        world = std::make_unique<GameWorld>(
            BattleContent::Load(),
            OutsideServices::Options{
                .adMode = DesktopAdMode::Fill, .dataFolder = {}, .rng = nullptr});
        // Times the font build alone; the test records the figure as a property.
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> texts = Localization::Instance().TextsFor(GetParam());
        // Glyphs are built for the listed texts, so this adds a sample player name and all ten
        // digits, which the game puts together at run time.
        texts.push_back("Player#0123456789");
        std::vector<std::string> errors;
        fonts.Build(atlas, FontSetCatalog::LoadDefault().ForLanguage(GetParam()), texts,
                    FontSets::kDefaultPixelSize, &errors);
        // Each font problem is a failure of its own, but the layout is still checked.
        for (const std::string& e : errors)
            ADD_FAILURE() << e;
        fontSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void TearDown() override {
        // Insets belong to Display and outlive this test, so a test that stopped while notched
        // must not pass them on.
        Display::SetInsets({});
        // The world goes first, while the language and the singletons its objects may use are
        // still in place.
        world.reset();
        language.reset();
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step();
    }
    UiSystem& ui() { return *world->engine().Service<UiSystem>(); }

    // The problems of what is on screen now, at `size`, each prefixed with where it was seen.
    void Audit(const std::string& screen, Vec2 size, std::vector<std::string>& out) {
        world->input().SetScreenSize(size);
        Frames(2);  // the safe-area panels and scroll views follow the new size
        const Display::SafeRect s = Display::SafeArea(size);
        // Display measures y from the bottom and the UI from the top, so the two edges swap. On a
        // screen 1080 high, a yMax of 1080 becomes a top edge of 0.
        const UiRect safe{{s.xMin, size.y - s.yMax}, {s.xMax, size.y - s.yMin}};
        const std::string where = screen + " at " + std::to_string(int(size.x)) + "x" +
                                  std::to_string(int(size.y)) +
                                  (Display::insets() == Display::Insets{} ? "" : " (notched)");
        for (const std::string& p : LayoutAudit::Check(ui(), &fonts, safe))
            out.push_back(where + ": " + p);
        AuditTooltips(where, safe, out);
    }

    // Each tooltip of the screen, shown as the focus shows it: inside the safe area and clear
    // of every control but its owner.
    void AuditTooltips(const std::string& where, const UiRect& safe,
                       std::vector<std::string>& out) {
        // The tooltips of what a finger can reach (not of what a dialog covers).
        const std::vector<UiNode> nodes = ui().CollectScreenNodes();
        std::vector<DetailsController*> tips;
        for (const UiNode& n : nodes)
            if (auto* d = n.object->GetComponent<DetailsController>(); d && d->details) {
                // Inside a scroll view only the part within the clip can be touched, so the centre
                // of the visible part is tested. A node scrolled fully out has an empty rectangle
                // and is skipped.
                const UiRect r = n.clip ? n.rect.Intersect(*n.clip) : n.rect;
                const GameObject* hit = r.empty() ? nullptr : UiSystem::TopHitIn(nodes, r.center());
                // The topmost thing at that point must belong to this object. If a dialog lies
                // over it the hit falls elsewhere, and its tooltip is not tried.
                if (hit && hit->transform().IsChildOf(n.object->transform())) tips.push_back(d);
            }
        // Taken from the nodes read before any tooltip is shown, so no tooltip is compared with
        // another tooltip's contents.
        const std::vector<LayoutAudit::Control> controls = LayoutAudit::Controls(nodes);
        for (DetailsController* d : tips) {
            d->SetFocused(true);
            // One frame lets the tooltip become active and take its place before its rectangle is
            // read.
            Frames(1);
            const std::optional<UiRect> r = d->details->GetComponent<RectTransform>()->ScreenRect();
            // Focus is dropped before any of the checks below, so an early continue can't leave
            // the tooltip open.
            d->SetFocused(false);
            if (!r) continue;
            const std::string name = LayoutAudit::PathOf(d->gameObject());
            // One point of slack absorbs rounding. With the safe area starting at 200, a left edge
            // at 199.5 passes and one at 198.5 is reported.
            if (r->min.x < safe.min.x - 1 || r->min.y < safe.min.y - 1 ||
                r->max.x > safe.max.x + 1 || r->max.y > safe.max.y + 1)
                out.push_back(where + ": the tooltip of " + name + " leaves the safe area");
            for (const LayoutAudit::Control& c : controls) {
                if (!c.reachable || c.object == &d->gameObject()) continue;
                const UiRect shared = r->Intersect(c.rect);
                // Both sides of the overlap must exceed a point: a shared strip 1 wide and 40 high
                // is a touching edge, one 2 wide is a covered control.
                if (shared.width() > 1 && shared.height() > 1)
                    out.push_back(where + ": the tooltip of " + name + " covers " +
                                  LayoutAudit::PathOf(*c.object));
            }
        }
        // Gives the last tooltip a frame to go away before the next size is audited.
        if (!tips.empty()) Frames(1);
    }

    void Check(const std::vector<Screen>& screens, std::vector<std::string>& problems) {
        for (const Screen& s : screens) {
            s.open();
            Frames(60);  // fades and slides settle
            // The screen stays open while the window changes size, so this also tests that an open
            // screen follows a resize.
            for (Vec2 size : kSizes)
                Audit(s.name, size, problems);
            // Insets are separate from the size, so they are set just for this audit and cleared
            // before closing.
            Display::SetInsets(kNotch);
            Audit(s.name, kNotched, problems);
            Display::SetInsets({});
            if (s.close) s.close();
            // Lets the closing animation finish, so that the old screen isn't read as part of the
            // next.
            Frames(30);
        }
    }

    std::vector<Screen> MenuScreens();
    std::vector<Screen> BattleScreens();

    std::unique_ptr<test::LanguageScope> language;
    std::unique_ptr<GameWorld> world;
    // Declared before the fonts built into it: members are destroyed in reverse order, so the
    // atlas outlives them.
    ImFontAtlas atlas;
    FontSets fonts;
    double fontSeconds = 0;
};

// Needs a started menu scene. The actions hold copies of pointers into that scene, so the list
// must be used up before another scene is started.
std::vector<Screen> ScreenLayoutTest::MenuScreens() {
    const MenuSceneParts& m = *world->menu();
    MenuController* c = m.controller;
    const auto press = [](Button* b) { return [b] { b->Press(); }; };
    const auto back = [this] {
        // The key is only queued for the game to read, so a frame has to run for it to act.
        world->input().TapKey(Key::Escape);
        world->Step();
    };
    return {
        {"menu", [] {}, {}},
        {"stats", press(m.stats), press(m.stats)},
        {"characters", press(m.characters), back},
        {"character locked",
         [m] {
             m.characters->Press();
             m.characterCells.back()->Press();
         },
         back},
        {"weapons", press(m.weapons), back},
        {"weapon for sale",
         [m] {
             m.weapons->Press();
             m.weaponCells[1]->Press();
         },
         back},
        {"shortage",
         [m] {
             // The shortage window is switched on directly, with no purchase needed, so it doesn't
             // depend on the profile's coins or on prices.
             m.characters->Press();
             m.notEnoughCoins->gameObject().SetActive(true);
         },
         [m, back] {
             // Two layers to undo: the window first, then the characters screen beneath it.
             m.notEnoughCoins->Close();
             back();
         }},
        {"modes", press(m.play), back},
        {"league", [c] { c->SelectLeaguePress(true); }, back},
        {"league last zone",
         [c, m] {
             c->SelectLeaguePress(true);
             // Jumps to the page without scrolling through the ones between.
             m.zoneView->SetPageImmediate(4);
         },
         back},
        {"exit", press(m.exit), back},
        {"quests", press(m.quests), back},
        {"daily", [m] { m.dailyReward->Show(); },
         [m] { m.dailyReward->gameObject().SetActive(false); }},
        {"rateus", [m] { m.rateUs->Show(); }, [m] { m.rateUs->gameObject().SetActive(false); }},
        {"consent",
         [] {
             // Both the ads service and its consent panel may be absent; the action then does
             // nothing.
             if (AdsIntegration* ads = AdsIntegration::Instance())
                 if (GameObject* p = ads->gdpr.get()) p->SetActive(true);
         },
         [] {
             if (AdsIntegration* ads = AdsIntegration::Instance())
                 if (GameObject* p = ads->gdpr.get()) p->SetActive(false);
         }},
        // The waiting panel as a video that never comes leaves it, then a video on its card.
        {"adwait", [m] { m.adsLoader->gameObject().SetActive(true); },
         [m] { m.adsLoader->gameObject().SetActive(false); }},
        {"ad", [m] { m.adsLoader->Show([](bool) {}, "layout"); },
         [this] {
             // The overlay is looked up by its component among what is on screen at closing time,
             // then closed with its own button as a player would.
             for (const UiNode& n : ui().CollectScreenNodes())
                 if (auto* ad = n.object->GetComponent<AdVideoOverlay>()) ad->closeButton->Press();
         }},
    };
}

// Needs a started battle, and its actions are tied to that scene in the same way as the menu's.
// Order matters here, because some entries have nothing to close them.
std::vector<Screen> ScreenLayoutTest::BattleScreens() {
    const BattleSceneParts& b = *world->battle();
    const BattleFlowBuilder::Flow& f = b.flow;
    const auto hide = [](GameObject* o) { return [o] { o->SetActive(false); }; };
    std::vector<Screen> screens;
    screens.push_back({"battle",
                       [b, f] {
                           // All ability buttons at once, for the most crowded controls. Nothing
                           // here hides them again, so later screens are audited with them around.
                           for (Button* a : b.controls.abilities)
                               a->gameObject().SetActive(true);
                           f.top.alive->SetActive(true);
                       },
                       {}});
    screens.push_back({"streak",
                       [f] {
                           std::string longest;
                           // The longest phrase of the current language is the hardest to fit.
                           // Length is counted in bytes, and the first of equals is kept.
                           for (const std::string& s :
                                Localization::Instance().TranslateArray("kill_streaks"))
                               if (s.size() > longest.size()) longest = s;
                           f.top.streak->text = longest;
                           // The label fades through its alpha, so it is made opaque to be seen.
                           f.top.streak->color.a = 1.f;
                           f.top.streak->gameObject().SetActive(true);
                       },
                       hide(&f.top.streak->gameObject())});
    screens.push_back({"level up", [b] { b.upgrades->GenerateUpgrades(); },
                       [b] { b.upgrades->gameObject().SetActive(false); }});
    screens.push_back({"island", [f] { f.hud.stageIndicator->Show([] {}); }, {}});
    screens.push_back({"pause", [f] { f.controller->MenuPressed(true); },
                       [f] { f.controller->MenuPressed(false); }});
    // Like the offers below, it gets a callback that ignores the answer, and is closed by hiding
    // its object, so no choice is carried out in the battle.
    screens.push_back({"revive", [f] { f.revive.controller->Show([](bool) {}); },
                       hide(&f.revive.controller->gameObject())});
    screens.push_back({"bonus", [f] { f.perk.controller->Show([](bool) {}); },
                       hide(&f.perk.controller->gameObject())});
    screens.push_back({"heal", [f] { f.heal.controller->Show([](bool) {}); },
                       hide(&f.heal.controller->gameObject())});
    screens.push_back(
        {"rankup", [f] { f.rankUp.controller->Show(); }, hide(&f.rankUp.controller->gameObject())});
    screens.push_back({"rateus in battle", [b] { b.rateUs.controller->Show(); },
                       hide(&b.rateUs.controller->gameObject())});
    // Has no close action, so it stays last: anything added after it would open over the result.
    screens.push_back({"result", [f] { f.result.controller->Show(false, 1, 1, 1); }, {}});
    return screens;
}

TEST_P(ScreenLayoutTest, EveryScreenFitsEveryWindowInsideItsSafeArea) {
    std::vector<std::string> problems;
    Preferences::Instance().SetRank(2);  // the rank-up window then lists rank 3's items
    // Drops the old instance so that ranks are worked out anew from the rank just set, before the
    // scenes start.
    RankManager::ResetInstance();
    ASSERT_TRUE(world->Start());
    Frames(2);
    ASSERT_NE(world->menu(), nullptr);
    Check(MenuScreens(), problems);

    // Replaces the menu, whose screens have all been checked by now, with a battle in the same
    // world.
    ASSERT_TRUE(world->Start("Arena_1_1"));
    Frames(2);
    ASSERT_NE(world->battle(), nullptr);
    Check(BattleScreens(), problems);

    // All problems go into one message, each on its own line, so one run shows everything to mend
    // in a language.
    std::string all;
    for (const std::string& p : problems)
        all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << GetParam() << ":" << all;
    RecordProperty("font_seconds", std::to_string(fontSeconds));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest,
                         ::testing::Values("EN", "RU", "DE", "ES", "FR", "PT", "TH", "JA", "KO",
                                           "CH-s"),
                         [](const auto& info) {
                             // Test names may not contain a dash, so "CH-s" is shown as "CHs"; the
                             // parameter itself keeps the dash.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace ab
