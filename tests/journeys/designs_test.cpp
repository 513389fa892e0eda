/*
 * Drives the program's windows as a user would and checks the figures they show. specify fills
 * step 1, chooseIc and chooseCore select parts, and pass checks a window before moving on, so the
 * calls must follow the order of the windows. Some journeys run through to step 10; the PSR and QR
 * designs use the PsrDesigner window, with step 5 for the core. FirstTry checks limits instead of
 * exact figures.
 */
#include "support/program_test.h"
#include "support/server_catalogue.h"

// Whole designs from step 1 to the paper. Every expected figure was worked out by hand.
namespace brimvex::test {
namespace {

using enum WindowId;

class Journey : public ProgramTest {
protected:
    void specify(const QString& schemeOption, const std::vector<std::pair<QString, QString>>& outputs) {
        const Form step = show(Step1);
        step.click("opt110(2)");
        step.click("Check1");
        step.type("txtOutQ", QString::number(outputs.size()));
        step.click(schemeOption);
        for (int k = 0; const auto& [volts, amperes] : outputs) {
            // The boxes are numbered from zero: the second output goes into txtVo(1) and txtIo(1).
            step.type({{QString("txtVo(%1)").arg(k), volts}, {QString("txtIo(%1)").arg(k), amperes}});
            ++k;
        }
        step.next();
    }

    // Expects step 5 to be open and does not move on, so that the caller can check its figures
    // first.
    void chooseCore(const QString& size) {
        const Form step = form(Step5);
        step.click("Label2");
        step.pick("cmbsize", size);
        step.click("Option2(0)");
    }

    /// Checks a step's figures and goes on.
    void pass(WindowId id, const Texts& figures) {
        // A wrong figure is recorded without ending the journey, so later steps are checked as
        // well.
        EXPECT_TRUE(form(id).shows(figures));
        form(id).next();
    }

    void expectOnOneSheet(const Form& window, const QString& button, const QStringList& phrases) {
        const QString paper = printedBy(window, button);
        // A form feed marks a sheet, so text that ran onto a second one would change the count.
        EXPECT_EQ(paper.count(u'\f'), 1);
        for (const QString& phrase : phrases)
            EXPECT_TRUE(paper.contains(phrase)) << phrase << " is not in\n" << paper;
    }

    // Shared by two tests that differ only in the catalogue, so both sources must lead to the same
    // figures.
    void designTwoOutputSupply();
};

// ic also becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
struct Supply {
    const char* schemeOption;
    const char* volts;
    const char* amperes;
    const char* ic;
};

// GoogleTest finds this function by its name and uses it to print a failing case readably.
void PrintTo(const Supply& supply, std::ostream* out) {
    *out << supply.volts << " V " << supply.amperes << " A";
}

class FirstTry : public Journey, public testing::WithParamInterface<std::tuple<Supply, std::string>> {};

INSTANTIATE_TEST_SUITE_P(OnePage, FirstTry,
                         testing::Combine(testing::Values(Supply{"Option1(1)", "5", "1", "UCC28700"},
                                                          Supply{"Option1(1)", "12", "1.5", "LNK6774V"},
                                                          Supply{"Option1(2)", "19", "3", "NCP1380"},
                                                          Supply{"Option1(2)", "19", "3", "FSCQ0565RT"},
                                                          Supply{"Option1(2)", "20", "3.5", "L6565"}),
                                          testing::Values("Option1", "Option2")),
                         [](const auto& info) {
                             // The brackets matter: ic + "_" would add two pointers, which does
                             // not compile.
                             return std::get<0>(info.param).ic + ("_" + std::get<1>(info.param));
                         });

void Journey::designTwoOutputSupply() {
    specify("Option1(0)", {{"12", "2"}, {"5", "1"}});
    // The outputs take 12 × 2 + 5 × 1 = 29 W, and 29 / 0.8 = 36.25.
    pass(Step2, {{"Label2", "36.25W"}, {"txtCdc", "82.8"}, {"txtDVdcMax", "29.1"}, {"txtVdcMin", "91"}});
    chooseIc(form(Step3), "Command3", "NCP1271A");
    pass(Step3, {{"txtVro", "74.5"}, {"txtVds", "449.5"}});
    pass(Step4, {{"txtFs", "65"}, {"txtLm", "890"}, {"txtIdsPeak", "1.239"}, {"txtIdsrms", "0.609"}});

    chooseCore("EE25");
    pass(Step5, {{"txtAP", "2898"}, {"txtNp", "82.1"}, {"cmbBType", "EE25"}, {"Label9", "12.52"}});
    // Read without moving on, as the design now turns back to step 5.
    EXPECT_TRUE(form(Step6).shows({{"txtNp", "82"}, {"txtGap", "0.38"}}));

    form(Step6).back(); // for a larger core
    form(Step5).type("search", "eer28");
    form(Step5).press("search", Qt::Key_Return);
    form(Step5).pick("cmbsize", "EER28");
    form(Step5).click("Command4");
    pass(Step5, {{"txtNp", "40.1"}, {"cmbBType", "~EER28"}, {"Label9", "29.44"}, {"txtj", "4.61"}});
    // The larger core needs 40 turns instead of 82. With a ratio of 6 the first secondary is 40 /
    // 6 = 6.67, shown as 6.7.
    pass(Step6, {{"txtN", "6"},
                 {"txtNp", "40"},
                 {"txtNs(0)", "6.7"},
                 {"txtNs(1)", "3.3"},
                 {"txtNc", "8.7"},
                 {"txtGap", "0.19"}});

    expectOnOneSheet(form(Step7), "Command3", {"29W", "EER28", "NCP1271A", "449.5", "890 uH", "89 uH max."});
    pass(Step7, {{"txtWire_Pri", "0.41"},
                 {"txtIrms_sec(0)", "3.323"},
                 {"txtP_Sec(0)", "3"},
                 {"txtIrms_sec(1)", "1.392"},
                 {"TXTCA", "10.35"},
                 {"lbkd", "0.35绕线设计通过 OK PASS"}});
    form(Step8).click("Command3");
    EXPECT_TRUE(form(Step8).entries("cmbOutDio(0)").contains("SB5100"));
    // 375 × 6.7 / 40 + 12 = 74.8, shown as 75, and 375 × 3.3 / 40 + 5 = 35.9, shown as 36.
    pass(Step8, {{"txtVd_Ns(0)", "75"}, {"txtVd_Ns(1)", "36"}, {"txtVD_Vcc", "97"}});
    // The capacitor carries what the load current leaves of the secondary's: √(3.323² − 2²) =
    // 2.65374.
    pass(Step9, {{"txtIcap(0)", "2.65374"}, {"txtVcap(0)", "0.197276"}, {"txtVcap(1)", "0.083745"}});
    // Lk is 5% of 890. 0.5 × 44.5 × 1.239² × 65 / 1000 gives 2.22017, and 120² / 2.22017 / 1000
    // gives 6.48599.
    pass(Step10, {{"txtLk", "44.5"},
                  {"txtRp", "2.22017"},
                  {"txtRsn", "6.48599"},
                  {"txtCsn", "47.43953"},
                  {"txtMosUmax", "494.99997"}});
    EXPECT_EQ(shownWindows(), QStringList{"tips"});
}

} // namespace

TEST_F(Journey, TwoOutputsFromTheEmbeddedCatalogue) {
    designTwoOutputSupply();
}

TEST_F(Journey, TwoOutputsFromAServerCatalogue) {
    // Without a server the test counts as skipped, not failed, and GTEST_SKIP returns from the
    // body.
    if (!ServerCatalogue::isAvailable())
        GTEST_SKIP() << "needs the server that test.sh starts";
    settings.catalogue = ServerCatalogue().settings();
    designTwoOutputSupply();
}

TEST_F(Journey, SixOutputsFitOneSheetWithEveryShieldOption) {
    specify("Option1(0)",
            {{"5", "3"}, {"12", "1"}, {"15", "0.5"}, {"24", "0.5"}, {"3.3", "1"}, {"9", "0.5"}});
    form(Step2).next();
    chooseIc(form(Step3), "Command3", "NCP1271A");
    form(Step3).next();
    form(Step4).next();
    chooseCore("ETD29");
    form(Step5).next();
    form(Step6).next();

    EXPECT_TRUE(form(Step7).entries("img").contains("Ns6"));
    // Step 7 stays open, so the same design is printed with each option. The outputs add up to
    // 54.3 W, printed as 54W.
    for (const char* option : {"optNs4", "OPTNs2", "optNs0"}) {
        form(Step7).click(option);
        expectOnOneSheet(form(Step7), "Command3", {"54W", "ETD29"});
    }
    for (const WindowId id : {Step7, Step8, Step9, Step10})
        form(id).next();
    EXPECT_EQ(shownWindows(), QStringList{"tips"});
}

TEST_F(Journey, APsrCharger) {
    specify("Option1(1)", {{"5", "1"}});
    EXPECT_EQ(messages.take().size(), 1); // no IC yet
    const Form designer = form(PsrDesigner);
    chooseIc(designer, "Command2", "UCC28704");
    designer.click("Option1");
    chooseCore("EF20");
    pass(Step5, {{"txtAP", "1732"}});

    // The core chosen in step 5 must have reached the designer, along with the windings that
    // follow from it.
    EXPECT_TRUE(designer.shows({{"txtCoretype", "EF20"},
                                {"txtCoreAe", "32"},
                                {"txtLp", "1405"},
                                {"txtBst", "122"},
                                {"txtNp", "133"},
                                {"txtNs", "12"},
                                {"txtNa", "48"},
                                {"txtGap", "0.51"},
                                {"txtVdc_max", "441"}}));
    expectOnOneSheet(designer, "Command4", {"5W", "PSR", "EF20", "UCC28704", "441", "1405 uH"});
}

TEST_P(FirstTry, GivesATransformerThatCanBeWound) {
    const auto& [supply, coreOption] = GetParam();
    specify(supply.schemeOption, {{supply.volts, supply.amperes}});
    EXPECT_EQ(messages.take().size(), 1); // no IC yet
    const Form designer = form(PsrDesigner);
    chooseIc(designer, "Command2", supply.ic);
    designer.click(coreOption.c_str());
    form(Step5).click("Label2");
    form(Step5).next();

    // Text that is not a number reads as 0, which the next check rejects for the turns.
    const auto in = [&](const char* box) { return designer.text(box).toDouble(); };
    EXPECT_GT(std::min({in("txtNp"), in("txtNs"), in("txtNa")}), 0);
    EXPECT_LE(in("txtGap"), 2);
    // Flux density from uH, A and mm²: 149 uH, 4.615 A, 23 turns and 119 mm² would give 251 mT.
    EXPECT_LE(1000 * in("txtLp") * in("txtIpkp") / (in("txtNp") * in("txtCoreAe")), 350); // mT
}

TEST_F(Journey, AQrAdapter) {
    specify("Option1(2)", {{"19", "3"}});
    EXPECT_EQ(messages.take().size(), 1); // no IC yet
    const Form designer = form(PsrDesigner);
    chooseIc(designer, "Command2", "NCP1380");
    designer.click("Option2");
    chooseCore("PQ2620");
    form(Step5).next();
    // Typed after the core is chosen, so the figures below must follow this later change.
    designer.type("txtBm", "250");

    EXPECT_TRUE(designer.shows({{"txtIpkp", "4.615"},
                                {"txtLp", "149"},
                                {"txtNp", "23"},
                                {"txtNs", "9"},
                                {"txtNa", "7"},
                                {"txtGap", "0.54"},
                                {"txtVdc_max", "426"}}));
    expectOnOneSheet(designer, "Command4", {"57W", "QR", "PQ2620", "NCP1380", "426", "149 uH"});
    designer.click("Command3");
    // Only frm1 is left, so the designer must have closed.
    EXPECT_EQ(shownWindows(), QStringList{"frm1"});
}

} // namespace brimvex::test
