// arena-brawl-icon: renders the game's desktop icon from its own drawn art, at build time.
//
//   arena-brawl-icon OUT.png [SIZE]
//
// A legendary item card in gold with the first weapon laid across it and the Viking chief's
// portrait in front, drawn by the menus' own sprites on the CPU (no window, no GPU).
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
const ab::Color kGold{1.f, 0.62f, 0.10f, 1.f};
const ab::Color kWhite{1.f, 1.f, 1.f, 1.f};

void Draw(const ab::SpriteRegistry& sprites, std::string_view name, ab::UiPainter& painter,
          const ab::UiRect& rect, const ab::Color& color) {
    if (const auto* drawer = sprites.Find(name)) (*drawer)(painter, rect, color);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: arena-brawl-icon OUT.png [SIZE]\n";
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

    const float s = static_cast<float>(size);
    ab::SoftwarePainter painter(size, size);
    const ab::UiRect card{{s * 0.04f, s * 0.03f}, {s * 0.96f, s * 0.93f}};
    Draw(sprites, ab::MenuSprites::kCard, painter, card, kGold);
    Draw(sprites, ab::MenuSprites::kGlow, painter, {{s * 0.1f, s * 0.05f}, {s * 0.9f, s * 0.85f}},
         kGold);
    Draw(sprites, ab::ItemIcons::Name("Sword1"), painter,
         {{s * 0.08f, s * 0.02f}, {s * 0.92f, s * 0.86f}}, kWhite);
    Draw(sprites, ab::ItemIcons::Name("VikingChief"), painter,
         {{s * 0.14f, s * 0.16f}, {s * 0.86f, s * 0.88f}}, kWhite);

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
