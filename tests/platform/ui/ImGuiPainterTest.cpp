/*
 * Runs one UI frame through the real painter without a window and inspects the draw data Dear
 * ImGui produces, covering text, a partly filled image and clipping.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "UiTestSupport.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"
#include "platform/ui/ImGuiPainter.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// The real painter over a headless Dear ImGui context: a HUD frame turns into draw commands.
TEST(ImGuiPainter, AHeadlessFrameBecomesDrawCommandsInsideTheClipRectangles) {
    ImGuiBackend backend;
    backend.InitHeadless();
    FontSets fonts;
    // The result is not checked: should the file be missing, the built-in font steps in and the
    // text still gives glyphs.
    fonts.Build(*backend.fonts(),
                {{"Fonts/DEF", {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}}}},
                {"Level 7"}, 24.f);
    ImGuiPainter painter(backend, fonts);

    // Declared after the painter, so it is destroyed first and its UI never holds a pointer to a
    // dead painter.
    test::UiFixture f;
    f.ui.SetPainter(&painter);
    GameObject* view = f.Widget("view", {0.5f, 0.5f}, {0, 0}, {400, 200});
    view->GetComponent<RectTransform>()->clipChildren = true;
    f.Widget("label", {0.5f, 0.5f}, {0, 0}, {400, 60}, view)->AddComponent<Text>("Level 7");
    auto* pie = f.Widget("cooldown", {0, 0}, {100, 100}, {120, 120})
                    ->AddComponent<Image>(Color{0, 0, 0, 0.5f});
    Image::MakeFilled(*pie, FillMethod::Radial360, FillOrigin::Top);
    pie->fillAmount = 0.3f;
    f.Step();

    const ImDrawData* data = backend.drawData();
    ASSERT_NE(data, nullptr);
    // Six visible glyphs of four vertices, and the pie's triangles.
    EXPECT_GE(data->TotalVtxCount, 6 * 4 + 6) << "glyph quads and the pie";
    bool clippedToView = false;
    for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawCmd& cmd : data->CmdLists[l]->CmdBuffer)
            if (cmd.ClipRect.x == 760.f && cmd.ClipRect.y == 440.f && cmd.ClipRect.z == 1160.f)
                clippedToView = cmd.ElemCount > 0;
    EXPECT_TRUE(clippedToView) << "the label is drawn inside the view's clip rectangle";
}

}  // namespace
}  // namespace ab
