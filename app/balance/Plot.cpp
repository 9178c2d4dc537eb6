/*
 * Collects the parts of a chart in memory and draws them with PLplot when Save is called. Save
 * opens a PLplot stream, sets up the page and colours, asks Range for axis limits that fit the
 * collected data, and then paints from back to front: grid, bands, bars, error bars, lines and
 * points, frame, texts and legend. The drawing helpers act on PLplot's current stream, so they
 * work only between Save's plinit and plend1. The layout rests on choices made in two places that
 * must agree, such as the width of a bar group and the number of categories from which names are
 * turned.
 */
#include "app/balance/Plot.h"

#include <plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// PLplot's PNG driver keeps fontconfig's caches and its loaded driver module for the life of
// the process (fontconfig's own code has no frame pointers, so a suppression by library is
// the only one that matches). Read only by sanitizer builds.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libltdl.so\n";
}

namespace ab {
namespace {

constexpr const char* kDevice = "pngcairo";

struct Rgb {
    int r, g, b;
};
// Colour map 0: the background, the text and axes, the grid, then the series palette.
constexpr int kBackground = 0, kText = 1, kGrid = 2, kFirstSeries = 3;
constexpr Rgb kPalette[Plot::kColours] = {{31, 119, 180},  {255, 127, 14},  {44, 160, 44},
                                          {214, 39, 40},   {148, 103, 189}, {140, 86, 75},
                                          {227, 119, 194}, {23, 190, 207}};
constexpr double kBandAlpha = 0.22;

// PLplot's escape character is '#': a literal one is written twice.
std::string Plain(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '#' ? std::string("##") : std::string(1, c);
    return out;
}

// The second modulo is for negative indices, as % keeps the sign in C++: -1 becomes -1 + 8 = 7,
// the last palette colour, in slot 10. Index 9 wraps to palette colour 1, in slot 4.
int SeriesColour(int colour) {
    return kFirstSeries + ((colour % Plot::kColours) + Plot::kColours) % Plot::kColours;
}

// Takes a slot from SeriesColour, not kText or kGrid, which would index before the palette's
// start. The alpha is stored in the slot itself and holds for later uses of it until it is set
// again.
void SetColour(int index, double alpha = 1.0) {
    const Rgb c = kPalette[index - kFirstSeries];
    plscol0a(index, c.r, c.g, c.b, alpha);
    plcol0(index);
}

}  // namespace

Plot::Plot(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

// y needs at least as many values as x: Save hands PLplot the length of x for both. The same holds
// for Points.
void Plot::Line(std::vector<double> x, std::vector<double> y, int colour, std::string label) {
    series_.push_back(
        {Series::Kind::Line, std::move(x), std::move(y), {}, colour, std::move(label)});
}

// The lower edge is kept in y and the upper one in y2; both must be as long as x.
void Plot::Band(std::vector<double> x, std::vector<double> low, std::vector<double> high,
                int colour, std::string label) {
    series_.push_back({Series::Kind::Band, std::move(x), std::move(low), std::move(high), colour,
                       std::move(label)});
}

void Plot::Points(std::vector<double> x, std::vector<double> y, int colour, std::string label) {
    series_.push_back(
        {Series::Kind::Points, std::move(x), std::move(y), {}, colour, std::move(label)});
}

// A second call replaces the bars of the first, whereas lines, bands, points and error bars add
// up.
void Plot::Bars(std::vector<std::string> categories, std::vector<std::vector<double>> series,
                std::vector<std::string> labels) {
    categories_ = std::move(categories);
    bars_ = std::move(series);
    barLabels_ = std::move(labels);
}

void Plot::ErrorBars(std::vector<double> x, std::vector<double> low, std::vector<double> high,
                     size_t series) {
    errors_.push_back({std::move(x), std::move(low), std::move(high), series});
}

bool Plot::PngAvailable() {
    constexpr int kMaxDevices = 128;
    std::array<const char*, kMaxDevices> menuStore{}, nameStore{};
    const char** menu = menuStore.data();
    const char** names = nameStore.data();
    int count = kMaxDevices;  // in: room; out: devices listed
    plgDevs(&menu, &names, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || std::string(names[i]) == kDevice;
    return found;
}

// Non-finite values are skipped, so a NaN cannot spoil the limits. The order matters: data first,
// then the forced values, then defaults for an empty chart, and padding last. Error bars widen the
// value axis but not the x axis.
void Plot::Range(double& x0, double& x1, double& y0, double& y1) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    x0 = y0 = inf;
    x1 = y1 = -inf;
    const auto seeY = [&](double v) {
        if (!std::isfinite(v)) return;
        y0 = std::min(y0, v);
        y1 = std::max(y1, v);
    };
    for (const Series& s : series_) {
        for (double v : s.x)
            if (std::isfinite(v)) x0 = std::min(x0, v), x1 = std::max(x1, v);
        for (double v : s.y)
            seeY(v);
        for (double v : s.y2)
            seeY(v);
    }
    // Category i sits at x = i. Three categories give -0.6 to 2.6, a width of n + 0.2 that
    // DrawBars relies on to place the names. Zero is included because bars grow from it.
    if (!categories_.empty()) {
        x0 = -0.6;
        x1 = static_cast<double>(categories_.size()) - 0.4;
        for (const auto& s : bars_)
            for (double v : s)
                seeY(v);
        seeY(0);
    }
    for (const Errors& e : errors_) {
        for (double v : e.low)
            seeY(v);
        for (double v : e.high)
            seeY(v);
    }
    if (fromZero_) seeY(0);
    if (top_ > 0) seeY(top_);
    if (!std::isfinite(x0)) x0 = 0, x1 = 1;
    // Points sit clear of the frame.
    for (const Series& s : series_)
        if (s.kind == Series::Kind::Points) {
            // Three per cent of the width, but at least half a unit: x from 0 to 10 becomes -0.5
            // to 10.5, and 0 to 100 becomes -3 to 103. One margin serves all point series, hence
            // the break.
            const double margin = std::max(0.5, (x1 - x0) * 0.03);
            x0 -= margin;
            x1 += margin;
            break;
        }
    if (!std::isfinite(y0)) y0 = 0, y1 = 1;
    // A single point or a constant series would give a window of no width or height, which PLplot
    // rejects.
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    const double pad = (y1 - y0) * 0.05;
    // Values from 2 to 4 get an axis from 1.9 to 4.1. An end fixed by FromZero is left unpadded,
    // so shares with top 1 run from exactly 0 to 1, unless a value lies beyond that end.
    if (!(fromZero_ && y0 >= 0)) y0 -= pad;
    if (!(top_ > 0 && y1 <= top_)) y1 += pad;
}

void Plot::DrawBars() const {
    const size_t n = bars_.size();
    // A group fills 0.8 of its category's unit, split evenly among the series. With two series
    // each has 0.4, so the second bar over category 1 starts at 1 - 0.4 + 0.4 = 1.0 and ends at
    // 1.368; the 0.92 leaves a gap to the next bar. Save repeats this sum for the error bars.
    const double width = 0.8 / static_cast<double>(std::max<size_t>(n, 1));
    for (size_t s = 0; s < n; ++s) {
        SetColour(SeriesColour(static_cast<int>(s)));
        for (size_t i = 0; i < bars_[s].size() && i < categories_.size(); ++i) {
            const double v = bars_[s][i];
            if (!std::isfinite(v)) continue;
            const double left = static_cast<double>(i) - 0.4 + width * static_cast<double>(s);
            std::array<PLFLT, 4> x{left, left + width * 0.92, left + width * 0.92, left};
            std::array<PLFLT, 4> y{0, 0, v, v};
            plfill(4, x.data(), y.data());
        }
    }
    // The categories' names under the axis, across it when there are many.
    plcol0(kText);
    const bool many = categories_.size() > 10;
    // plmtex wants a fraction of the axis length, not an x value. The axis starts at -0.6, so the
    // middle one of three names lands at (1 + 0.6) / 3.2 = 0.5.
    const double span = static_cast<double>(categories_.size()) + 0.2;
    for (size_t i = 0; i < categories_.size(); ++i) {
        const double at = (static_cast<double>(i) + 0.6) / span;
        if (many)
            plmtex("bv", 0.5, at, 1.0, Plain(categories_[i]).c_str());
        else
            plmtex("b", 1.5, at, 0.5, Plain(categories_[i]).c_str());
    }
}

// Must apply the same test as DrawLegend, since Save narrows the plot area by this answer before
// the legend is drawn beside it.
bool Plot::HasLegend() const {
    for (const Series& s : series_)
        if (!s.label.empty()) return true;
    for (const std::string& l : barLabels_)
        if (!l.empty()) return true;
    return false;
}

void Plot::DrawLegend() const {
    std::vector<std::string> texts;
    std::vector<PLINT> opts, textColours, boxColours, boxPatterns, lineColours, lineStyles,
        symbolColours, symbolNumbers;
    std::vector<PLFLT> boxScales, boxWidths, lineWidths, symbolScales;
    std::vector<std::string> symbols;
    // pllegend reads parallel arrays, so each entry fills all of them, even the settings its own
    // kind does not use. Skipping one would shift the later entries or make PLplot read past the
    // end.
    const auto add = [&](const std::string& label, PLINT opt, int colour) {
        if (label.empty()) return;
        texts.push_back(Plain(label));
        opts.push_back(opt);
        textColours.push_back(kText);
        boxColours.push_back(colour);
        boxPatterns.push_back(0);
        boxScales.push_back(0.8);
        boxWidths.push_back(1);
        lineColours.push_back(colour);
        lineStyles.push_back(1);
        lineWidths.push_back(2.5);
        symbolColours.push_back(colour);
        symbolScales.push_back(1.2);
        symbolNumbers.push_back(1);
        symbols.push_back("#(840)");
    };
    for (const Series& s : series_) {
        const int c = SeriesColour(s.colour);
        add(s.label,
            s.kind == Series::Kind::Line     ? PL_LEGEND_LINE
            : s.kind == Series::Kind::Points ? PL_LEGEND_SYMBOL
                                             : PL_LEGEND_COLOR_BOX,
            c);
    }
    for (size_t s = 0; s < barLabels_.size(); ++s)
        add(barLabels_[s], PL_LEGEND_COLOR_BOX, SeriesColour(static_cast<int>(s)));
    if (texts.empty()) return;
    // The pointers are taken once both string lists are complete; a list that grew afterwards
    // could move its strings and leave them dangling.
    std::vector<const char*> textPtrs, symbolPtrs;
    for (const std::string& t : texts)
        textPtrs.push_back(t.c_str());
    for (const std::string& s : symbols)
        symbolPtrs.push_back(s.c_str());
    PLFLT width = 0, height = 0;
    pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
             PL_POSITION_RIGHT | PL_POSITION_OUTSIDE, 0.015, 0.0, 0.05, kBackground, kGrid, 1, 0, 0,
             static_cast<PLINT>(texts.size()), opts.data(), 1.0, 0.8, 2.0, 0.0, textColours.data(),
             textPtrs.data(), boxColours.data(), boxPatterns.data(), boxScales.data(),
             boxWidths.data(), lineColours.data(), lineStyles.data(), lineWidths.data(),
             symbolColours.data(), symbolScales.data(), symbolNumbers.data(), symbolPtrs.data());
}

bool Plot::Save(const std::filesystem::path& file, std::string* error) const {
    if (!PngAvailable()) {
        if (error)
            *error = std::string("the plotting library has no \"") + kDevice +
                     "\" device (install plplot-driver-cairo)";
        return false;
    }
    // Device, file name, page size and colour table have to be set on the new stream before
    // plinit, which opens the file with them.
    PLINT stream = 0;
    plmkstrm(&stream);
    plsdev(kDevice);
    plsfnam(file.c_str());
    plspage(0, 0, kWidth, kHeight, 0, 0);
    plscmap0n(kFirstSeries + kColours);
    plscol0(kBackground, 255, 255, 255);
    plscol0(kText, 40, 40, 40);
    plscol0(kGrid, 215, 215, 215);
    for (int i = 0; i < kColours; ++i)
        plscol0(kFirstSeries + i, kPalette[i].r, kPalette[i].g, kPalette[i].b);
    plinit();
    pladv(0);
    plschr(0, 0.85);
    const bool many = categories_.size() > 10;
    // Measured in bytes. A longest name of 12 gives a bottom margin of 0.08 + 0.162 = 0.242 of the
    // page; the cap of 0.45 is reached at 28 and keeps room for the plot.
    size_t longest = 0;
    for (const std::string& c : categories_)
        longest = std::max(longest, c.size());
    // Names written across the axis need room below it, by their length.
    const double bottom =
        many ? std::min(0.45, 0.08 + 0.0135 * static_cast<double>(longest)) : 0.14;
    plvpor(0.09, HasLegend() ? 0.70 : 0.97, bottom, 0.90);
    double x0, x1, y0, y1;
    Range(x0, x1, y0, y1);
    plwind(x0, x1, y0, y1);
    plcol0(kGrid);
    plwidth(1);
    plbox(categories_.empty() ? "g" : "", 0, 0, "g", 0, 0);
    for (const Series& s : series_) {
        if (s.kind != Series::Kind::Band || s.x.size() < 2) continue;
        // Builds a closed outline: along the lower edge from left to right, then back along the
        // upper edge. Fewer than two points enclose no area and are skipped above.
        std::vector<PLFLT> px(s.x), py(s.y);
        for (size_t i = s.x.size(); i-- > 0;) {
            px.push_back(s.x[i]);
            py.push_back(s.y2[i]);
        }
        SetColour(SeriesColour(s.colour), kBandAlpha);
        plfill(static_cast<PLINT>(px.size()), px.data(), py.data());
        // Makes the slot opaque again, otherwise a legend box of the same colour would come out
        // translucent.
        SetColour(SeriesColour(s.colour));
    }
    if (!categories_.empty()) DrawBars();
    for (const Errors& e : errors_) {
        plcol0(kText);
        plwidth(1.5);
        std::vector<PLFLT> x = e.x;
        // Moves each error bar to the middle of its series' bar; 0.46 is half of the bar's 0.92.
        // For the second of two series over category 1 that is 1 - 0.4 + 0.4 * 1.46 = 1.184,
        // midway between 1.0 and 1.368.
        if (!categories_.empty() && bars_.size() > 1) {
            const double width = 0.8 / static_cast<double>(bars_.size());
            for (double& v : x)
                v += -0.4 + width * (static_cast<double>(e.series) + 0.46);
        }
        plerry(static_cast<PLINT>(x.size()), x.data(), e.low.data(), e.high.data());
    }
    for (const Series& s : series_) {
        if (s.kind == Series::Kind::Band || s.x.empty()) continue;
        SetColour(SeriesColour(s.colour));
        if (s.kind == Series::Kind::Line) {
            plwidth(2.5);
            plline(static_cast<PLINT>(s.x.size()), s.x.data(), s.y.data());
        } else {
            plstring(static_cast<PLINT>(s.x.size()), s.x.data(), s.y.data(), "#(840)");
        }
    }
    plwidth(1);
    plcol0(kText);
    // The frame comes after the data so that fills do not cover it. Over categories the x axis has
    // no ticks or numbers, as DrawBars has already written the names there.
    plbox(categories_.empty() ? "bcnstf" : "bc", 0, 0, "bcnstvf", 0, 0);
    plmtex("t", 1.5, 0.5, 0.5, Plain(title_).c_str());
    plmtex("l", 4.2, 0.5, 0.5, Plain(yLabel_).c_str());
    plmtex("b", many ? 1.5 + 0.75 * static_cast<double>(longest) : 3.2, 0.5, 0.5,
           Plain(xLabel_).c_str());
    DrawLegend();
    // Closes the stream and with it the file, so the check for the file has to follow. The
    // error_code overload makes a failed lookup count as a missing file instead of throwing.
    plend1();
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        if (error) *error = "the plotting library wrote no " + file.string();
        return false;
    }
    return true;
}

}  // namespace ab
