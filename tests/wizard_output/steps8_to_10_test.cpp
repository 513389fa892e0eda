/*
 * Checks three wizard pages, for diode choice, capacitor ripple and the snubber, by driving their
 * forms and comparing the text shown. Each test first loads one fixed set of design figures into
 * the shared state and shows a page. It then types, picks or clicks, or changes the state directly
 * and shows the page again, since that second show is what brings state changes into the fields.
 */
#include "support/loopback_site.h"
#include "support/program_test.h"

namespace brimvex::test {
namespace {

using enum WindowId;

class Steps8To10 : public ProgramTest {
protected:
    // Overwrites the whole state, so calling it again inside a test also undoes earlier state
    // changes.
    Form open(WindowId id) {
        state() = {.OutQ = 3,
                   .Vo = {12, 3.3, 5},
                   .Io = {2, 0.3, 1},
                   .KL = {80, 3.3, 16.7},
                   .DCinputVoltMax = 373,
                   .Zhankongbi = 0.5,
                   .Vro = 74,
                   .WorkPinlv = 100,
                   .PriLm = 200,
                   .IdsPeak = 1,
                   .ICImax = 1.2,
                   .Va = 15,
                   .Vda = 1.2,
                   .VF = {0.5, 0, 0.5},
                   .Ia = 0.1,
                   .Irms_sec = {3.3, 0.5, 0.9}};
        return show(id);
    }
};

} // namespace

TEST_F(Steps8To10, EachOutputGetsDiodesForItsOwnFigures) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    const Form step = open(Step8);
    EXPECT_FALSE(state().Loading);
    // Reverse voltage is Vo + DCinputVoltMax × (Vo + VF) / Vro: 12 + 373 × 12.5 / 74 rounds to 75,
    // and the Vcc winding gives 15 + 373 × 16.2 / 74, or 97.
    EXPECT_TRUE(step.shows(
        {{"txtVd_Ns(0)", "75"}, {"txtID_Ns(0)", "3.3"}, {"txtVd_Ns(1)", "20"}, {"txtVD_Vcc", "97"}}));

    // The second click proves that repeating a search does not list a part twice.
    step.click("Command3");
    step.click("Command3");
    EXPECT_TRUE(step.shows({{"cmbOutDio(0)", "SB5100"}, {"cmbOutDio(1)", "1N5819"}, {"cmbVccDio", ""}}));
    EXPECT_EQ(step.entries("cmbOutDio(0)").count("SB5100"), 1);
    EXPECT_EQ(step.entries("cmbOutDio(3)"), QStringList());
    EXPECT_TRUE(site.receives("/html/DIODESELECT.asp?find=SB5100"));

    // Two outputs now have no match but share one message; the padded type must still match.
    step.type({{"txtVd_Ns(0)", "5000"}, {"txtID_Ns(1)", "500"}, {"cmbOdType(2)", " 阻尼 "}});
    step.click("Command3");
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_TRUE(step.shows({{"cmbOutDio(0)", ""}, {"cmbOutDio(1)", ""}, {"cmbOutDio(2)", "ERD07-15"}}));
}

TEST_F(Steps8To10, TheVccDiodeIsLookedForAfterItsTypeIsChosen) {
    const Form step = open(Step8);
    // Picking even the same type turns the next Command3 search to the Vcc diode, leaving the
    // outputs blank.
    step.pick("cmbVDtype", "快恢复整流二极管"); // the default, chosen again
    step.type("txtVD_Vcc", "600");
    step.click("Command3");
    EXPECT_TRUE(step.shows({{"cmbVccDio", "FR107"}, {"cmbOutDio(0)", ""}}));

    step.pick("cmbVDtype", "塑封整流二极管");
    show(Step8);
    EXPECT_TRUE(step.shows({{"cmbVDtype", "快恢复整流二极管"}, {"txtVD_Vcc", "97"}, {"cmbVccDio", ""}}));
    EXPECT_EQ(step.entries("cmbVDtype").size(), 7);
}

TEST_F(Steps8To10, PartsStayOnlyWithTheFiguresAndTypeOfTheirRow) {
    const std::vector<std::function<void()>> changes{
        [this] { state().Vo[0] = 48; },
        [this] { state().Irms_sec[0] = 9; },
        [this] { form(Step8).pick("cmbOdType(0)", "快恢复整流二极管"); },
    };
    // Reopening restores the baseline, so each change is tested alone and output 1 must keep its
    // part.
    for (const auto& change : changes) {
        const Form step = open(Step8);
        step.click("Command3");
        change();
        show(Step8);
        EXPECT_EQ(step.entries("cmbOutDio(0)"), QStringList());
        EXPECT_TRUE(step.shows({{"cmbOutDio(0)", ""}, {"cmbOutDio(1)", "1N5819"}}));
    }
}

TEST_F(Steps8To10, AnUnreadableCatalogueIsSaidOnceForAllOutputs) {
    sql("DROP TABLE diode");
    open(Step8).click("Command3");
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("无法读取元件数据库"));
}

TEST_F(Steps8To10, RippleNeedsBothCapacitanceAndEsr) {
    const Form step = open(Step9);
    // Capacitor current is √(Irms² − Io²), so √(0.5² − 0.3²) = 0.4; output 2 has Irms 0.9 below Io
    // 1 and shows 0 instead of a root of a negative number.
    EXPECT_TRUE(step.shows(
        {{"txtIcap(1)", "0.4"}, {"txtVcap(0)", "0.15208"}, {"txtIcap(2)", "0"}, {"txtVcap(2)", "0"}}));
    step.type("txtCo(2)", "500");
    EXPECT_EQ(step.text("txtVcap(2)"), "0");
    step.type("txtEsr(2)", "55");
    EXPECT_EQ(show(Step9).text("txtVcap(2)"), "0.13358"); // 0.01 + 74 × 0.055 × 0.167 / 5.5
}

TEST_F(Steps8To10, TheSnubberIsRecomputedOnEveryChangeAndEveryVisit) {
    const Form step = open(Step10);
    const Texts results{{"txtLk", "10"},  {"txtRsn", "28.8"}, {"txtCsn", "6.94444"},
                        {"txtRp", "0.5"}, {"txtCvv", "144"},  {"txtMosUmax", "517"}};
    EXPECT_TRUE(step.shows(results));
    step.type({{"txtRsn", "9"}, {"txtCvp", ""}});
    EXPECT_TRUE(step.shows(results));

    // The clamp voltage scales with ICImax: 144 × 2 / 1.2 = 240, and 373 + 240 = 613.
    state().ICImax = 2;
    EXPECT_EQ(show(Step10).text("txtMosUmax"), "613");

    // ICImax is still 2 here; a quarter of the earlier 28.8 halves the voltage, from 240 to 120.
    state().IdsPeak = 0; // nothing determines the resistor now, so a typed one stays
    step.type("txtRsn", "7.2");
    EXPECT_TRUE(step.shows({{"txtRsn", "7.2"}, {"txtCvv", "120"}}));
}

} // namespace brimvex::test
