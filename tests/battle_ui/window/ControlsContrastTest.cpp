// The battle controls read on every arena: drawn in a window on the brightest arena (the
// Tundra's snow, mean frame luminance about 0.84) and the darkest (the Dungeon's stone, about
// 0.05), each control's rim or backing stands out from the arena around it by a contrast
// ratio of at least 3:1 (WCAG relative luminance), measured on the drawn pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleFlowLook.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VirtualJoystick.h"
#include "profile/Preferences.h"
#include "support/SharedGlWindow.h"

// SDL keeps its D-Bus connection for the life of the process; Mesa's llvmpipe keeps some of its
// compiled shader code past the context.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}

namespace ab {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFightSeconds = 3.0;
constexpr double kRestSeconds = 0.5;  // the joystick's knob back in the middle
constexpr double kMinContrast = 3.0;

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* px) {
    return 0.2126 * Linear(px[0]) + 0.7152 * Linear(px[1]) + 0.0722 * Linear(px[2]);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A control as drawn: round (a disc of `radius` around `centre`) or a box; pixels.
struct Control {
    std::string name;
    UiRect rect;
    bool round;
    Vec2 centre() const { return rect.center(); }
    float radius() const { return rect.width() * 0.5f; }
    // Whether `p` is on or next to this control.
    bool Covers(Vec2 p, float margin) const {
        if (!round)
            return p.x >= rect.min.x - margin && p.x <= rect.max.x + margin &&
                   p.y >= rect.min.y - margin && p.y <= rect.max.y + margin;
        const Vec2 d = p - centre();
        return std::sqrt(d.x * d.x + d.y * d.y) <= radius() + margin;
    }
};

struct Measured {
    double rim, backing, around;  // median luminances
};

// The median luminance of three bands of a round control: just inside its rim, the backing
// between the icon and the rim, and the arena in a ring around it (leaving out other controls
// and the screen's edge).
Measured MeasureRound(const PixelImage& img, const Control& c, const std::vector<Control>& all,
                      float rimWidth) {
    std::vector<double> rim, backing, around;
    const Vec2 o = c.centre();
    const float r = c.radius();
    for (int y = std::max(0, static_cast<int>(o.y - r * 1.5f));
         y < std::min(img.height, static_cast<int>(o.y + r * 1.5f)); ++y)
        for (int x = std::max(0, static_cast<int>(o.x - r * 1.5f));
             x < std::min(img.width, static_cast<int>(o.x + r * 1.5f)); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const Vec2 d = p - o;
            const float dist = std::sqrt(d.x * d.x + d.y * d.y);
            const double lum = Luminance(img.At(x, y));
            if (dist >= r - rimWidth * 0.75f && dist <= r - rimWidth * 0.25f) {
                rim.push_back(lum);
            } else if (dist >= 0.76f * r && dist <= 0.86f * r) {
                backing.push_back(lum);
            } else if (dist >= 1.12f * r && dist <= 1.4f * r) {
                const bool other = std::any_of(all.begin(), all.end(), [&](const Control& k) {
                    return &k != &c && k.Covers(p, 4.f);
                });
                if (!other) around.push_back(lum);
            }
        }
    return {Median(rim), Median(backing), Median(around)};
}

// The same for a box control (the pause button): bands along the middle of its sides that
// face away from its neighbours (left, top, bottom).
Measured MeasureBox(const PixelImage& img, const Control& c, float rimWidth) {
    std::vector<double> rim, backing, around;
    const UiRect& r = c.rect;
    const auto take = [&](std::vector<double>& band, float x, float y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (ix >= 0 && iy >= 0 && ix < img.width && iy < img.height)
            band.push_back(Luminance(img.At(ix, iy)));
    };
    for (float t = 0.34f; t <= 0.66f; t += 0.01f) {
        const float x = r.min.x + r.width() * t, y = r.min.y + r.height() * t;
        take(rim, r.min.x + rimWidth * 0.5f, y);
        take(rim, x, r.min.y + rimWidth * 0.5f);
        take(rim, x, r.max.y - rimWidth * 0.5f);
        for (float in = rimWidth + 3.f; in <= rimWidth + 7.f; in += 1.f) {
            take(backing, r.min.x + in, y);
            take(backing, x, r.min.y + in);
            take(backing, x, r.max.y - in);
        }
        for (float out = 4.f; out <= 10.f; out += 1.f) {
            take(around, r.min.x - out, y);
            take(around, x, r.min.y - out);
            take(around, x, r.max.y + out);
        }
    }
    return {Median(rim), Median(backing), Median(around)};
}

class ControlsContrastTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A small window kept for the whole run holds the GL driver loaded, so what the driver
        // never frees stays its own (see the suppressions above) as the game's windows come
        // and go. Without a display it draws with SDL's offscreen driver.
        std::string why;
        if (!test::SharedGlWindow(64, 64, &why)) GTEST_SKIP() << "no window: " << why;
        Preferences::Reset();
        Preferences::Bind(std::make_shared<MemoryStore>());
        Preferences::Instance().SetFirstLaunch(false);
    }
    void TearDown() override { Preferences::Reset(); }
};

// The user holds three abilities, so every ability button is on screen.
void GiveThreeAbilities(HeadlessArena& world) {
    Player* user = world.user();
    SessionUpgrades* panel = world.upgrades();
    ASSERT_TRUE(user && panel);
    for (int offer = 0; offer < 8 && user->Abilities.size() < 3; ++offer) {
        user->Info->AvailableUpgrades = std::max(user->Info->AvailableUpgrades, 1);
        if (!panel->IsShown()) panel->GenerateUpgrades();
        panel->Submit(0);
    }
    ASSERT_EQ(user->Abilities.size(), 3u);
}

TEST_P(ControlsContrastTest, EveryControlStandsOutFromTheArenaBehindIt) {
    const std::string arena = GetParam();
    GameWorld game(BattleContent::Load());
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    std::unique_ptr<GameView> view = GameView::Open(game.engine(), settings, &error);
    if (!view) GTEST_SKIP() << "no window: " << error;
    ASSERT_TRUE(game.Start(arena));
    Autopilot pilot(game.arena());
    const auto frames = [&](double seconds, bool drive) {
        for (double t = 0; t < seconds; t += GameWorld::kFrameSeconds) {
            if (drive) pilot.Drive();
            game.Step();
            view->Present();
        }
    };
    frames(kFightSeconds, true);
    GiveThreeAbilities(game.arena());
    pilot.Release();
    frames(kRestSeconds, false);
    game.Step();
    const PixelImage shot = view->Capture();
    view->Present();
    ASSERT_EQ(shot.width, kWidth);

    const BattleSceneParts* battle = game.battle();
    ASSERT_TRUE(battle);
    const UiSystem* ui = game.engine().Service<UiSystem>();
    const float scale = static_cast<float>(shot.width) / ui->screenSize().x;
    std::vector<Control> controls;
    const auto add = [&](const Component* widget, std::string name, bool round) {
        ASSERT_TRUE(widget && widget->gameObject().activeInHierarchy()) << name << " not shown";
        const std::optional<UiRect> r = widget->GetComponent<RectTransform>()->ScreenRect();
        ASSERT_TRUE(r) << name;
        controls.push_back({std::move(name), UiRect{r->min * scale, r->max * scale}, round});
    };
    const PlayerControlsHud::Widgets& w = battle->controls;
    add(w.joystick, "joystick", true);
    add(w.attack, "attack", true);
    for (size_t k = 0; k < w.abilities.size(); ++k)
        add(w.abilities[k], "ability " + std::to_string(k + 1), true);
    add(battle->flow.top.menuButton, "pause", false);

    double lowest = 1e9;
    std::string lowestName;
    for (const Control& c : controls) {
        const float rimWidth = c.round ? std::max(BattleUiSprites::kRimMinPoints * scale,
                                                  c.rect.width() * BattleUiSprites::kRimShare)
                                       : BattleFlowLook::kHudRimWidth * c.rect.width() /
                                             BattleFlowLook::kMenuButtonSize.x;
        const Measured m =
            c.round ? MeasureRound(shot, c, controls, rimWidth) : MeasureBox(shot, c, rimWidth);
        ASSERT_GE(m.around, 0) << c.name << ": no arena around it to measure";
        const double rim = Contrast(m.rim, m.around), backing = Contrast(m.backing, m.around);
        if (std::max(rim, backing) < lowest) {
            lowest = std::max(rim, backing);
            lowestName = c.name;
        }
        EXPECT_GE(std::max(rim, backing), kMinContrast)
            << arena << ", " << c.name << ": rim " << rim << ":1, backing " << backing
            << ":1 (luminances rim " << m.rim << ", backing " << m.backing << ", arena " << m.around
            << ")";
    }
    std::cout << arena << ": the lowest contrast " << lowest << ":1 (" << lowestName << ")\n";
}

INSTANTIATE_TEST_SUITE_P(BrightestAndDarkest, ControlsContrastTest,
                         ::testing::Values("Arena_3_1", "Arena_5_1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace ab
