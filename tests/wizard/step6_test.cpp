/*
 * Checks how the turns step fits the windings to one another. The reflected voltage over the first
 * output's voltage plus its diode drop gives the ratio; the first output's turns are rounded to
 * tenths, and the primary is then rounded to whole turns from them. The other windings follow the
 * first output, and the gap follows the primary turns and the inductance. Later tests check which
 * typed values last when steps 5 and 7 are visited.
 */
#include "support/program_test.h"

namespace brimvex::test {
namespace {

using enum WindowId;

/// 5 V and 12 V from 45 primary turns.
class Step6Test : public ProgramTest {
protected:
    Step6Test() {
        state() = {.OutQ = 2,
                   .Vo = {5, 12},
                   .DCinputVoltMax = 375,
                   .Vro = 100,
                   .PriLm = 500,
                   .IcVcc = 15,
                   .Np = 45,
                   .Ae = 50};
    }

    // 100 / 5.5 = 18.2 and 45 / 18.2 = 2.5; 2.5 × 18.2 = 45.5 then lifts the primary to 46. The
    // second output has 2.5 × 13.2 / 5.5 = 6 turns.
    const Texts snapped{
        {"txtN", "18.2"}, {"txtNs(0)", "2.5"}, {"txtNp", "46"}, {"txtNs(1)", "6"}, {"txtGap", "0.27"}};
};

} // namespace

TEST_F(Step6Test, ThePrimarySnapsToTheRatioWhateverTheSupplyVoltage) {
    state().IcVcc = 12;
    const Form step = show(Step6);
    EXPECT_TRUE(step.shows(snapped));
    EXPECT_TRUE(step.shows({{"txtVF(0)", "0.5"}, {"txtNc", "6"}, {"lbSjD", "开关管实际占空比为：0.25"}}));
}

TEST_F(Step6Test, HalfTypedVoltagesLeaveNoTrace) {
    const Form step = show(Step6);
    step.type({{"txtVo(0)", ""}, {"txtVF(0)", ""}, {"txtVo(0)", "5"}, {"txtVF(0)", "0.5"}});
    EXPECT_TRUE(step.shows(snapped));

    step.type("txtVo(0)", "12"); // 46 / 8 = 5.75
    EXPECT_TRUE(step.shows({{"txtN", "8"}, {"txtNs(0)", "5.8"}, {"txtNp", "46"}}));
}

TEST_F(Step6Test, TypedReferenceTurnsLeadTheOthersAndTypedPrimaryTurnsOnlyTheGap) {
    const Form step = show(Step6);
    // 45 / 18.2 still rounds to 2.5, so the typed 45 is not snapped to 46 again.
    step.type({{"txtNp", "45"}, {"txtVcc", "18"}, {"txtVcc", "15"}}); // no output's turns change
    EXPECT_EQ(step.text("txtNp"), "45");
    step.type("txtNs(0)", "3");
    EXPECT_TRUE(step.shows({{"txtNp", "55"}, {"txtNs(1)", "7.2"}, {"txtNc", "8.8"}, {"txtGap", "0.38"}}));
    step.type("txtNp", "73");
    EXPECT_TRUE(step.shows({{"txtNs(0)", "3"}, {"txtGap", "0.67"}}));
    // This edit makes the step work from the typed primary: 73 / 18.2 = 4.0, in place of the 3
    // typed before.
    step.type("txtVcc", "0");
    EXPECT_EQ(step.text("txtNs(0)"), "4");
    step.next();
    EXPECT_FALSE(state().VccOn);
}

TEST_F(Step6Test, ManualTurnsLastUntilBack) {
    const Form step = show(Step6);
    step.click("Check1");
    EXPECT_FALSE(step.find("txtNs(0)")->isEnabled());
    step.type({{"txtVF(1)", "1.20"}, {"txtNs(1)", "6.5"}});
    step.next();
    EXPECT_EQ(state().Ns[1], 6.5);
    EXPECT_TRUE(state().VccOn);

    form(Step7).back();
    EXPECT_EQ(step.text("txtNs(1)"), "6.5");
    step.back();
    state().Np = 45;
    state().Ae = 50;
    EXPECT_TRUE(show(Step6).shows(snapped));
}

TEST_F(Step6Test, TypedTurnsOutlastAVisitToStep7ButNotToStep5) {
    state().Vo[0] = 19;
    state().Vro = 74.5;
    const Form step = show(Step6);
    for (const auto& [box, typed] : Texts{{"txtNs(0)", "11"}, {"txtNp", "50.5"}}) {
        step.type(box, typed); // 11 × 3.8 makes 42, and 42 / 3.8 would make 11.1
        // Read after typing, so the comparison uses the text as the box shows it.
        const QString primary = step.text("txtNp");
        step.next();
        form(Step7).back();
        EXPECT_TRUE(step.shows({{"txtNs(0)", "11"}, {"txtNs(1)", "7.4"}, {"txtNp", primary}}));
    }
    step.back();
    state().Np = 42;
    EXPECT_EQ(show(Step6).text("txtNs(0)"), "11.1");
}

TEST_F(Step6Test, ASecondVisitFromStep5SnapsAsTheFirstDid) {
    show(Step6);
    // The first visit has moved the primary to 46, so the fresh figure of step 5 is put back; the
    // snapping must start from 45 again.
    state().Np = 45;
    EXPECT_TRUE(show(Step6).shows(snapped));
}

TEST_F(Step6Test, TheGapFollowsANewInductanceWithTheSameTurns) {
    const Form step = show(Step6);
    state().PriLm = 250;
    show(Step6);
    // The primary is unchanged, so half the inductance needs twice the gap: 0.266 mm becomes 0.53
    // mm.
    EXPECT_TRUE(step.shows({{"txtNp", "46"}, {"txtGap", "0.53"}}));
}

} // namespace brimvex::test
