#include <gtest/gtest.h>

#include "AbilityFixture.h"

namespace ab::test {
namespace {

class TrapSnareTest : public AbilityTest {
public:
    // Laid 1.2 ahead of the caster, armed 0.5 s later, lying for 5 s: 1 × damage and a stun.
    Ability* Trap(Player& caster) {
        AbilityDefinition d = Definition(Mechanics::Trap, 1.f, 0);
        d.mainFxCenter = Vec3{0, 0.3f, 1.2f};
        d.mainLookOrigin = Vec3{0, 0, 1.2f};
        d.mainLook = EffectKind::BearTrap;
        d.range.radius = 0.9f;
        d.mainFxDuration = 5;
        d.snareArmSeconds = 0.5f;
        d.effects = {{Modification::Stun, 0, 2.f}};
        return Give(caster, d);
    }
};

// The trap stays where it was laid, springs on the first enemy once armed, and is gone.
TEST_F(TrapSnareTest, SpringsOnTheFirstEnemyOnceArmedWhereItWasLaid) {
    Player* first = Fighter({1.2f, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    Ability* a = Trap(*caster);
    Frames(1);
    a->Cast();
    Place(*caster, {-6, 0, 0}, {1, 0, 0});  // walks off; the trap does not follow
    Run(0.3);
    EXPECT_EQ(Lost(*first), 0.f);  // not armed yet
    EXPECT_NEAR(a->mainFx->transform().position().x, 1.2f, 1e-4f);
    Run(0.3);
    EXPECT_EQ(Lost(*first), 100.f);
    EXPECT_GT(first->abilitiesImpact->Stun(), 1.5f);
    EXPECT_FALSE(a->mainFx->activeSelf());  // sprung

    Player* second = Fighter({1.2f, 0, 0});
    Run(1);
    EXPECT_EQ(Lost(*second), 0.f);
    EXPECT_EQ(Lost(*first), 100.f);
}

// Standing on one's own trap never springs it; unsprung it goes when its time is over.
TEST_F(TrapSnareTest, ItsCasterNeverSpringsIt) {
    Player* caster = Fighter({0, 0, 0});
    Ability* a = Trap(*caster);
    Frames(1);
    a->Cast();
    Place(*caster, {1.2f, 0, 0}, {1, 0, 0});
    Run(2);
    EXPECT_TRUE(a->mainFx->activeSelf());
    EXPECT_EQ(Lost(*caster), 0.f);
    EXPECT_EQ(caster->abilitiesImpact->Stun(), 0.f);
    Run(3.2);
    EXPECT_FALSE(a->mainFx->activeSelf());
    EXPECT_EQ(a->transform().parent(), &caster->transform());
}

}  // namespace
}  // namespace ab::test
