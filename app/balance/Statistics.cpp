/*
 * Quantiles, means and 95 % intervals for the balance reports, each computed from its arguments
 * alone.
 */
#include "app/balance/Statistics.h"

#include <algorithm>
#include <cmath>

namespace ab {

// Takes a copy, so sorting leaves the caller's order alone. Interpolates between neighbours: for
// 10, 20, 30, 40 and q 0.9 the position is 2.7, giving 37.
std::optional<double> Statistics::Quantile(std::vector<double> values, double q) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const double at = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(std::floor(at));
    // Stays on the last value when q is 1.
    const size_t above = std::min(below + 1, values.size() - 1);
    const double share = at - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * share;
}

double Statistics::Mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

Statistics::Interval Statistics::MeanInterval(const std::vector<double>& values) {
    const double mean = Mean(values);
    // The spread divides by n - 1, so a single value gets an interval of no width.
    if (values.size() < 2) return {mean, mean};
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double n = static_cast<double>(values.size());
    const double half = kZ95 * std::sqrt(squares / (n - 1)) / std::sqrt(n);
    return {mean - half, mean + half};
}

// Wilson score interval. With no successes it still has width: centre equals half, so low is 0 and
// high is above 0.
Statistics::Interval Statistics::RateInterval(int successes, int trials) {
    if (trials <= 0) return {0, 1};
    const double n = trials;
    const double p = successes / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace ab
