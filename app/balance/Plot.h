#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ab {

// One chart of a balance report, drawn by PLplot into a PNG file: lines, shaded bands between
// two lines (quantile bands), points, bars over named categories (grouped when there are
// several series) and error bars, on one pair of axes with a title, axis labels and a legend.
// The chart is collected first and drawn at Save, so the axes fit everything in it.
//
//     Plot rank("Rank over battles", "battle", "rank (shown from 1)");
//     rank.Band(x, p10, p90, 0, "10th to 90th percentile");
//     rank.Line(x, p50, 0, "median");
//     if (!rank.Save(dir / "rank.png", &error)) ...
//
// Series colours are picked by index from one palette (kColours of them, then repeated).
// Text is plain: PLplot's escape character '#' is written as itself.
class Plot {
public:
    static constexpr int kColours = 8;
    static constexpr int kWidth = 900, kHeight = 480;  // pixels

    Plot(std::string title, std::string xLabel, std::string yLabel);

    void Line(std::vector<double> x, std::vector<double> y, int colour, std::string label);
    void Band(std::vector<double> x, std::vector<double> low, std::vector<double> high, int colour,
              std::string label);
    void Points(std::vector<double> x, std::vector<double> y, int colour, std::string label);
    // Bars over `categories` (one value per category and series; series side by side).
    void Bars(std::vector<std::string> categories, std::vector<std::vector<double>> series,
              std::vector<std::string> labels);
    // Error bars at category positions (0, 1, …) of a bar chart, or at x of a line chart; with
    // several bar series, `series` says which one they belong to.
    void ErrorBars(std::vector<double> x, std::vector<double> low, std::vector<double> high,
                   size_t series = 0);
    // The value axis starts at 0 even when every value is above it (shares, counts), and
    // ends at `top` when it is given (shares: 1).
    void FromZero(double top = 0) {
        fromZero_ = true;
        top_ = top;
    }

    // False with `error` set when the plotting library cannot write the file.
    bool Save(const std::filesystem::path& file, std::string* error) const;

    // True when PLplot has a PNG device here (its cairo driver is installed).
    static bool PngAvailable();

private:
    struct Series {
        enum class Kind { Line, Band, Points } kind;
        std::vector<double> x, y, y2;
        int colour;
        std::string label;
    };
    struct Errors {
        std::vector<double> x, low, high;
        size_t series;
    };
    void Range(double& x0, double& x1, double& y0, double& y1) const;
    void DrawBars() const;
    bool HasLegend() const;
    void DrawLegend() const;

    std::string title_, xLabel_, yLabel_;
    std::vector<Series> series_;
    std::vector<std::string> categories_;
    std::vector<std::vector<double>> bars_;
    std::vector<std::string> barLabels_;
    std::vector<Errors> errors_;
    bool fromZero_ = false;
    double top_ = 0;
};

}  // namespace ab
