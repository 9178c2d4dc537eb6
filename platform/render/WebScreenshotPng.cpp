#include "platform/render/Screenshot.h"

namespace ab {

// The browser build has no libpng and no file a player could open: it says so.
bool Screenshot::SavePng(const PixelImage&, const std::string& path, std::string* error) {
    if (error) *error = "cannot write " + path + ": the browser build saves no PNG files";
    return false;
}

}  // namespace ab
