#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QAbstractButton>

namespace brimvex::test {
namespace {

using enum WindowId;

const QStringList noIcYet{"没有设定好芯片参数"};

/// A 5 V 1 A charger.
class Designer : public ProgramTest {
protected:
    Form open(double icKhz) {
        state() = {.AcinputVoltMin = 85,
                   .AcinputVoltMax = 265,
                   .CtrlType = Scheme::PSR,
                   .CtrlName = "PSR",
                   .Vo = {5},
                   .Io = {1},
                   .PoutMax = 5,
                   .Eff = 80,
                   .Pin = 6.25,
                   .IcFs = icKhz,
                   .IcVcc = 20};
        return show(PsrDesigner);
    }
};

} // namespace

TEST_F(Designer, AsksForAnIcOncePerActivationUntilOneIsChosen) {
    const Form designer = open(0);
    designer.comeTo();
    EXPECT_EQ(messages.take(), noIcYet);
    EXPECT_TRUE(designer.window()->isMaximized());
    designer.click("Option1");
    EXPECT_EQ(messages.take(), noIcYet);
    EXPECT_FALSE(form(Step5).exists());

    chooseIc(designer, "Command2", "UCC28704");
    EXPECT_TRUE(designer.shows({{"lb_IcModel", "UCC28704 /SOT23-6"}, {"txtFsw", "65"}, {"txtLp", "1405"}}));
}

TEST_F(Designer, AnActivationCalculatesWithTheNewIcAndCore) {
    const Form designer = open(65);
    state().IcFs = 100;
    state().CoreSize = "EF16";
    state().Ae = 19.2;
    show(PsrDesigner);
    EXPECT_TRUE(designer.shows({{"txtLp", "913"}, {"Text1", "2941"}}));
    EXPECT_EQ(designer.entries("img").join(u'|'),
              "初级|129Ts|φ0.15mm|反馈|48Ts|φ0.15mm|气隙:0.44mm|电感：913uH|次级|12Ts|φ0.51mm|EF16");
    EXPECT_TRUE(reportPage().contains(" 913 uH"));
}

TEST_F(Designer, EveryReportStatesTheFiguresShown) {
    const Form designer = open(65);
    const std::vector<std::function<void()>> actions{[&] { designer.click("Command1"); },
                                                     [&] { designer.type("txtVo", "9"); }};
    for (const auto& action : actions) {
        state().PriLm = state().MosVds = 0; // as a visit to the wizard's steps may leave them
        action();
        EXPECT_TRUE(reportPage().contains(" 1405 uH") && reportPage().contains("耐压  439 "));
    }
    EXPECT_NE(designer.text("Text1"), "1732");
    EXPECT_EQ(designer.text("txtNs"), "11"); // a new output voltage waits for Calculate
}

TEST_F(Designer, ThePeakCurrentComesFromTheRatioOrIsPreset) {
    const Form designer = open(65);
    designer.click("Option4");
    EXPECT_TRUE(designer.shows({{"txtipk", "0.2941"}, {"txtN", "10.8"}}));
    EXPECT_FALSE(designer.find("txtK")->isEnabled());
    designer.click("Command1");
    EXPECT_EQ(designer.text("txtN"), "13.6");

    designer.click("Option3");
    designer.type("txtBm", "300");
    EXPECT_TRUE(designer.shows({{"txtipk", ""}, {"txtN", "10.8"}, {"txtNp", "90"}, {"txtBst", "231"}}));
}

TEST_F(Designer, ACoreOptionOpensStep5OnItsOwnAreaProduct) {
    const Form designer = open(65);
    designer.click("Option2");
    EXPECT_EQ(form(Step5).text("txtAP"), "866");
    form(Step5).close(); // asks nothing
    EXPECT_EQ(shownWindows(), QStringList{"frmPsr"});

    designer.doubleClick("Option2");
    EXPECT_FALSE(designer.find<QAbstractButton>("Option2")->isChecked());
}

TEST_F(Designer, TheBuildUpFollowsTheShieldOption) {
    const Form designer = open(65);
    const auto layers = [&] {
        QStringList texts = designer.entries("PCT").mid(2);
        texts.removeAll("M3");
        return texts.join(u'|');
    };
    EXPECT_EQ(layers(), "Np 1/2|Ns 2|Np 1/2|Nb");
    designer.click("OPTNs2");
    EXPECT_EQ(layers(), "Np 1/2|SH1|Ns 2|SH2|Np1/2|Nb");
    designer.click("optNs4");
    EXPECT_EQ(layers(), "SH1|NP1/2|SH2|Ns 2|SH3|Np1/2|Nb|SH4");
}

TEST_F(Designer, TheIcLinkLooksForTheChipType) {
    const LoopbackSite icMaker;
    const Form designer = open(65);
    state().IcUrl = icMaker.address() + "/ic";
    state().IcChipType = "原边";
    designer.click("lb_IcModel");
    EXPECT_TRUE(icMaker.receives("/ic?find=%D4%AD%B1%DF"));
}

} // namespace brimvex::test
