// The font atlas as a window uses it: built, put on the GPU, its pixels and font files dropped.
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"
#include "support/SharedGlWindow.h"

namespace ab {
namespace {

// Once on the GPU the atlas keeps its fonts through the frames that follow: the back-end must
// not build it again from the files it no longer holds (that gives its built-in font alone).
TEST(FontAtlasGl, TheGamesFontsOutliveTheDroppedAtlasData) {
    std::string error;
    Window* window = test::SharedGlWindow(640, 360, &error);
    if (!window) GTEST_SKIP() << "no display for GL tests: " << error;
    ImGuiBackend imgui;
    ASSERT_TRUE(imgui.Init(window->nativeHandle(), window->glContext()));
    FontSets fonts;
    const FontSetSource set{"Fonts/DEF", {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}}};
    ASSERT_TRUE(fonts.Build(*imgui.fonts(), {set}, {"Warrior"}));
    const float width = fonts.Width("Fonts/DEF", 32.f, "Warrior");
    ASSERT_GT(width, 0.f);
    imgui.ReloadFonts();
    for (int frame = 0; frame < 3; ++frame) {
        imgui.NewFrame(Vec2{640, 360}, 1.f / 60);
        ImGui::GetForegroundDrawList()->AddText(fonts.Find("Fonts/DEF"), 32.f, ImVec2(10, 10),
                                                IM_COL32_WHITE, "Warrior");
        imgui.Render();
        window->SwapBuffers();
    }
    const ImFontAtlas& atlas = *imgui.fonts();
    ASSERT_EQ(atlas.Fonts.Size, 1);
    EXPECT_EQ(atlas.Fonts[0], fonts.Find("Fonts/DEF")) << "the atlas was built afresh";
    EXPECT_EQ(fonts.Width("Fonts/DEF", 32.f, "Warrior"), width);
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr) << "the pixels went to the GPU only";
    EXPECT_TRUE(atlas.ConfigData.empty()) << "and the font files were let go";
}

}  // namespace
}  // namespace ab
