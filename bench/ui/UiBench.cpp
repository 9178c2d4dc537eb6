// Font atlases built from the game's own texts against one with every common CJK character
// (why glyph ranges come from the texts), and the per-frame cost of walking a busy HUD.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace ab {
namespace {

// Two independent measurements share this benchmark program. For fonts, BuildAtlas takes a list of
// texts and rebuilds the same three font sets in each iteration, so its two callers differ only in
// the characters they ask for. For the UI, a widget tree is built once and then each iteration
// queues a tap, polls the input, polls the UI and collects the nodes to draw.
const std::vector<FontSetSource> kSets = {
    {"Fonts/DEF", {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}}},
    {"Fonts/TH", {{"/usr/share/fonts/truetype/tlwg/Waree.ttf", 0}}},
    {"Fonts/CJK", {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}}},
};

// Flattens the table of key, language and text into one list, duplicates included. A file that
// cannot be opened or parsed gives an empty list rather than an error.
std::vector<std::string> GameTexts() {
    std::vector<std::string> texts;
    std::ifstream in(std::string(AB_DATA_DIR) + "/localization.json");
    if (!in) return texts;
    // The last argument turns exceptions off: malformed JSON yields a discarded value, which fails
    // the is_object test below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return texts;
    for (const auto& [key, langs] : doc.items())
        if (langs.is_object())
            for (const auto& [lang, text] : langs.items())
                if (text.is_string()) texts.push_back(text.get<std::string>());
    return texts;
}

void BuildAtlas(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        // Atlas and sets are local to the iteration, so nothing is cached between builds and their
        // destruction counts towards the time.
        ImFontAtlas atlas;
        FontSets sets;
        std::vector<std::string> errors;
        if (!sets.Build(atlas, kSets, texts, FontSets::kDefaultPixelSize, &errors)) {
            state.SkipWithError(errors.empty() ? "atlas failed" : errors.front().c_str());
            return;
        }
        // Widened before multiplying, so the product is computed in double. Each iteration
        // overwrites the counter, leaving the last atlas's size.
        state.counters["atlas_px"] = static_cast<double>(atlas.TexWidth) * atlas.TexHeight;
    }
}

void BM_FontAtlasFromGameTexts(benchmark::State& state) {
    // The texts are read before BuildAtlas enters its timed loop, so file access and JSON parsing
    // are not measured.
    BuildAtlas(state, GameTexts());
}
BENCHMARK(BM_FontAtlasFromGameTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FontAtlasWithEveryCommonCjkCharacter(benchmark::State& state) {
    std::string all;
    // Both ends are included: 0x9FFF - 0x4E00 + 1 = 20992 characters, gathered into a single text.
    for (char32_t cp = 0x4E00; cp <= 0x9FFF; ++cp)
        Utf8::Append(all, cp);
    BuildAtlas(state, {all});
}
BENCHMARK(BM_FontAtlasWithEveryCommonCjkCharacter)->Unit(benchmark::kMillisecond)->Iterations(1);

// A HUD of 20 panels with a label and 10 buttons each (~440 widgets): one UiSystem input
// phase with a tap (two hit tests) and the draw walk without a painter back-end.
void BM_HudInputAndDrawWalk(benchmark::State& state) {
    InputSystem input;
    UiSystem ui(&input);
    Engine engine;
    engine.SetService<UiSystem>(&ui);
    input.state().SetScreenSize({1920, 1080});
    GameObject* root = engine.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    int clicks = 0;
    // Each panel adds an image, a label and ten buttons of two components each: 22 widgets, or 440
    // over 20 panels.
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = engine.CreateObject("panel", &root->transform());
        panel->AddComponent<RectTransform>(Vec2{0.5f}, Vec2{p * 10.f, 0}, Vec2{800, 600});
        panel->AddComponent<Image>();
        GameObject* label = engine.CreateObject("label", &panel->transform());
        label->AddComponent<RectTransform>(Vec2{0.5f, 1}, Vec2{0, -30}, Vec2{600, 60});
        label->AddComponent<Text>("Panel");
        for (int b = 0; b < 10; ++b) {
            GameObject* o = engine.CreateObject("button", &panel->transform());
            // Heights run from -250 to 200 in steps of 50, so button 5 sits at the panel's centre.
            o->AddComponent<RectTransform>(Vec2{0.5f}, Vec2{0, b * 50.f - 250}, Vec2{300, 40});
            o->AddComponent<Image>();
            o->AddComponent<Button>([&] { ++clicks; });
        }
    }
    for (auto _ : state) {
        // Press and release are both queued before polling, so one input phase sees the whole tap.
        // The x position is the screen centre plus the last panel's offset: 960 + 19 * 10 = 1150.
        input.state().PointerDown(PointerEvent::kMouse,
                                  {1150, 540});  // the top panel's middle button
        input.state().PointerUp(PointerEvent::kMouse, {1150, 540});
        input.PollInput();
        ui.PollInput();
        benchmark::DoNotOptimize(ui.CollectScreenNodes().size());
    }
    // A total over the run, not a rate: when every tap lands on a button it equals the iteration
    // count.
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_HudInputAndDrawWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
