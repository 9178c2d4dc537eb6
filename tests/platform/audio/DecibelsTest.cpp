/*
 * Checks the conversion between decibels and gain both ways, at matching pairs and at the limits
 * of -80 dB (silence) and +20 dB.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/Decibels.h"

namespace ab {
namespace {

struct DbCase {
    float db;
    float gain;
};

TEST(Decibels, LevelsMapToAmplitudeAndBack) {
    const std::vector<DbCase> cases = {
        {0.f, 1.f}, {-6.0206f, 0.5f}, {-20.f, 0.1f}, {-40.f, 0.01f}, {6.0206f, 2.f}, {20.f, 10.f},
    };
    for (const auto& c : cases) {
        // The tolerance scales with the gain, so 0.01 is checked as strictly as 10.
        EXPECT_NEAR(Decibels::ToGain(c.db), c.gain, c.gain * 1e-4f) << c.db;
        EXPECT_NEAR(Decibels::FromGain(c.gain), c.db, 1e-3f) << c.gain;
    }
}

TEST(Decibels, MinusEightyAndBelowIsSilenceAndTheTopIsCapped) {
    EXPECT_EQ(Decibels::ToGain(-80.f), 0.f);
    EXPECT_EQ(Decibels::ToGain(-200.f), 0.f);
    EXPECT_EQ(Decibels::ToGain(std::nanf("")), 0.f);
    EXPECT_GT(Decibels::ToGain(-79.f), 0.f);
    // Uncapped, 60 dB would be a gain of 1000.
    EXPECT_NEAR(Decibels::ToGain(60.f), 10.f, 1e-4f);
    EXPECT_EQ(Decibels::FromGain(0.f), -80.f);
    EXPECT_EQ(Decibels::FromGain(-1.f), -80.f);
    // Uncapped this would be -180 dB.
    EXPECT_EQ(Decibels::FromGain(1e-9f), -80.f);
    EXPECT_EQ(Decibels::FromGain(1000.f), 20.f);
}

}  // namespace
}  // namespace ab
