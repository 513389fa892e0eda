/*
 * Exercises the core and bobbin step against the parts catalogue. Materials supply the flux
 * density, a core row supplies its dimensions, grade and maker, and a bobbin row replaces the
 * core's winding window. From these the step works out the primary turns, the net winding area and
 * the current density. The tests compare box texts with the design state, mostly through one
 * joined string of the chosen parts, and watch which of these figures a given edit may change.
 */
#include "support/loopback_site.h"
#include "support/program_test.h"
#include "toolkit/theme.h"

#include <QAbstractButton>
#include <QComboBox>

namespace brimvex::test {
namespace {

using enum WindowId;

class Step5Test : public ProgramTest {
protected:
    // The design figures go into the state before the window is shown, since it reads them on
    // showing. Calling this again resets PriLm to 500, so a test that changes the inductance uses
    // show(Step5) directly.
    Form open() {
        state().PriLm = 500;
        state().IdsPeak = 1.5;
        state().Idsrms = 0.8;
        return show(Step5);
    }

    /// With a core that is not from the catalogue.
    Form openWithTypedCore() {
        const Form step = open();
        step.type({{"txtBs", "0.42"},
                   {"txtBr", "0.1"},
                   {"cmbsize", "EE1614"},
                   {"cmbAW", "40"},
                   {"cmbD", "10"},
                   {"cmbE", "4"},
                   {"cmbae", "19.2"}});
        return step;
    }

    /// The EE28 has 44.32 mm² between its margins, and 16.12 mm² in its bobbin.
    Form openWithEe28AndBobbin() {
        // The order matters: Label2 fills the size list, the pick makes EE28 the current core, and
        // Option2(0) then looks for a bobbin by the key which that core has written.
        const Form step = open();
        step.click("Label2");
        step.pick("cmbsize", "EE28");
        step.click("Option2(0)");
        return step;
    }

    void searchFor(const QString& core) {
        form(Step5).type("search", core);
        form(Step5).press("search", Qt::Key_Return);
    }

    // Size, grade and maker of the core come first, then type, pins, material and maker of the
    // bobbin. Empty parts keep their bars, so a missing figure can be told from a shifted one.
    QString chosenParts() {
        const Tarq& s = state();
        return QStringList{s.CoreSize, s.CoreCz, s.CoreCj, s.BobbinType, s.BobbinPin, s.BobbinCz, s.BobbinCj}
            .join(u'|');
    }
};

} // namespace

TEST_F(Step5Test, TheAreaProductFollowsTheDesignButNotTheMaterial) {
    const Form step = open();
    EXPECT_TRUE(step.shows({{"txtAP", "2548"}, {"txtICImax", "1.5"}, {"Text2", "PC40"}, {"txtDB", "0.335"}}));
    step.pick("ltCz", "3C95");
    // The flux density is the difference of the two material figures, 0.41 − 0.095 = 0.315, yet
    // the area product stays at 2548.
    EXPECT_TRUE(step.shows({{"txtAP", "2548"},
                            {"txtBs", "0.41"},
                            {"txtBr", "0.095"},
                            {"txtDB", "0.315"},
                            {"txtUi", "3000"},
                            {"txtPL", "290"},
                            {"CMBcJ", "Ferroxcube"},
                            {"cmbCz", "3C95"}}));

    state().PriLm = 1000;
    show(Step5);
    EXPECT_EQ(step.text("txtAP"), "5627"); // 2548.1 × 2^1.143

    // A double click must leave the loaded grade alone, whereas the effect of a single click on
    // the same control is waited for in ACoreKeepsItsOwnGradeAndMaker.
    step.doubleClick("Option1");
    EXPECT_EQ(step.text("cmbCz"), "3C95");
    EXPECT_FALSE(step.find<QAbstractButton>("Option1")->isChecked());
}

TEST_F(Step5Test, ADesignCanBeFinishedWithoutTheCatalogue) {
    sql("DROP TABLE materials");
    const Form step = openWithTypedCore();
    EXPECT_EQ(messages.take().size(), 1);
    // 0.42 − 0.1 = 0.320; 500 × 1.5 / (0.320 × 19.2) = 122.07 turns, rounded to 122 for use. The
    // saturation current is 122 × 19.2 × 0.42 / 500 = 1.968, and the net area 40 − (10 − 4) × 3.2
    // = 20.8.
    EXPECT_TRUE(step.shows({{"txtDB", "0.320"},
                            {"txtNp", "122.1"},
                            {"Text1", "122"},
                            {"txtIsat", "1.968"},
                            {"Label9", "20.8"},
                            {"txtj", "26.07"}}));
    step.type("txtMargin", "3.2"); // a recompute that leaves the minimum as it is works with its tenths
    EXPECT_TRUE(step.shows({{"txtIsat", "1.969"}, {"txtj", "26.09"}}));

    step.type("CMBcJ", "TDK");
    show(Step5);
    EXPECT_EQ(messages.take().size(), 1);
    step.next();
    // With no materials table the grade stays empty, while the typed maker survives the second
    // showing. No bobbin was chosen, so its type falls back to the search key, EE16 for EE1614.
    EXPECT_EQ(chosenParts(), "EE1614||TDK|EE16|||");
    EXPECT_EQ(state().Ae, 19.2);
    EXPECT_EQ(shownWindows(), QStringList{"frm6"});
}

TEST_F(Step5Test, TypedTurnsStandUntilTheMinimumChanges) {
    const Form step = openWithTypedCore();
    step.type("Text1", "130");
    // 130 × 0.8 / (20.8 × 0.2) = 25.00 straight after typing turns. The recompute through the
    // margin box divides by 0.18 in place of 0.2, which gives 27.78.
    EXPECT_TRUE(step.shows({{"txtIsat", "2.097"}, {"txtj", "25.00"}}));
    step.type("txtMargin", "3.2");
    EXPECT_TRUE(step.shows({{"Text1", "130"}, {"txtIsat", "2.097"}, {"txtj", "27.78"}}));

    // Doubling the current doubles the minimum to 244.1, and a changed minimum replaces the typed
    // 130.
    step.type("txtICImax", "3");
    EXPECT_TRUE(step.shows({{"txtNp", "244.1"}, {"Text1", "244"}, {"txtIsat", "3.935"}}));
}

TEST_F(Step5Test, ChoosingInAnyLeadingComboTakesTheWholeCore) {
    const Form step = open();
    step.click("Label2");
    EXPECT_FALSE(state().Loading);
    EXPECT_EQ(step.entries("cmbsize").join(u' '),
              "PQ2016 ETD19 RM8 EE25 EER25.5 EFD25 PQ2020 EF25 EFD30 ETD24 RM10 EE28 PQ2620");
    EXPECT_TRUE(
        step.shows({{"cmbsize", "PQ2016"}, {"cmbCF", "10.3"}, {"searchBobbin", "PQ20"}, {"txtNp", "36.2"}}));

    // Picking an area selects the whole catalogue row, so the other dimensions and the state must
    // move with it: 81 − (19 − 6.35) × 3.2 = 40.52.
    step.pick("cmbae", "40.1");
    EXPECT_TRUE(step.shows({{"cmbsize", "EE25"}, {"cmbAW", "81"}, {"cmbLe", "48.1"}, {"Label9", "40.52"}}));
    const Tarq& s = state();
    EXPECT_EQ((std::vector{s.Ae, s.CoreD, s.CoreCF, s.CoreE, s.CoreC}),
              (std::vector{40.1, 19.0, 12.8, 6.35, 6.35}));

    // A typed area matches no row, so size and window are emptied, but the turns still follow: 750
    // / (0.335 × 50) = 44.8.
    step.type("cmbae", "50"); // no longer that core
    EXPECT_TRUE(step.shows({{"cmbae", "50"}, {"cmbsize", ""}, {"cmbAW", ""}, {"txtNp", "44.8"}}));
}

TEST_F(Step5Test, ACoreKeepsItsOwnGradeAndMaker) {
    const Form step = open();
    step.pick("ltCz", "N87");
    step.click("Label2");
    step.next();
    form(Step6).back();
    EXPECT_EQ(chosenParts(), "PQ2016|N87|EPCOS|PQ20|||");

    step.click("Option1"); // the materials anew, and with them their makers
    ASSERT_TRUE(eventually([&] { return chosenParts().startsWith("PQ2016|PC40|TDK"); }));
    // RM8 is still in the list that was loaded for N87, so its own row must overrule the PC40 that
    // the reloaded materials have just set.
    step.pick("cmbsize", "RM8");
    EXPECT_EQ(chosenParts(), "RM8|N87|EPCOS|RM8|||");
}

TEST_F(Step5Test, TheBobbinGivesTheWindowAndGoesWithItsCore) {
    const Form step = open();
    step.click("Label2");
    step.click("Command4"); // no way of matching is chosen yet
    EXPECT_EQ(step.entries("cmbBType"), QStringList());
    EXPECT_FALSE(state().Loading);

    step.click("Option2(1)");
    EXPECT_EQ(step.entries("cmbBaw"), (QStringList{"37.5", "25.1"}));
    step.pick("cmbBc", "8");
    EXPECT_TRUE(step.shows({{"cmbBaw", "25.12"}, {"cmbAW", "25.12"}}));

    step.click("Option2(0)");
    EXPECT_EQ(step.entries("cmbBaw"), QStringList{"25.1"});
    // Picking the current core again must keep its bobbin. PQ2020 below shares the key PQ20, so
    // the bobbin has to be dropped because the core changed, not because the key did.
    step.pick("cmbsize", "PQ2016"); // not another core
    EXPECT_EQ(step.text("cmbAW"), "25.1");
    EXPECT_EQ(chosenParts(), "PQ2016|PC40|TDK|PQ2016 (PQ0010)|14|N/A|Miles-Platts");

    step.pick("cmbsize", "PQ2020"); // the search key stays the same
    EXPECT_TRUE(step.shows({{"cmbBType", ""}, {"cmbBaw", ""}, {"cmbAW", "65.8"}}));
    EXPECT_EQ(chosenParts(), "PQ2020|PC40|TDK|PQ20|||");

    step.click("Command4");
    step.type("cmbsize", "X");
    EXPECT_TRUE(step.shows({{"cmbBType", ""}, {"cmbAW", ""}}));
}

TEST_F(Step5Test, EveryTypedDimensionReachesTheNetArea) {
    const Form step = open();
    const auto isAlarming = [&] {
        return step.find("Label9")->palette().color(QPalette::WindowText) == theme::alert;
    };
    step.type("cmbae", "40.1");
    // The net area is the window less (cmbD − cmbE) × 3.2, with an empty box counting as 0: 53 −
    // 19 × 3.2 = −7.8, then 53 − 12.65 × 3.2 = 12.52. A bobbin window of 40.48 leaves exactly 0,
    // which already has to alarm. The first row fixes the type of the last column as double.
    for (const auto& [box, text, net] : {std::tuple("cmbAW", "53", 53.0),
                                         {"cmbD", "19", -7.8},
                                         {"cmbE", "6.35", 12.52},
                                         {"cmbBaw", "40.48", 0},
                                         {"cmbAW", "50", 9.52},
                                         {"cmbae", "41", 9.52}}) {
        step.type(box, text);
        EXPECT_EQ(state().AWnet, net) << box;
        EXPECT_EQ(step.text("Label9").toDouble(), net) << box;
        EXPECT_EQ(isAlarming(), net <= 0) << box;
    }

    step.type({{"txtj", "5"}, {"cmbCF", "12.8"}, {"cmbBPin", "10"}}); // neither bears on the density
    EXPECT_EQ(state().DianliuMidu, 5);
    step.click("Command4"); // empties the bobbin row
    EXPECT_EQ(step.text("cmbAW"), "50");
}

TEST_F(Step5Test, ACoreOfAnotherGradeBringsThatGradesFigures) {
    // A maker found in no material row proves that the name comes from the core's own row.
    sql("UPDATE core SET cj = 'an agent' WHERE cz = '3C90'");
    const Form step = open();
    step.type("txtDB", "0.3");
    searchFor("EE28");
    EXPECT_TRUE(step.shows({{"cmbCz", "PC40"}, {"txtDB", "0.3"}, {"txtNp", "30.4"}}));
    step.click("Option2(0)");

    step.pick("cmbCz", "3C90");
    // The new grade replaces the typed 0.3, and the turns rise by 0.3 / 0.25, from 30.4 to 36.5.
    // The size is unchanged, so the bobbin stays.
    EXPECT_TRUE(step.shows({{"txtDB", "0.250"}, {"txtNp", "36.5"}, {"Text2", "3C90"}}));
    EXPECT_EQ(chosenParts(), "EE28|3C90|an agent|~EE28|N/A|N/A|通用");

    step.press("cmbsize", Qt::Key_Up);
    EXPECT_TRUE(step.shows({{"cmbCz", "N97"}, {"txtDB", "0.320"}, {"CMBcJ", "EPCOS"}}));
}

TEST_F(Step5Test, ASearchStartsOnTheLoadedGradeAndKeepsATypedFluxDensity) {
    sql("DELETE FROM core WHERE name = 'RM10' AND cz <> '3C90'");
    const Form step = open();
    step.pick("ltCz", "N87");
    step.type("txtDB", "0.22");
    searchFor("EE28");
    EXPECT_TRUE(step.shows({{"cmbCz", "N87"}, {"CMBcJ", "EPCOS"}, {"txtDB", "0.22"}, {"txtNp", "41.5"}}));

    // Being forced onto another grade is what discards the typed 0.22; the search before it stayed
    // within N87 and kept it.
    searchFor("RM10"); // not to be had in N87
    EXPECT_TRUE(step.shows({{"cmbsize", "RM10"}, {"cmbCz", "3C90"}, {"txtDB", "0.250"}}));
}

TEST_F(Step5Test, DescribingABobbinChangesNoOtherBoxAndNoFigure) {
    const Form step = openWithEe28AndBobbin();
    const auto describe = [&](const Texts& description) {
        // The typed 5 serves as a marker: any recompute would overwrite it with a calculated
        // density. The box is emptied before it gets its text, because a half-edited description
        // must not disturb the other combos either.
        step.type("txtj", "5");
        for (const auto& [box, text] : description) {
            for (const QString& typed : {QString(), text}) {
                Texts others;
                for (const QComboBox* other : step.window()->findChildren<QComboBox*>()) {
                    if (other->objectName() != box)
                        others.emplace_back(other->objectName(), other->currentText());
                }
                step.type(box, typed);
                EXPECT_TRUE(step.shows(others)) << box;
                EXPECT_EQ(state().DianliuMidu, 5) << box;
            }
        }
    };
    describe({{"cmbBPin", "10"}, {"cmbBcz", "PM9820"}, {"cmbBcj", "Acme"}, {"cmbBType", "B-28"}});
    EXPECT_EQ(chosenParts(), "EE28|PC40|TDK|B-28|10|PM9820|Acme");
    EXPECT_EQ(state().AWnet, 16.12);

    step.type("cmbBaw", "50");
    // Picking a listed entry takes the whole bobbin row back, so the typed window of 50 and the
    // four typed descriptions give way.
    step.pick("cmbBPin", "N/A");
    EXPECT_EQ(chosenParts(), "EE28|PC40|TDK|~EE28|N/A|N/A|通用");
    EXPECT_EQ(state().AWnet, 16.12);

    step.type("cmbBPin", "10");
    searchFor("EE28");
    EXPECT_EQ(chosenParts(), "EE28|PC40|TDK|EE28|||");

    step.type("cmbBaw", "50"); // a bobbin of one's own
    describe({{"cmbBType", "B-28"}, {"cmbBcj", "Acme"}, {"cmbBPin", "12"}, {"cmbBcz", "PET"}});
    EXPECT_EQ(chosenParts(), "EE28|PC40|TDK|B-28|12|PET|Acme");
    // 50 − 40.48 = 9.52: the typed bobbin window still counts after the descriptions have been
    // filled in around it.
    EXPECT_EQ(state().AWnet, 9.52);
}

TEST_F(Step5Test, FindingTheSameCoreAgainWritesTheBobbinKey) {
    const Form step = open();
    searchFor("PQ2016");
    step.type("searchBobbin", "ETD39");
    step.click("Label2");
    EXPECT_TRUE(step.shows({{"cmbsize", "PQ2016"}, {"searchBobbin", "PQ20"}}));

    searchFor("EE28");
    step.type("searchBobbin", "ETD39");
    searchFor("EE28");
    step.click("Option2(0)");
    EXPECT_TRUE(step.shows({{"searchBobbin", "EE28"}, {"Label9", "16.12"}}));
}

TEST_F(Step5Test, AMatchWithoutRowsLeavesTheBareCore) {
    const Form step = openWithEe28AndBobbin();
    step.type("searchBobbin", "EER28");
    EXPECT_EQ(state().BobbinType, "~EE28");
    step.click("Option2(1)");
    EXPECT_EQ(step.text("Label9"), "50.82");

    step.click("Option2(0)");
    EXPECT_EQ(messages.take(), QStringList{"暂时还没有找到与磁心相匹配的骨架，请尝试手动匹配方式"});
    EXPECT_FALSE(state().Loading);
    EXPECT_TRUE(step.shows({{"cmbAW", "84.8"}, {"Label9", "44.32"}}));
    // The failed match went by the typed key EER28, but the remaining bobbin type is EE28, which
    // belongs to the core.
    EXPECT_EQ(chosenParts(), "EE28|PC40|TDK|EE28|||");
}

TEST_F(Step5Test, ACoreQueryWithoutRowsLeavesNoCoreAndNoBobbin) {
    const Form step = openWithEe28AndBobbin();
    searchFor("no such core");
    EXPECT_EQ(messages.take(), QStringList{"暂时还没有该磁心数据，请尝试使用其它系列"});
    EXPECT_TRUE(step.shows({{"cmbBType", ""}, {"Label9", "0"}}));
    EXPECT_EQ(chosenParts(), "||||||");
    EXPECT_EQ(state().AWnet, 0);
}

TEST_F(Step5Test, AStepOpenedAnewKeepsNoEarlierBobbin) {
    openWithEe28AndBobbin().close();
    messages.take();
    open().next();
    EXPECT_EQ(chosenParts(), "|PC40|TDK||||");
}

TEST_F(Step5Test, OpensTheCataloguePagesOfTheSite) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    const Form step = open();
    // The order of the rows matters: Label2 takes the first core, PQ2016, whose key PQ20 the next
    // page needs, and Option2(0) then takes a bobbin whose blank and brackets must arrive
    // percent-encoded.
    for (const auto& [control, page] : Texts{{"Label2", "/html/loo.asp?look=PQ2016"},
                                             {"Label17", "/html/bobbin.asp?look=PQ20"},
                                             {"Option2(0)", "/html/bobbin.asp?look=PQ2016%20%28PQ0010%29"},
                                             {"Command3", "/html/Baddcore.asp"},
                                             {"Label18", "/html/BaddBobbin.asp"}}) {
        step.click(control);
        EXPECT_TRUE(site.receives(page)) << page;
    }
}

} // namespace brimvex::test
