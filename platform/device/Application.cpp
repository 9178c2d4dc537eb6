/*
 * Holds the requested frame rate and the address helpers that need no operating system.
 * IsWebAddress filters by scheme, then by character, then by the presence of a host, and OpenURL
 * relies on it before starting anything. WithQuery is pure string work and does not run that
 * check.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#ifndef AB_PACKAGE_ID
#define AB_PACKAGE_ID "org.arenabrawl.ArenaBrawl"
#endif

namespace ab {
namespace {

int& FrameRate() {
    static int fps = Application::kUnlimitedFrameRate;
    return fps;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The characters a URL may carry (RFC 3986: unreserved, reserved and the percent sign).
bool UrlCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // strchr also matches the terminating zero of its list, so a NUL byte inside the address has
    // to be excluded separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

}  // namespace

int Application::targetFrameRate() {
    return FrameRate();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and every negative number collapse to the one unlimited value.
    FrameRate() = framesPerSecond > 0 ? framesPerSecond : kUnlimitedFrameRate;
}

bool Application::IsWebAddress(std::string_view address) {
    size_t scheme = 0;
    if (StartsWithNoCase(address, "https://"))
        scheme = 8;
    else if (StartsWithNoCase(address, "http://"))
        scheme = 7;
    else
        return false;
    if (!std::all_of(address.begin(), address.end(), UrlCharacter)) return false;
    // A host must follow: not empty, not starting a path or query.
    const std::string_view rest = address.substr(scheme);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    // User information ends at the last '@', so "user@" leaves an empty host and "user@:80" one
    // that starts with the port; both are refused below.
    const size_t at = authority.rfind('@');
    const std::string_view host =
        at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

std::string_view Application::PackageIdentifier() {
    return AB_PACKAGE_ID;
}

std::string Application::WithQuery(std::string_view address, std::string_view key,
                                   std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out(address);
    // A fragment ends the address, so it is set aside and put back last: "p?x=1#top" with key "k"
    // and value "a b" becomes "p?x=1&k=a%20b#top".
    const size_t hash = out.find('#');
    std::string fragment;
    if (hash != std::string::npos) {
        fragment = out.substr(hash);
        out.erase(hash);
    }
    out += out.find('?') == std::string::npos ? '?' : '&';
    out += key;
    out += '=';
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: a space is 0x20 and gives "20".
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out + fragment;
}

}  // namespace ab
