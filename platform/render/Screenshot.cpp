/*
 * Reads the drawn frame back from OpenGL and hands it over as an opaque RGBA image, top row first.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>

#include "platform/render/Gl.h"

namespace ab {

PixelImage Screenshot::CaptureBackBuffer(int width, int height) {
    PixelImage img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) *
                                       4);
    glReadBuffer(GL_BACK);
    // A wider alignment set elsewhere, such as 8, would pad rows of odd width and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    img.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 comes from read row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - y) * row], row,
                    &img.rgba[static_cast<size_t>(y) * row]);
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;  // the window is opaque
    return img;
}

}  // namespace ab
