#pragma once

#include <optional>
#include <vector>

namespace ab {

// The few statistics the balance reports use. Quantiles interpolate between the sorted values
// (the common "type 7" definition: q = 0.5 of 1, 2, 3, 4 is 2.5); intervals are 95 %.
class Statistics {
public:
    static constexpr double kZ95 = 1.959963984540054;  // two-sided 95 % of the normal

    struct Interval {
        double low = 0, high = 0;
    };

    // None for no values.
    static std::optional<double> Quantile(std::vector<double> values, double q);
    static double Mean(const std::vector<double>& values);  // 0 for no values
    // The mean's 95 % interval by the normal approximation (the sample's standard deviation
    // over the square root of its size); a single value's interval is the value itself.
    static Interval MeanInterval(const std::vector<double>& values);
    // The Wilson score interval of `successes` out of `trials` (0..1; 0..1 for no trials).
    static Interval RateInterval(int successes, int trials);
};

}  // namespace ab
