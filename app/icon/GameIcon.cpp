// arena-brawl-icon: renders the game's desktop icon from its own drawn art, at build time.
//
//   arena-brawl-icon OUT.png [SIZE] [--maskable]
//
// A legendary item card in gold with the first weapon laid across it and the Viking chief's
// portrait in front, drawn by the menus' own sprites on the CPU (no window, no GPU).
// --maskable fills the whole square with the page's dark background and keeps the card inside
// the middle circle a phone may cut the icon to (the browser page's home-screen icon).
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "art/menu/ItemIcons.h"
#include "art/menu/MenuSprites.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/SoftwarePainter.h"
#include "platform/ui/SpriteRegistry.h"

namespace {

constexpr int kDefaultSize = 256;
constexpr int kMinSize = 16;
constexpr int kMaxSize = 1024;
// A maskable icon's art stays inside the middle 80 % circle; the card fits in 70 % of the side.
constexpr float kMaskableShare = 0.7f;
const ab::Color kPageBackground{0.078f, 0.094f, 0.129f, 1.f};  // #141821
const ab::Color kGold{1.f, 0.62f, 0.10f, 1.f};
const ab::Color kWhite{1.f, 1.f, 1.f, 1.f};

void Draw(const ab::SpriteRegistry& sprites, std::string_view name, ab::UiPainter& painter,
          const ab::UiRect& rect, const ab::Color& color) {
    if (const auto* drawer = sprites.Find(name)) (*drawer)(painter, rect, color);
}

}  // namespace

int main(int argc, char** argv) {
    bool maskable = false;
    if (argc >= 3 && std::strcmp(argv[argc - 1], "--maskable") == 0) {
        maskable = true;
        --argc;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: arena-brawl-icon OUT.png [SIZE] [--maskable]\n";
        return 2;
    }
    int size = kDefaultSize;
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [ptr, ec] = std::from_chars(argv[2], end, size);
        if (ec != std::errc{} || ptr != end || size < kMinSize || size > kMaxSize) {
            std::cerr << "arena-brawl-icon: SIZE must be " << kMinSize << " to " << kMaxSize
                      << " pixels\n";
            return 2;
        }
    }
    ab::SpriteRegistry sprites;
    ab::MenuSprites::RegisterAll(sprites);
    ab::ItemIcons::RegisterAll(sprites);

    const float full = static_cast<float>(size);
    ab::SoftwarePainter painter(size, size);
    if (maskable) painter.FillRect({{0, 0}, {full, full}}, kPageBackground);
    // The art in the square [o, o + s]: the whole icon, or the middle of a maskable one.
    const float s = maskable ? full * kMaskableShare : full;
    const float o = (full - s) * 0.5f;
    const auto at = [&](float x0, float y0, float x1, float y1) {
        return ab::UiRect{{o + s * x0, o + s * y0}, {o + s * x1, o + s * y1}};
    };
    Draw(sprites, ab::MenuSprites::kCard, painter, at(0.04f, 0.03f, 0.96f, 0.93f), kGold);
    Draw(sprites, ab::MenuSprites::kGlow, painter, at(0.1f, 0.05f, 0.9f, 0.85f), kGold);
    Draw(sprites, ab::ItemIcons::Name("Sword1"), painter, at(0.08f, 0.02f, 0.92f, 0.86f), kWhite);
    Draw(sprites, ab::ItemIcons::Name("VikingChief"), painter, at(0.14f, 0.16f, 0.86f, 0.88f),
         kWhite);

    ab::PixelImage image;
    image.width = size;
    image.height = size;
    image.rgba = painter.Pixels();
    std::string error;
    if (!ab::Screenshot::SavePng(image, argv[1], &error)) {
        std::cerr << "arena-brawl-icon: cannot write " << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
