#pragma once

#include <png.h>

#include <string>
#include <vector>

namespace ab::test {

// A PNG written by the game, read back as RGBA rows (top row first).
struct PngPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
    // Empty (0 x 0) when the file cannot be read as a PNG.
    static PngPicture Read(const std::string& path) {
        PngPicture p;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
        image.format = PNG_FORMAT_RGBA;
        p.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) return PngPicture{};
        p.width = static_cast<int>(image.width);
        p.height = static_cast<int>(image.height);
        return p;
    }
};

}  // namespace ab::test
