/*
 * Turns the raw command-line values into options that are ready to use. Parse checks the screen
 * and arena first, then the time, the size and the output path, and throws at the first one that
 * fails, so a returned object has passed every check. The helpers only answer yes or no, and Parse
 * words the errors.
 */
#include "app/ScreenshotOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "app/AdsScreenshot.h"
#include "app/AppContext.h"
#include "league/LeagueManager.h"

namespace ab {
namespace {

// The match is exact, including case.
bool KnownArena(const std::string& name) {
    for (const auto& zone : LeagueManager::Arenas)
        for (std::string_view arena : zone)
            if (arena == name) return true;
    return false;
}

// "1280x720" -> (1280, 720); false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x of either case: in "1280x720" it is at index 4, so the width is read
    // from the first four characters and the height from the last three.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto w = std::from_chars(begin, begin + x, width);
    auto h = std::from_chars(begin + x + 1, end, height);
    // Each number must use up its whole part, which is why "1280x720p" fails. A minus sign still
    // parses here; the range check in Parse turns it down.
    return w.ec == std::errc{} && w.ptr == begin + x && h.ec == std::errc{} && h.ptr == end &&
           x > 0 && x + 1 < text.size();
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The characters pass through unsigned char because tolower is undefined for negative values.
    // "Shot.PNG" is accepted.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

bool KnownScreen(const std::string& name) {
    for (const char* s : ScreenshotOptions::kMenuScreens)
        if (name == s) return true;
    if (ScreenshotOptions::IsBattleScreen(name)) return true;
    return AdsScreenshot::IsAdScreen(name);
}

}  // namespace

WindowSettings ScreenshotOptions::Window() const {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    // Without vsync Present need not wait for a display refresh, so the frames can run faster than
    // real time.
    settings.vsync = false;
    settings.hidden = true;
    return settings;
}

// False for an empty name, which Parse relies on when only an arena was given.
bool ScreenshotOptions::IsBattleScreen(const std::string& screen) {
    for (const char* s : kBattleScreens)
        if (screen == s) return true;
    return false;
}

ScreenshotOptions ScreenshotOptions::Parse(const Raw& raw) {
    ScreenshotOptions o;
    if (!raw.screen.empty()) {
        if (!KnownScreen(raw.screen))
            throw AppError("--screen: unknown screen \"" + raw.screen +
                           "\" (menu, characters, weapons, league, rateus, modes, exit, shortage, "
                           "quests, daily, consent, ad, adwait, "
                           "result, revive, rankup, island, bonus, pause)");
        // Battle screens are the only ones that may name an arena; the ad screens are refused one
        // just like the menu screens.
        const bool battle = IsBattleScreen(raw.screen);
        if (!battle && !raw.arena.empty())
            throw AppError("--screen and --arena: a menu screen is on no arena");
        if (battle && !raw.arena.empty() && !KnownArena(raw.arena))
            throw AppError("--arena: unknown arena \"" + raw.arena +
                           "\" (Arena_1_1 ... Arena_5_3)");
        o.screen = raw.screen;
    } else if (raw.arena.empty()) {
        throw AppError("screenshot: name an --arena or a --screen");
    } else if (!KnownArena(raw.arena)) {
        throw AppError("--arena: unknown arena \"" + raw.arena + "\" (Arena_1_1 ... Arena_5_3)");
    }
    o.arena = raw.arena;
    // Runs after o.screen is set: a battle screen without an arena gets the default one, while a
    // menu or ad screen keeps an empty arena.
    if (IsBattleScreen(o.screen) && o.arena.empty()) o.arena = kBattleScreenArena;
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. 600
    // still passes, 0 does not.
    if (!(raw.seconds > 0 && raw.seconds <= kMaxSeconds))
        throw AppError("--seconds must be above 0 and at most " +
                       std::to_string(static_cast<int>(kMaxSeconds)));
    o.seconds = raw.seconds;
    if (!ParseSize(raw.size, o.width, o.height) || o.width < kMinSide || o.width > kMaxSide ||
        o.height < kMinSide || o.height > kMaxSide)
        throw AppError("--size must be WIDTHxHEIGHT with each side " + std::to_string(kMinSide) +
                       " to " + std::to_string(kMaxSide) + ", not \"" + raw.size + "\"");
    if (!EndsWithPng(raw.out))
        throw AppError("--out must name a .png file, not \"" + raw.out + "\"");
    // Checked now so that a bad path fails before any frame is played. A bare "a.png" has an empty
    // parent, meaning the current folder, and skips the check.
    const std::filesystem::path folder = std::filesystem::path(raw.out).parent_path();
    // With an error code the file system queries return false instead of throwing their own
    // exception type.
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        throw AppError("--out: the folder " + folder.string() + " does not exist");
    // A folder can itself have a name ending in .png.
    if (std::filesystem::is_directory(raw.out, ec))
        throw AppError("--out: " + raw.out + " is a folder");
    o.out = raw.out;
    return o;
}

}  // namespace ab
