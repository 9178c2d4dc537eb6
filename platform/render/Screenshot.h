#pragma once

#include <string>

#include "platform/render/PixelImage.h"

namespace ab {

// Screenshots: read what has been drawn into the back buffer (after the Draw systems, before
// SwapBuffers) and write it as a PNG through libpng (DesktopScreenshotPng.cpp; the browser build
// writes none, WebScreenshotPng.cpp).
class Screenshot {
public:
    // The current context's back buffer, `width` x `height` pixels from the bottom-left corner,
    // turned top row first.
    static PixelImage CaptureBackBuffer(int width, int height);
    // Writes an 8-bit RGBA PNG. False with a reason in `error` (bad path, empty image, …); a
    // failed write leaves no partial file behind.
    static bool SavePng(const PixelImage& image, const std::string& path, std::string* error);
};

}  // namespace ab
