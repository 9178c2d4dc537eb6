/*
 * Checks how name labels that would cover each other are moved apart or faded. Each test builds
 * labels with At, lets Solve set their lift, alpha and crowded flag in place, and looks them up
 * with ById, since Solve may reorder the list. ExpectNoOverlap then compares the placed boxes pair
 * by pair.
 */
#include "battle_ui/LabelStacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ab {
namespace {

using S = LabelStacking;

// A name label as the battle draws it: 160 wide, from the bar's bottom to the name's top.
S::Label At(int id, float x, float y, float depth, bool user = false) {
    S::Label l;
    l.id = id, l.x = x, l.y = y, l.depth = depth, l.user = user;
    // The box is left, right, bottom and top relative to the label's point, with y growing
    // upwards. The user's is taller: at (520, 380) it covers 440 to 600 across and 367 to 490 up.
    l.box = {-80.f, 80.f, -13.f, user ? 110.f : 51.f};
    return l;
}

const S::Label& ById(const std::vector<S::Label>& labels, int id) {
    // The id must be in the list, as the result of find_if is dereferenced unchecked.
    return *std::find_if(labels.begin(), labels.end(),
                         [id](const S::Label& l) { return l.id == id; });
}

void ExpectNoOverlap(const std::vector<S::Label>& labels) {
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            // A crowded label found no free place and stays where it was, so it is allowed to
            // overlap.
            if (labels[i].crowded || labels[j].crowded) continue;
            EXPECT_FALSE(labels[i].Placed().Overlaps(labels[j].Placed()))
                << labels[i].id << " covers " << labels[j].id;
        }
}

TEST(LabelStacking, CloseLabelsStackAndTheUsersStaysPut) {
    // Three bots and the user within one label of each other, as in a brawl.
    std::vector<S::Label> labels = {At(1, 500, 400, 12), At(2, 530, 410, 11),
                                    At(0, 520, 380, 10, true), At(3, 900, 400, 9)};
    S::Solve(labels, {});
    EXPECT_TRUE(labels.front().user) << "the user's label is placed first";
    EXPECT_EQ(ById(labels, 0).lift, 0.f);
    EXPECT_EQ(ById(labels, 0).alpha, 1.f);
    EXPECT_EQ(ById(labels, 3).lift, 0.f) << "a label far away stays where it is";
    EXPECT_GT(ById(labels, 2).lift, 0.f);
    // Label 2 is nearer than label 1 and is placed first. Its bottom at 397 must clear the user's
    // top at 490, a lift of at least 93; label 1 then has to clear label 2 as well, at least 167.
    EXPECT_GT(ById(labels, 1).lift, ById(labels, 2).lift) << "the farther one rises above";
    for (const S::Label& l : labels)
        EXPECT_FALSE(l.crowded) << l.id;
    ExpectNoOverlap(labels);
}

TEST(LabelStacking, CrowdsFadeUnderPanelsAndAtTheTop) {
    struct Case {
        const char* what;
        std::vector<S::Label> labels;
        std::vector<S::Box> hud;
        float ceiling;
        int id;  // the label looked at
        bool crowded;
        float alpha;
        float liftSign;  // +1 rose, -1 dropped, 0 stayed
    };
    // In the third case label 1 reaches up to 1051, and a label of height 64 above it would end at
    // 1115, past the ceiling of 1080, so label 2 goes below. The first case has a practically
    // unlimited ceiling, so the pile's own height is what stops it.
    const std::vector<Case> cases = {
        {"a pile too high to stack: the last ones fade in place",
         {At(0, 500, 400, 1, true), At(1, 500, 400, 2), At(2, 500, 400, 3), At(3, 500, 400, 4)},
         {},
         1e9f,
         3,
         true,
         S::kCrowdedAlpha,
         0.f},
        {"a label under the coin chip fades so the chip reads over it",
         {At(1, 1800, 1040, 5)},
         {{1700.f, 1890.f, 970.f, 1050.f}},
         1080.f,
         1,
         false,
         S::kUnderHudAlpha,
         0.f},
        {"at the top of the screen a label drops below the one in its way",
         {At(1, 500, 1000, 5), At(2, 510, 1005, 6)},
         {},
         1080.f,
         2,
         false,
         1.f,
         -1.f},
        {"apart labels are left alone",
         {At(1, 200, 300, 5), At(2, 700, 300, 6)},
         {},
         1080.f,
         2,
         false,
         1.f,
         0.f},
    };
    // Taken by copy because Solve changes the labels and the table is const.
    for (Case c : cases) {
        S::Solve(c.labels, c.hud, c.ceiling);
        const S::Label& l = ById(c.labels, c.id);
        EXPECT_EQ(l.crowded, c.crowded) << c.what;
        EXPECT_FLOAT_EQ(l.alpha, c.alpha) << c.what;
        // Reduces the lift to its sign: a lift of -70 gives 0 - 1 = -1. The exact distance is left
        // open.
        EXPECT_EQ((l.lift > 0) - (l.lift < 0), static_cast<int>(c.liftSign)) << c.what;
        ExpectNoOverlap(c.labels);
    }
}

}  // namespace
}  // namespace ab
