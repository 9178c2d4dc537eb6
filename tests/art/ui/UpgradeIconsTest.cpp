/*
 * Draws icons into small in-memory pictures and judges them by their RGBA bytes, with no reference
 * images to keep up to date. The first test measures how much of the square each upgrade covers,
 * how many colours it uses and how far it differs from the placeholders and the other upgrades.
 * The second draws one icon under two tints and compares the summed brightness.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/ui/UpgradeIcons.h"
#include "platform/ui/BuiltinSprites.h"
#include "platform/ui/SoftwarePainter.h"
#include "platform/ui/SpriteRegistry.h"

namespace ab {
namespace {

constexpr int kSide = 48;

// The icon drawn white on nothing: kSide x kSide RGBA.
std::vector<std::uint8_t> Draw(const SpriteRegistry& sprites, std::string_view name) {
    SoftwarePainter painter(kSide, kSide, 2);
    // A name with no drawer leaves the picture as the painter made it, without an error, so
    // callers check the name first.
    if (const SpriteRegistry::Drawer* d = sprites.Find(name))
        (*d)(painter, UiRect{{0, 0}, {kSide, kSide}}, Color{1, 1, 1, 1});
    return painter.Pixels();
}

// Counts pixels by alpha, the fourth byte of each, and takes those above 128 as covered.
int Covered(const std::vector<std::uint8_t>& px) {
    int n = 0;
    for (size_t i = 3; i < px.size(); i += 4)
        n += px[i] > 128;
    return n;
}

// The share of pixels whose colour differs clearly between two pictures.
double Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 4; ++c)
            d += std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c]));
        // The four channel differences are added up: 30 in each of red, green and blue gives 90
        // and is passed over, 40 in each gives 120 and counts.
        n += d > 96;
    }
    // Divides by the whole square, empty pixels included, so a share above 0.15 means at least 346
    // of the 2304 pixels differ.
    return static_cast<double>(n) / (kSide * kSide);
}

// Every upgrade has a picture of its own: drawn, filling a fair part of its square, in more
// than one colour, and unlike every other upgrade's and every built-in placeholder (a plain
// circle, a play triangle, a padlock ...).
TEST(UpgradeIcons, EachUpgradeDrawsAPictureOfItsOwn) {
    SpriteRegistry sprites;
    BuiltinSprites::RegisterAll(sprites);
    UpgradeIcons::RegisterAll(sprites);
    std::vector<std::vector<std::uint8_t>> drawn;
    for (std::string_view name : UpgradeIcons::kNames) {
        SCOPED_TRACE(std::string(name));
        // Ends the test on a missing name, which also keeps drawn[i] in step with kNames[i] for
        // the messages in the last loop.
        ASSERT_TRUE(sprites.Contains(name));
        drawn.push_back(Draw(sprites, name));
        const int covered = Covered(drawn.back());
        // With 2304 pixels, the bounds are more than 288 and fewer than 2073 covered.
        EXPECT_GT(covered, kSide * kSide / 8) << "too little drawn to read on a button";
        EXPECT_LT(covered, kSide * kSide * 9 / 10) << "a filled square, not a picture";
        std::vector<std::uint32_t> colours;
        // Only nearly opaque pixels are looked at, so see-through edges do not pass for extra
        // colours.
        for (size_t i = 0; i < drawn.back().size(); i += 4)
            if (drawn.back()[i + 3] > 250) {
                const std::uint32_t c =
                    (drawn.back()[i] << 16) | (drawn.back()[i + 1] << 8) | drawn.back()[i + 2];
                if (std::find(colours.begin(), colours.end(), c) == colours.end())
                    colours.push_back(c);
            }
        EXPECT_GE(colours.size(), 3u) << "drawn in its own colours, not one tint";
        for (std::string_view placeholder : BuiltinSprites::kNames)
            EXPECT_GT(Differing(drawn.back(), Draw(sprites, placeholder)), 0.15) << placeholder;
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_GT(Differing(drawn[i], drawn[j]), 0.15)
                << UpgradeIcons::kNames[i] << " looks like " << UpgradeIcons::kNames[j];
}

TEST(UpgradeIcons, TheImageColourTintsThePicture) {
    SpriteRegistry sprites;
    UpgradeIcons::RegisterAll(sprites);
    SoftwarePainter dim(kSide, kSide, 1), bright(kSide, kSide, 1);
    const UiRect r{{0, 0}, {kSide, kSide}};
    (*sprites.Find("Upgrades/Fireball"))(dim, r, Color{0.5f, 0.5f, 0.5f, 1});
    (*sprites.Find("Upgrades/Fireball"))(bright, r, Color{1, 1, 1, 1});
    long sumDim = 0, sumBright = 0;
    const auto a = dim.Pixels(), b = bright.Pixels();
    for (size_t i = 0; i < a.size(); i += 4) {
        // Alpha is left out: both tints have it at 1, so adding it would pull the ratio above one
        // half.
        sumDim += a[i] + a[i + 1] + a[i + 2];
        sumBright += b[i] + b[i + 1] + b[i + 2];
    }
    EXPECT_NEAR(static_cast<double>(sumDim) / static_cast<double>(sumBright), 0.5, 0.05);
}

}  // namespace
}  // namespace ab
