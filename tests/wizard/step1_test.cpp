/*
 * Drives the first wizard window as a user would and checks the texts, focus, messages and design
 * state that result. The fixture opens the window before a test body runs, so a test starts from
 * the default values. Typed voltages and currents give the output powers, their total picks the
 * control scheme, and step 2 is opened in some tests to see what was handed on.
 */
#include "support/program_test.h"

#include <QAbstractButton>

namespace brimvex::test {
namespace {

using enum WindowId;

class Step1Test : public ProgramTest {
protected:
    // The count box starts disabled, so Option1(0) is clicked before typing into it. The count
    // goes in ahead of the texts because the second output's boxes are hidden at the start.
    void enterTwoOutputs(const Texts& outputs) const {
        step.click("Option1(0)");
        step.type("txtOutQ", "2");
        step.type(outputs);
    }

    const Form step = show(Step1);
};

} // namespace

TEST_F(Step1Test, StartsOnTheLowRangeWithPsr) {
    EXPECT_TRUE(step.shows({{"txtVlineMin", "85"},
                            {"txtVlineMax", "132"},
                            {"txtFl", "50"},
                            {"txtPoutMax", "0"},
                            {"CmdUpdata", "当前无更新，版本Beta45"}}));
    EXPECT_TRUE(step.find<QAbstractButton>("Option1(1)")->isChecked());
    EXPECT_FALSE(step.find("txtOutQ")->isEnabled());
    EXPECT_FALSE(step.find("CmdUpdata")->isEnabled());
    EXPECT_FALSE(step.find("txtVo(1)")->isVisible());

    step.next();
    EXPECT_EQ(messages.take(), QStringList{"请设定输出参数再继续！"});
    EXPECT_EQ(shownWindows(), QStringList{"frm1"});
}

TEST_F(Step1Test, ComputesPowersSharesAndTheCapacitorByKeyboard) {
    step.click("opt110(2)");
    enterTwoOutputs({{"txtVo(0)", "5"}, {"txtIo(0)", "2"}, {"txtVo(1)", "12"}, {"txtIo(1)", "1"}});
    // 5 V × 2 A and 12 V × 1 A make 22 W; the shares are 10 / 22 and 12 / 22, and 22 W / 0.8 gives
    // 27.5 W. Emptying the efficiency below must keep that last input power.
    EXPECT_TRUE(step.shows({{"txtPo(0)", "10"},
                            {"txtPo(1)", "12"},
                            {"txtPoutMax", "22"},
                            {"txtKL(0)", "45.5"},
                            {"txtKL(1)", "54.5"},
                            {"txtPin", "27.5"}}));
    step.type("txtEff", "");
    EXPECT_EQ(step.text("txtPin"), "27.5");
    step.type("txtEff", "80");

    step.click("txtOutQ");
    for (const char* box : {"txtVo(0)", "txtIo(0)", "txtVo(1)", "txtIo(1)"}) {
        step.press(step.focused(), Qt::Key_Return);
        EXPECT_EQ(step.focused(), box);
    }
    step.press("txtIo(1)", Qt::Key_Return);
    EXPECT_EQ(shownWindows(), QStringList{"frm2"});
    EXPECT_EQ(form(Step2).text("txtCdc"), "62.8");
}

TEST_F(Step1Test, AutomaticModeChoosesPwmAbove20WattsEvenAtNext) {
    // The limit itself still belongs to PSR: 20 W stays there, while 20.01 W moves to PWM.
    step.type({{"txtVo(0)", "20"}, {"txtIo(0)", "1"}});
    EXPECT_EQ(state().CtrlName, "PSR");
    step.type("txtVo(0)", "20.01");
    EXPECT_EQ(state().CtrlName, "PWM");
    step.click("Option1(2)");
    EXPECT_EQ(state().CtrlName, "QR");
    step.next();
    EXPECT_EQ(state().CtrlType, Scheme::PWM);
}

TEST_F(Step1Test, TheCountChoosesTheSchemeOnlyThroughTheTotal) {
    // Without voltages the count adds no power, so it leaves the scheme alone. Further down, going
    // from two outputs to one cuts the total from 22 W to 10 W, and that brings PSR.
    enterTwoOutputs({});
    EXPECT_EQ(state().CtrlName, "PWM");
    step.press(step.focused(), Qt::Key_Return);
    EXPECT_EQ(step.focused(), "txtVo(0)");

    step.type({{"txtVo(0)", "5"}, {"txtIo(0)", "2"}, {"txtVo(1)", "12"}, {"txtIo(1)", "1"}});
    step.type("txtOutQ", "1");
    EXPECT_EQ(state().CtrlName, "PSR");
}

TEST_F(Step1Test, PresetsComeFromAClickAndTypedVoltagesSurviveBack) {
    step.click("opt110(1)");
    EXPECT_TRUE(step.shows({{"txtVlineMin", "195"}, {"txtVlineMax", "265"}}));
    EXPECT_EQ(state().KRF, 0.6);
    step.click("opt110(0)");
    step.type({{"txtVlineMax", "265"}, {"txtVo(0)", "12"}, {"txtIo(0)", "2"}});
    step.next();
    form(Step2).back();
    step.next();
    // 265 V × √2 is 374.8 V, so the typed maximum was used and not the preset that opt110(0) had
    // filled in.
    EXPECT_EQ(form(Step2).text("txtVdcMax"), "375");
}

TEST_F(Step1Test, AnOutputNoLongerInUseKeepsItsTextsButDoesNotCount) {
    enterTwoOutputs({{"txtVo(0)", "12"}, {"txtIo(0)", "2"}, {"txtVo(1)", "5"}, {"txtIo(1)", "2"}});
    step.type("txtOutQ", "1");
    EXPECT_TRUE(
        step.shows({{"txtPoutMax", "24"}, {"txtKL(0)", "100"}, {"txtVo(1)", "5"}, {"txtPo(1)", "0"}}));
    // The current stays in the state next to a share of 0, so raising the count again restores 24
    // + 10 = 34 W without retyping.
    EXPECT_EQ(state().Io[1], 2);
    EXPECT_EQ(state().KL[1], 0);
    step.type("txtOutQ", "2");
    EXPECT_EQ(step.text("txtPoutMax"), "34");
}

TEST_F(Step1Test, ACountOutsideOneToSixIsRefused) {
    state().TipsText = "提示";
    step.click("Check1");
    step.type("txtOutQ", "3");
    for (const char* count : {"7", "0", "x"}) {
        step.type("txtOutQ", count);
        EXPECT_EQ(messages.take(), QStringList{"提示***最大输出组设定为6组***"});
        EXPECT_EQ(state().OutQ, 3);
    }
}

TEST_F(Step1Test, ScrollBarsAndBoxesFollowEachOther) {
    step.click("Check1");
    for (const char* bar : {"VScroll1", "VScroll2", "VScroll3", "VScroll4"})
        step.press(bar, Qt::Key_Down);
    EXPECT_TRUE(
        step.shows({{"txtVlineMin", "86"}, {"txtVlineMax", "133"}, {"txtFl", "51"}, {"txtOutQ", "2"}}));

    step.type({{"txtVlineMin", "100.6"}, {"txtFl", "400"}, {"txtVlineMax", ""}});
    typeKeys(step.find("txtVlineMax"), "240"); // onto the 0 that the bar wrote into the emptied box
    EXPECT_TRUE(step.shows({{"txtVlineMin", "101"}, {"txtFl", "400"}, {"txtVlineMax", "240"}}));
    EXPECT_EQ(state().Fl, 400);
}

} // namespace brimvex::test
