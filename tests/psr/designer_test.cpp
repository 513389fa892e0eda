/*
 * Checks which figures the PSR designer shows for a given IC, core and set of options, and which
 * of them reach its report and picture. A test fills the shared state through open(), types or
 * clicks in the window, and then reads boxes, drawn entries and the report page. Cores are chosen
 * in step 5, which the designer opens and which leads back through next(). Boxes and sheet can
 * differ on purpose: a typed name or voltage may show at once, while the sheet keeps to the last
 * calculation.
 */
#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace brimvex::test {
namespace {

using enum WindowId;

// Kept as a list because it is compared with everything messages.take() returns, which also proves
// that the message came exactly once.
const QStringList noIcYet{"没有设定好芯片参数"};

/// A 5 V 1 A charger.
class Designer : public ProgramTest {
protected:
    // Assigns the whole state, so fields not named here return to their defaults and nothing
    // carries over. A frequency of 0 stands for no IC chosen. The input power fits the rest: 5 W /
    // 0.80 = 6.25 W.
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

    /// The report's title and its rows for the core and the bobbin, then the picture's turns and core.
    QString sheet() {
        // Tags and spaces are removed before the split, so expected texts contain no spaces. The
        // rows are picked by fixed index and shift if the report gains or loses a line above them.
        const QStringList lines = reportPage().remove(QRegularExpression("<[^>]*>| ")).split("\r\n");
        const QStringList picture = form(PsrDesigner).entries("img");
        return QStringList{lines[11].section(u',', 0, 0),
                           lines[23],
                           lines[24],
                           lines[28],
                           lines[29],
                           picture[1],
                           picture.last()}
            .join(u'|');
    }

    // Needs a switching frequency beforehand, since without one Option1 leaves step 5 closed.
    void chooseEf20WithBobbin() {
        form(PsrDesigner).click("Option1");
        const Form step = form(Step5);
        step.type("search", "EF20");
        step.press("search", Qt::Key_Return);
        step.click("Option2(0)");
        step.next();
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

    // The choice alone fills in the frequency and the inductance; Calculate is not pressed.
    chooseIc(designer, "Command2", "UCC28704");
    EXPECT_TRUE(designer.shows({{"lb_IcModel", "UCC28704 /SOT23-6"}, {"txtFsw", "65"}, {"txtLp", "1405"}}));
}

TEST_F(Designer, AnActivationCalculatesWithTheNewIcAndCore) {
    const Form designer = open(65);
    // Changed behind the open window, so only the activation that follows can pick the values up.
    state().IcFs = 100;
    state().CoreSize = "EF16";
    state().Ae = 19.2;
    show(PsrDesigner);
    // The inductance falls as the frequency rises: 1404.7 × 65 / 100 = 913. The other figures fit
    // a flux density of 136 mT: 400 / 0.136 = 2941, and 0.37 × 913 / (0.136 × 19.2) = 129 turns.
    EXPECT_TRUE(designer.shows({{"txtLp", "913"}, {"Text1", "2941"}}));
    EXPECT_EQ(designer.entries("img").join(u'|'),
              "初级|129Ts|φ0.15mm|反馈|48Ts|φ0.15mm|气隙:0.44mm|电感：913uH|次级|12Ts|φ0.51mm|EF16");
    EXPECT_TRUE(reportPage().contains(" 913 uH"));
}

TEST_F(Designer, EveryReportStatesTheFiguresShown) {
    const Form designer = open(65);
    const std::vector<std::function<void()>> actions{[&] { designer.click("Command1"); },
                                                     [&] { designer.type("txtVo", "9"); }};
    // With both figures zeroed beforehand, a report of 1405 and 439 cannot be a leftover in the
    // state.
    for (const auto& action : actions) {
        state().PriLm = state().MosVds = 0; // as a visit to the wizard's steps may leave them
        action();
        EXPECT_TRUE(reportPage().contains(" 1405 uH") && reportPage().contains("耐压  439 "));
    }
    // 1732 belongs to 5 V: 2 × 5 W × 4 / (0.231 T × 5 × 0.2) × 10. This box follows the typed
    // voltage at once, unlike the turns.
    EXPECT_NE(designer.text("Text1"), "1732");
    EXPECT_EQ(designer.text("txtNs"), "11"); // a new output voltage waits for Calculate
}

// The turns are 0.37 A × 1404.7 µH / (B × Ae), and the best flux density is 5197 / Ae − 40.
TEST_F(Designer, TheBestFluxDensityGivesWayWhereItCannotBeWound) {
    const Form designer = open(65);
    // An area of 13 gives 5197 / 13 − 40 = 360 mT, which is refused, so 250 is used: 519.7 / (0.25
    // × 13) = 160 turns. At 13.33 the result of 350 is still accepted and gives 111 turns. A
    // negative best value also falls back to 250.
    for (const auto& [area, best, used, turns] : {std::tuple("13", "360", "250", "160"),
                                                  {"13.33", "350", "350", "111"},
                                                  {"32", "122", "122", "133"},
                                                  {"43.3", "80", "80", "150"}, // a gap of 0.87 mm
                                                  {"47.2", "70", "250", "44"}, // it would be 1.04 mm
                                                  {"150", "-5", "250", "14"}}) {
        designer.type("txtCoreAe", area);
        EXPECT_TRUE(designer.shows({{"txtBst", best}, {"txtBm", ""}, {"txtNp", turns}}));
        // The density in use appears only as placeholder text, which keeps the box empty and free
        // for a figure of the user's own.
        EXPECT_EQ(designer.find<QLineEdit>("txtBm")->placeholderText(), used);
    }
    designer.type("txtIo", "1.0");
    EXPECT_EQ(designer.text("Text1"), "1600"); // 2 × 5 W × 4 / (0.25 T × 5 × 0.2) × 10
    // A typed density is taken even if low. The last row left 150 mm², so 519.7 / (0.02 × 150) =
    // 173 turns.
    designer.type("txtBm", "20");
    EXPECT_EQ(designer.text("txtNp"), "173");
}

TEST_F(Designer, TheSheetIsThatOfOneCalculation) {
    const Form designer = open(65);
    chooseEf20WithBobbin();
    const QString charger = "5W|EF20/PC40|TDK|EF20/N/A/N/A|通用|133Ts|EF20";
    EXPECT_EQ(sheet(), charger);
    designer.type({{"txtCoretype", "EE25"}, {"txtVo", "12"}, {"txtIo", "1.5"}});
    EXPECT_EQ(sheet(), charger);

    designer.type({{"txtCoreAe", "40"}, {"txtBm", "250"}}); // 1.429 A × 339 µH / (250 mT × 40 mm²)
    // 12 V × 1.5 A makes 18 W. The core typed by hand has no grade, maker or bobbin, so those
    // places are empty instead of repeating the data of the EF20.
    EXPECT_EQ(sheet(), "18W|EE25/||//||48Ts|EE25");
    designer.type("txtCoretype", "EF20"); // in name only
    designer.click("Command1");
    EXPECT_EQ(sheet(), "18W|EF20/||//||48Ts|EF20");
    // The sheet says 18 W, yet the shared state keeps the power and the core grade it had.
    EXPECT_EQ(state().PoutMax, 5);
    EXPECT_EQ(state().CoreCz, "PC40");
}

TEST_F(Designer, ACoreThatWasNotCalculatedStaysOffTheSheet) {
    const Form designer = open(0);
    const QString first = sheet();
    EXPECT_TRUE(first.startsWith("5W|EE1614/||//||") && first.endsWith("|EE1614")) << first;
    designer.type("txtFsw", "65");
    chooseEf20WithBobbin();
    // The typed frequency lets step 5 open but does not pass for a chosen IC, so the message still
    // comes twice in all.
    EXPECT_EQ(messages.take(), noIcYet + noIcYet);
    EXPECT_EQ(sheet(), first);
}

TEST_F(Designer, ACoreQueryWithoutRowsLeavesTheCalculatedCoreOnTheSheet) {
    const Form designer = open(65);
    chooseEf20WithBobbin();
    designer.click("Option2");
    form(Step5).type("Text2", "no such grade");
    form(Step5).click("Label2");
    EXPECT_EQ(messages.take().size(), 1);
    form(Step5).next();
    // The core's name and its 133 turns remain from the calculation, while grade, maker and bobbin
    // are blank.
    EXPECT_EQ(sheet(), "5W|EF20/||//||133Ts|EF20");
}

TEST_F(Designer, ThePeakCurrentComesFromTheRatioOrIsPreset) {
    const Form designer = open(65);
    designer.click("Option4");
    EXPECT_TRUE(designer.shows({{"txtipk", "0.2941"}, {"txtN", "10.8"}}));
    EXPECT_FALSE(designer.find("txtK")->isEnabled());
    // Selecting Option4 leaves the turns ratio at 10.8; it takes Calculate to work the preset
    // current into it.
    designer.click("Command1");
    EXPECT_EQ(designer.text("txtN"), "13.6");

    designer.click("Option3");
    designer.type("txtBm", "300");
    // The best density stays at 5197 / 19.2 − 40 = 231, but the typed 300 decides the turns: 519.7
    // / (0.3 × 19.2) = 90.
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
        // Drops the first two entries and the M3 labels, which leaves the windings and shields in
        // drawing order.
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
    // The two characters are sent as their GBK bytes, D4 AD and B1 DF, not as UTF-8.
    EXPECT_TRUE(icMaker.receives("/ic?find=%D4%AD%B1%DF"));
}

} // namespace brimvex::test
