#include <gtest/gtest.h>

#include "platform/navigation/StuckMonitor.h"

namespace ab {
namespace {

TEST(StuckMonitor, ReportsAWindowWithoutHeadwayOnce) {
    struct Case {
        const char* name;
        float unitsPerSecond;  // how fast the agent actually goes
        bool wantsToMove;
        float speed;  // its top speed
        int reports;  // stuck reports over 3.5 s with a 1 s window
    };
    const Case cases[] = {
        {"walking freely", 5.f, true, 5.f, 0},        {"standing in a jam", 0.f, true, 5.f, 3},
        {"shuffling in a jam", 0.5f, true, 5.f, 3},   {"slow but steady", 0.3f, true, 1.f, 0},
        {"standing at its goal", 0.f, false, 5.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StuckMonitor m;
        m.Reset(Vec3{0});
        int reports = 0;
        const float dt = 0.1f;
        for (int i = 1; i <= 35; ++i)
            reports +=
                m.Update(dt, Vec3{c.unitsPerSecond * dt * i, 0, 0}, c.wantsToMove, c.speed, 1.f);
        EXPECT_EQ(reports, c.reports);
    }
}

}  // namespace
}  // namespace ab
