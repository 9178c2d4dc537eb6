// The battle controls read on every arena: drawn in a window on the brightest arena (the
// Tundra's snow, mean frame luminance about 0.84) and the darkest (the Dungeon's stone, about
// 0.05), each control's rim or backing stands out from the arena around it by a contrast
// ratio of at least 3:1 (WCAG relative luminance), measured on the drawn pixels.
//
// The battle is drawn in a child run of this program (ControlsContrastDrawing, disabled in
// ordinary runs), so the GL driver's own never-freed memory and
// threads stay out of this process's leak check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PngPicture.h"
#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleFlowLook.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VirtualJoystick.h"
#include "profile/Preferences.h"
#include "support/TempDir.h"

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

double Luminance(const unsigned char* px) {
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
Measured MeasureRound(const test::PngPicture& img, const Control& c,
                      const std::vector<Control>& all, float rimWidth) {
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
Measured MeasureBox(const test::PngPicture& img, const Control& c, float rimWidth) {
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

// The child's part: a few seconds of a death match on the arena the parent names, the user
// then holding three abilities and resting; the last frame goes to AB_CONTRAST_OUT and every
// control's rectangle (pixels) to stdout, one "control NAME round|box X0 Y0 X1 Y1" line each.
TEST(ControlsContrastDrawing, DISABLED_DrawsTheBattleTheParentAsksFor) {
    const char* arena = std::getenv("AB_CONTRAST_ARENA");
    const char* out = std::getenv("AB_CONTRAST_OUT");
    if (!arena || !out) GTEST_SKIP() << "drawn for ControlsContrastTest only";
    Preferences::Bind(std::make_shared<MemoryStore>());
    Preferences::Instance().SetFirstLaunch(false);
    GameWorld game(BattleContent::Load());
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    std::unique_ptr<GameView> view = GameView::Open(game.engine(), settings, &error);
    ASSERT_TRUE(view) << error;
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
    ASSERT_TRUE(Screenshot::SavePng(shot, out, &error)) << error;

    const BattleSceneParts* battle = game.battle();
    ASSERT_TRUE(battle);
    const float scale =
        static_cast<float>(shot.width) / game.engine().Service<UiSystem>()->screenSize().x;
    const auto print = [&](const Component* widget, const std::string& name, bool round) {
        ASSERT_TRUE(widget && widget->gameObject().activeInHierarchy()) << name << " not shown";
        const std::optional<UiRect> r = widget->GetComponent<RectTransform>()->ScreenRect();
        ASSERT_TRUE(r) << name;
        std::cout << "control " << name << " " << (round ? "round " : "box ") << r->min.x * scale
                  << " " << r->min.y * scale << " " << r->max.x * scale << " " << r->max.y * scale
                  << "\n";
    };
    const PlayerControlsHud::Widgets& w = battle->controls;
    print(w.joystick, "joystick", true);
    print(w.attack, "attack", true);
    for (size_t k = 0; k < w.abilities.size(); ++k)
        print(w.abilities[k], "ability" + std::to_string(k + 1), true);
    print(battle->flow.top.menuButton, "pause", false);
}

class ControlsContrastTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ControlsContrastTest, EveryControlStandsOutFromTheArenaBehindIt) {
    const std::string arena = GetParam();
    test::TempDir dir;
    const std::string shotFile = (dir / "shot.png").string();
    std::vector<std::pair<std::string, std::string>> env = {
        {"AB_CONTRAST_ARENA", arena},
        {"AB_CONTRAST_OUT", shotFile},
        {"ASAN_OPTIONS", "detect_leaks=0"}};  // the GL driver never frees some of its memory
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        env.emplace_back("SDL_VIDEODRIVER", "offscreen");
    const test::ChildRun run = test::RunChild(
        "/proc/self/exe",
        {"--gtest_also_run_disabled_tests", "--gtest_filter=ControlsContrastDrawing.*"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const test::PngPicture shot = test::PngPicture::Read(shotFile);
    ASSERT_EQ(shot.width, kWidth);
    std::vector<Control> controls;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word, name, shape;
        Control c;
        if (!(in >> word) || word != "control") continue;
        in >> c.name >> shape >> c.rect.min.x >> c.rect.min.y >> c.rect.max.x >> c.rect.max.y;
        c.round = shape == "round";
        controls.push_back(c);
    }
    ASSERT_EQ(controls.size(), 6u) << run.out;

    double lowest = 1e9;
    std::string lowestName;
    for (const Control& c : controls) {
        const float canvasScale =
            c.round ? 1.f : c.rect.width() / BattleFlowLook::kMenuButtonSize.x;
        const float rimWidth = c.round ? std::max(BattleUiSprites::kRimMinPoints,
                                                  c.rect.width() * BattleUiSprites::kRimShare)
                                       : BattleFlowLook::kHudRimWidth * canvasScale;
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
