/*
 * Saves an RGBA picture as a PNG through libpng's simplified API. The picture is checked, written
 * to a temporary file beside the target and renamed onto it; a failed write or rename removes the
 * temporary file, and every failure reports through one helper.
 */
#include "platform/render/Screenshot.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace ab {

bool Screenshot::SavePng(const PixelImage& image, const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // libpng reads width * height * 4 bytes from the buffer, so the size must match exactly: a 2 x
    // 3 picture needs 24.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) *
                                                  static_cast<size_t>(image.height) * 4)
        return fail("no picture to save");
    // Write next to the target, then rename, so a failure never leaves half a file.
    const std::string temp = path + ".part";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng the rows are tightly packed.
    if (!png_image_write_to_file(&png, temp.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        const std::string why = png.message;
        png_image_free(&png);
        std::remove(temp.c_str());
        return fail("cannot write " + path + ": " + why);
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return fail("cannot write " + path + ": " + ec.message());
    }
    return true;
}

}  // namespace ab
