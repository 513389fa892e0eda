/*
 * Covers the winding table, its verdict and the drawn reports. Currents and densities give the
 * strand sizes, these give the copper area of the windings, and their total over the net winding
 * area decides the verdict. Typed figures work on from the box they were typed into, while showing
 * the step again computes the table afresh from the state. The reports are compared as image
 * files, before and after an action.
 */
#include "support/program_test.h"

namespace brimvex::test {
namespace {

using enum WindowId;

/// At 67 kHz no strand is thicker than 0.51 mm. The outputs carry 10.66 A and 1 A.
class Step7Test : public ProgramTest {
protected:
    Step7Test() {
        state() = {.OutQ = 2,
                   .Vo = {4.5, 9},
                   .KL = {53.3, 10},
                   .Zhankongbi = 0.5,
                   .Vro = 100,
                   .WorkPinlv = 67,
                   .Idsrms = 1,
                   .Np = 60,
                   .DianliuMidu = 5,
                   .AWnet = 100,
                   .Ns = {3, 6},
                   .Na = 10,
                   .Va = 15,
                   .VF = {0.5, 1}};
    }

    QString verdict() { return form(Step7).text("lbkd"); }
};

} // namespace

TEST_F(Step7Test, SizesEveryWindingWithinTheSkinLimit) {
    const Form step = show(Step7);
    // The secondaries carry 60 / 3 × 0.533 = 10.66 A and 60 / 6 × 0.1 = 1 A. An area is the turns
    // times the rounded copper per turn, 3 × 2.04 = 6.12 for the first output. Together 12.00 +
    // 0.20 + 6.12 + 1.20 = 19.52, and over 100 mm² that shows as 0.20.
    EXPECT_TRUE(step.shows({{"txtWire_Pri", "0.51"},
                            {"txtP_Pri", "1"},
                            {"txtWs_Pri", "12.00"},
                            {"txtIrms_Vcc", "0.1"},
                            {"txtWire_Vcc", "0.16"},
                            {"txtWs_Vcc", "0.20"},
                            {"txtIrms_sec(0)", "10.66"},
                            {"txtP_Sec(0)", "10"},
                            {"txtWire_Sec(0)", "0.51"},
                            {"txtWs_Sec(0)", "6.12"},
                            {"txtWs_Sec(1)", "1.20"},
                            {"TXTCA", "19.52"},
                            {"lbkd", "0.20绕线设计通过 OK PASS"}}));
    EXPECT_FALSE(step.find("txtJ_Sec(2)")->isVisible());
}

TEST_F(Step7Test, TypedFiguresWorkThroughTheTableAsInASpreadsheet) {
    const Form step = show(Step7);
    step.type("txtP_Sec(1)", "4"); // shares out the copper of every output again
    EXPECT_TRUE(step.shows({{"txtWire_Sec(1)", "0.26"}, {"txtWire_Sec(0)", "0.52"}}));

    step.type({{"txtP_Pri", "3"}, {"txtIrms_pri", "5"}}); // 1.13 / √3, although above the skin limit
    EXPECT_TRUE(step.shows({{"txtP_Pri", "3"}, {"txtWire_Pri", "0.65"}, {"txtWs_Pri", "59.40"}}));
    // The click redraws the picture, which has to show the typed strands.
    step.click("img");
    EXPECT_TRUE(step.entries("img").contains("0.65mm x3P"));

    // The typed 9 A and the 4 strands from above are both thrown away: the current is 1 A again,
    // and 1.13 × √(1 / 20) = 0.25 mm fits in one strand.
    step.type({{"txtIrms_sec(1)", "9"}, {"txtJ_Sec(1)", "20"}}); // a density starts afresh
    EXPECT_TRUE(step.shows({{"txtIrms_sec(1)", "1"}, {"txtWire_Sec(1)", "0.25"}, {"txtP_Sec(1)", "1"}}));
    EXPECT_EQ(state().P_Sec[1], 1);

    step.type("txtIrms_Vcc", "0.2");
    step.next();
    EXPECT_EQ(state().Ia, 0.2);
}

TEST_F(Step7Test, TheVerdictFollowsTheRatioAsShown) {
    const Form step = show(Step7);
    // The rounded ratio is judged, so 40.4 of 100 counts as 0.40 and passes, while 40.5 counts as
    // 0.41 and is already yellow; 44.5 turns red in the same way.
    for (const auto& [total, text, colour] :
         {std::tuple("40.4", "0.40绕线设计通过 OK PASS", Qt::green),
          {"40.5", "0.41绕线有些饱满，需要控制绕制工艺！Full", Qt::yellow},
          {"44.4", "0.44绕线有些饱满，需要控制绕制工艺！Full", Qt::yellow},
          {"44.5", "0.45绕不下！！请修改设计！NG", Qt::red}}) {
        step.type("TXTCA", total);
        EXPECT_EQ(verdict(), text);
        EXPECT_EQ(step.find("lbkd")->grab().toImage().pixelColor(0, 0), colour);
    }
    state().AWnet = 50;
    // The new visit drops the typed total and returns to 19.52 / 50 = 0.39.
    show(Step7);
    EXPECT_EQ(verdict(), "0.39绕线设计通过 OK PASS");
}

TEST_F(Step7Test, ADesignThatCannotBeWoundHasNoVerdictButAReason) {
    const Tarq sound = state();
    const Form step = show(Step7);
    // After a case the sound design is restored and must get a verdict again with no reason left
    // over, so a case cannot pass on what the previous one broke.
    const auto expectNoVerdictFor = [&](const QString& reason) {
        EXPECT_EQ(verdict(), "#") << reason;
        EXPECT_FALSE(step.find("lbkd")->autoFillBackground());
        EXPECT_TRUE(step.find("lbkd")->toolTip().contains(reason)) << reason;
        state() = sound;
        show(Step7);
        EXPECT_NE(verdict(), "#");
        EXPECT_EQ(step.find("lbkd")->toolTip(), "");
    };
    // The 0.0 makes the value column double, to which the whole numbers below convert. The
    // pointers stay good through the loop because the restore assigns into the same state object.
    for (const auto& [figure, value, reason] : {std::tuple(&state().AWnet, 0.0, "绕线面积"),
                                                {&state().WorkPinlv, 0, "初级Np"},
                                                {&state().DianliuMidu, 0, "初级Np"},
                                                {&state().Np, 0, "初级Np"},
                                                {&state().Na, -1, "VCC Nb"},
                                                {&state().Ns[1], 0, "输出组Ns2"},
                                                {&state().KL[1], 0, "输出组Ns2"},
                                                {&state().Vo[1], -12, "输出组Ns2"}}) {
        *figure = value;
        show(Step7);
        expectNoVerdictFor(reason);
    }
    // 0.004 mm is not zero as typed, but it rounds to 0.00 at the two decimals of the table and so
    // counts as no wire.
    for (const auto& [box, text, reason] : {std::tuple("txtP_Sec(1)", "0", "输出组Ns2"),
                                            {"txtJ_Vcc", "", "VCC Nb"},
                                            {"txtWire_Pri", "0.004", "初级Np"}}) {
        step.type(box, text);
        expectNoVerdictFor(reason);
    }

    // A voltage of 0 means that the winding is absent, so its emptied density must not block the
    // verdict; the −12 V above did count as a winding.
    state().Va = state().Vo[1] = 0; // windings that the design does not have
    show(Step7).type("txtJ_Vcc", "");
    EXPECT_NE(verdict(), "#");
}

TEST_F(Step7Test, PrintNextAndBackFirstDrawWhatWasTyped) {
    for (const char* button : {"Command3", "Command2", "Command1"}) {
        const Form step = show(Step7);
        // The image is loaded into memory here, so the report written later under the same name
        // cannot change it.
        const QImage computed(reportFile("Designshc.bmp"));
        step.type({{"txtP_Vcc", "3"}, {"txtWire_Vcc", "0.1"}});
        // Typing alone is not relied on to redraw; the button has to do so before it prints or
        // leaves the step.
        step.click(button);
        EXPECT_TRUE(step.entries("img").contains("0.10mm x3P")) << button;
        EXPECT_NE(QImage(reportFile("Designshc.bmp")), computed) << button;
    }
}

TEST_F(Step7Test, AShieldOptionRedrawsTheReportUntilTheNextVisit) {
    const Form step = show(Step7);
    const QImage unshielded(reportFile("SHC.bmp"));
    step.click("optNs4");
    EXPECT_TRUE(step.entries("PCT").contains("SH4"));
    EXPECT_NE(QImage(reportFile("SHC.bmp")), unshielded);
    // Showing the step again has to clear the shield choice, so the report must match the first
    // one pixel for pixel.
    show(Step7);
    EXPECT_EQ(QImage(reportFile("SHC.bmp")), unshielded);
}

} // namespace brimvex::test
