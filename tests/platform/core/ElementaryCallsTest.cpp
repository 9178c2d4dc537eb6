// The game computes every sine, power and logarithm with its own functions (Mathf::Sin ...),
// never with the platform's: two checks that fail on a new call.
// - The sources of every game folder, read without comments and string literals (shader text),
//   call no C library elementary function and no glm function that calls one.
// - The built libraries and the app's objects ask the linker for none of them, which also
//   catches calls inside header templates the game instantiates.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ab {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(AB_DATA_DIR).parent_path();

// The C library's elementary functions whose last bits differ between libraries (sqrt, floor,
// fmod and the like are exact everywhere and stay allowed).
const std::set<std::string> kLibmNames = {
    "sin",   "cos",   "tan",   "asin", "acos",   "atan",  "atan2", "sinh",   "cosh",  "tanh",
    "asinh", "acosh", "atanh", "exp",  "exp2",   "expm1", "exp10", "log",    "log2",  "log10",
    "log1p", "pow",   "hypot", "cbrt", "sincos", "erf",   "erfc",  "lgamma", "tgamma"};

// glm functions built on them (angleAxis, slerp and perspective have Mathf and Camera
// counterparts; mix would slerp a quaternion).
const std::set<std::string> kGlmNames = {"sin",
                                         "cos",
                                         "tan",
                                         "asin",
                                         "acos",
                                         "atan",
                                         "sinh",
                                         "cosh",
                                         "tanh",
                                         "asinh",
                                         "acosh",
                                         "atanh",
                                         "exp",
                                         "exp2",
                                         "log",
                                         "log2",
                                         "pow",
                                         "angleAxis",
                                         "slerp",
                                         "mix",
                                         "lerp",
                                         "angle",
                                         "axis",
                                         "eulerAngles",
                                         "pitch",
                                         "yaw",
                                         "roll",
                                         "rotate",
                                         "squad",
                                         "perspective",
                                         "perspectiveFov",
                                         "infinitePerspective",
                                         "yawPitchRoll",
                                         "orientate3",
                                         "orientate4",
                                         "eulerAngleXYZ",
                                         "eulerAngleYXZ"};

// Where the C names are defined on purpose, over the game's functions.
const std::set<std::string> kAllowedFiles = {"platform/navigation/DetourMathLink.cpp"};

bool IsLibmName(const std::string& id) {
    if (kLibmNames.count(id)) return true;
    const char last = id.empty() ? 0 : id.back();
    return (last == 'f' || last == 'l') && kLibmNames.count(id.substr(0, id.size() - 1));
}

// The text with comments, string and character literals (raw strings too) blanked out, line
// breaks kept so positions still name their lines.
std::string Code(const std::string& s) {
    std::string out = s;
    size_t i = 0;
    const auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            const size_t end = s.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? s.size() : end;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            blank(i, end);
            i = end;
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 ||
                    !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            const size_t open = s.find('(', i);
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const size_t end = std::min(s.find(close, open), s.size()) + close.size();
            blank(i, end);
            i = end;
        } else if (s[i] == '"' ||
                   (s[i] == '\'' &&
                    !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            const char q = s[i];
            size_t k = i + 1;
            while (k < s.size() && s[k] != q && s[k] != '\n')
                k += s[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsIdChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Every call in `code` of a name the game must not call, as "line: text".
std::vector<std::string> ForbiddenCalls(const std::string& code) {
    std::vector<std::string> found;
    int line = 1;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') ++line;
        if (!IsIdChar(code[i]) || (i > 0 && IsIdChar(code[i - 1]))) continue;
        size_t end = i;
        while (end < code.size() && IsIdChar(code[end]))
            ++end;
        const std::string id = code.substr(i, end - i);
        size_t next = end;
        while (next < code.size() && (code[next] == ' ' || code[next] == '\n'))
            ++next;
        const bool call = next < code.size() && code[next] == '(';
        // What qualifies the name: "std", "glm", "" (global ::), or none (no ::, no member).
        std::string qualifier = "-";
        size_t q = i;
        while (q > 0 && code[q - 1] == ' ')
            --q;
        if (q >= 2 && code.compare(q - 2, 2, "::") == 0) {
            size_t b = q - 2;
            while (b > 0 && IsIdChar(code[b - 1]))
                --b;
            qualifier = code.substr(b, q - 2 - b);
        } else if (q > 0 && (code[q - 1] == '.' || (q >= 2 && code.compare(q - 2, 2, "->") == 0))) {
            qualifier = "member";
        }
        bool bad = false;
        if (call && IsLibmName(id))
            bad = qualifier == "std" || qualifier.empty() || qualifier == "-";
        if (call && qualifier == "glm" && kGlmNames.count(id)) bad = true;
        // glm's quaternion from Euler angles takes sines and cosines too.
        if ((id == "Quat" && qualifier == "-") || (id == "quat" && qualifier == "glm")) {
            size_t a = next;
            if (a < code.size() && (code[a] == '(' || code[a] == '{')) {
                ++a;
                while (a < code.size() && code[a] == ' ')
                    ++a;
                bad = code.compare(a, 4, "Vec3") == 0 || code.compare(a, 9, "glm::vec3") == 0;
            }
        }
        if (bad) {
            const size_t from = code.rfind('\n', i) + 1, to = code.find('\n', i);
            found.push_back(std::to_string(line) + ": " + code.substr(from, to - from));
        }
        i = end - 1;
    }
    return found;
}

TEST(ElementaryCalls, TheScannerFindsEveryKindOfCall) {
    const std::string bad = R"(float a = std::sin(x) + ::cosf(y);
float b = powf(x, 2) * glm::angleAxis(t, axis).w;
Quat q = Quat(Vec3{0, yaw, 0});
float c = std::exp2 (z);)";
    EXPECT_EQ(ForbiddenCalls(Code(bad)).size(), 6u);
    const std::string fine =
        "// std::sin(x) in a comment\n"
        "float a = Mathf::Sin(x) + std::sqrt(y) + logger.log(z) + p->exp(1);\n"
        "const char* s = \"sin(uv.x)\"; const auto g = R\"(cos(t))\";\n"
        "Quat q = Quat{1, 0, 0, 0}; int n = 1'000; float f = std::fmod(a, b);\n"
        "float exp = 2; float l = glm::length(v);\n";
    EXPECT_EQ(ForbiddenCalls(Code(fine)), std::vector<std::string>{});
}

TEST(ElementaryCalls, NoGameSourceCallsThePlatformsFunctions) {
    std::vector<std::string> found;
    int files = 0;
    for (const auto& top : fs::directory_iterator(kSourceRoot)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name == "tests" || name == "bench" || name == "fuzz" ||
            !fs::exists(top.path() / "CMakeLists.txt"))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string rel = fs::relative(entry.path(), kSourceRoot).generic_string();
            if (kAllowedFiles.count(rel)) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++files;
            for (const std::string& hit : ForbiddenCalls(Code(text.str())))
                found.push_back(rel + ":" + hit);
        }
    }
    EXPECT_GT(files, 300) << "the game's sources were not found under " << kSourceRoot;
    for (const std::string& f : found)
        ADD_FAILURE() << f << "\n  use Mathf::Sin and its kin (platform/core/Elementary.h)";
}

// The symbols an object file or archive leaves for the linker to find, by `nm -u`.
std::vector<std::string> UndefinedSymbols(const fs::path& file) {
    std::vector<std::string> symbols;
    const std::string command = "nm -u '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return symbols;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        std::istringstream line(buffer.data());
        std::string kind, symbol;
        if (line >> kind >> symbol && kind == "U") symbols.push_back(symbol);
    }
    pclose(pipe);
    return symbols;
}

TEST(ElementaryCalls, NoBuiltGameCodeLinksThePlatformsFunctions) {
    const fs::path build(AB_BINARY_DIR);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(build)) {
        const std::string name = entry.path().filename().string();
        const std::string where = entry.path().generic_string();
        const bool library = name.starts_with("libab_") && name.ends_with(".a");
        const bool appObject =
            where.find("/CMakeFiles/ab_app.dir/") != std::string::npos && name.ends_with(".o");
        if (entry.is_regular_file() && (library || appObject)) files.push_back(entry.path());
    }
    ASSERT_GT(files.size(), 40u) << "the built libraries were not found under " << build;
    ASSERT_FALSE(UndefinedSymbols(files.front()).empty()) << "nm did not run";
    for (const fs::path& f : files)
        for (const std::string& symbol : UndefinedSymbols(f))
            if (IsLibmName(symbol))
                ADD_FAILURE() << fs::relative(f, build).generic_string() << " calls " << symbol;
}

}  // namespace
}  // namespace ab
