/*
 * Exercises the dialog in which an IC is chosen: how its parallel lists move together, what a
 * click or double click writes to the shared state, and when the list is filled anew. Most tests
 * open it from step 3 with a power that decides which chips are listed, then look at the state, at
 * the step behind it or at the click count in the catalogue. Mouse tests go through clickAt(),
 * which sends events to the native window as a real pointer would.
 */
#include "drawing/canvas.h"
#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QLabel>
#include <QListView>
#include <QTest>

namespace brimvex::test {
namespace {

using enum WindowId;

class IcDialogTest : public ProgramTest {
protected:
    /// Opens the dialog from step 3 of a PWM design.
    Form open(double watts) {
        // These must be set before the button is pressed, because the list is made up for the
        // power found at that moment.
        state().CtrlName = "PWM";
        state().PoutMax = watts;
        show(Step3).click("Command3");
        return form(IcDialog);
    }

    /// One click, or either half of a double click, at a point on the screen.
    static void clickAt(const Form& window, QPoint point) {
        // The events go to the window and not to a widget, so Qt itself decides what lies under
        // the point, even after the list has scrolled or the dialog has moved.
        QWindow* handle = window.window()->windowHandle();
        const QPoint spot = handle->mapFromGlobal(point);
        QTest::mousePress(handle, Qt::LeftButton, {}, spot);
        // The press may already have closed the window, and then there is nothing left to release
        // on.
        if (window.isShown()) {
            QTest::mouseMove(handle, spot + QPoint(1, 0)); // no hand is quite still
            QTest::mouseRelease(handle, Qt::LeftButton, {}, spot);
            // Qt Test moves its clock on after each release so that clicks stay single. Taking the
            // interval back lets two calls in a row count as a double click.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // Qt Test keeps clicks apart
        }
        settle();
    }

    // Column 18 holds the click count. Reading it from the catalogue shows that the click was
    // stored, not just displayed.
    QString clicksOf(const QString& model) { return program().catalogue.icsByText(model).rows.text(0, 18); }
};

} // namespace

TEST_F(IcDialogTest, AClickTakesTheWholeRowAndADoubleClickCloses) {
    const Form dialog = open(48);
    EXPECT_FALSE(state().Loading);
    EXPECT_EQ(dialog.text("Text1"), "输入型号、厂家查询");

    // Picking in the package list has to move the other lists to the same row and copy the whole
    // row into the state.
    dialog.pick("List1(21)", "DIP-8");
    EXPECT_EQ(dialog.find<QListView>("List1(2)")->currentIndex().data().toString(), "Texas Instruments");
    const Tarq& s = state();
    EXPECT_EQ((QStringList{s.IcModel, s.IcCj, s.IcChipType, s.IcPackage, s.IcUrl}.join(u'|')),
              "UC3842|Texas Instruments|电流模式PWM|DIP-8|https://www.ti.com/");
    EXPECT_EQ((std::vector{s.IcFs, s.IcDmax, s.IcVcc, s.IcFconst, s.IcRT, s.IcCT}),
              (std::vector<double>{52, 0.45, 15, 1.72, 10, 0.0033}));

    dialog.doubleClickEntry("List1(1)", "NCP1271A");
    EXPECT_FALSE(dialog.exists());
    // The two presses of a double click count as one.
    EXPECT_EQ(clicksOf("NCP1271A"), "1");
    EXPECT_TRUE(form(Step3).shows({{"lb_IcModel", "NCP1271A"}, {"LicCj", "onsemi"}, {"txtDmax", "0.45"}}));
}

TEST_F(IcDialogTest, TheRowPressedIsTheRowChosenEvenIfItIsCutOff) {
    // Different font sizes give different row heights, so the lowest row is cut off at different
    // places.
    for (const int pixelSize : {11, 13, 17}) {
        const Form dialog = open(24);
        auto* list = dialog.find<QListView>("List1(1)");
        for (QListView* each : dialog.window()->findChildren<QListView*>())
            each->setFont(typeface(pixelSize));
        settle();
        const QPoint lowest(20, list->viewport()->height() - 1);
        const QString pressed = list->indexAt(lowest).data().toString();
        // Worked out before the first click, because selecting a cut-off row may scroll the list.
        // The second click at the same spot must still mean the row first pressed.
        const QPoint onScreen = list->viewport()->mapToGlobal(lowest);
        clickAt(dialog, onScreen);
        clickAt(dialog, onScreen);
        EXPECT_EQ(state().IcModel, pressed);
        ASSERT_FALSE(dialog.exists());
    }
}

TEST_F(IcDialogTest, TheKeysKeepTheChosenRowInViewInEveryList) {
    const Form dialog = open(24);
    dialog.press("List1(1)", Qt::Key_End);
    EXPECT_EQ(state().IcModel, "TOP249Y");
    const auto* packages = dialog.find<QListView>("List1(21)");
    // The focus is in another list, so this one has to scroll along. Testing the centre allows a
    // row that is slightly cut at its edge.
    EXPECT_TRUE(
        packages->viewport()->rect().contains(packages->visualRect(packages->currentIndex()).center()));
}

TEST_F(IcDialogTest, ADoubleClickOnItsButtonChoosesNothingAndLeavesTheStepInSight) {
    state().IcModel = "NCP1271A";
    const Form dialog = open(24);
    const Form step = form(Step3);
    // The dialog must leave the step's top left corner uncovered.
    EXPECT_FALSE(dialog.window()->frameGeometry().contains(step.window()->geometry().topLeft()));
    dialog.close();

    const QPoint onButton = step.find("Command3")->mapToGlobal(QPoint(8, 8));
    clickAt(step, onButton);
    const Form opened = form(IcDialog);
    const QPoint onRow = opened.find("List1(1)")->mapToGlobal(QPoint(20, 30));
    // Shifts the dialog until the row lies under the pointer. With the dialog at (100, 100), the
    // row at (120, 130) and the button at (400, 300), it moves to (380, 270).
    opened.window()->move(opened.window()->pos() + onButton - onRow); // as on a screen without room
    settle();
    // This is the second half of the double click on the button. It now hits a row, but must
    // neither choose it nor close the dialog.
    clickAt(opened, onButton);
    EXPECT_EQ(state().IcModel, "NCP1271A");
    EXPECT_TRUE(opened.isShown());
}

TEST_F(IcDialogTest, KeepsItsListUntilItIsSearchedOrOpenedAnew) {
    const Form dialog = open(200);
    const Form step4 = show(Step4);
    state().IdsPeak = 0.15;
    state().Loading = true;
    // Showing the dialog while it is still open keeps the list made for 200 W, although the peak
    // current has changed; it also clears the loading flag.
    show(IcDialog);
    EXPECT_EQ(dialog.entries("List1(1)"), (QStringList{"TOP248Y", "TOP249Y"}));
    EXPECT_FALSE(state().Loading);

    dialog.click("Text1");
    EXPECT_EQ(dialog.text("Text1"), "");
    dialog.type("Text1", "nxp");
    dialog.press("Text1", Qt::Key_Return);
    EXPECT_EQ(dialog.entries("List1(1)"), QStringList{"TEA1733T"});

    dialog.close();
    state().IdsPeak = 0.15;
    // After a real close the list is built afresh, this time from step 4 and its peak current.
    step4.click("Command3");
    EXPECT_EQ(form(IcDialog).entries("List1(1)"), (QStringList{"VIPER16LN", "TOP242P"}));
}

TEST_F(IcDialogTest, LeadsToThePagesOfTheSite) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    // Set before opening, since 1000 W matches no chip and the question comes up while the dialog
    // opens.
    messages.answer = QMessageBox::Yes;
    const Form dialog = open(1000);
    EXPECT_EQ(messages.take(),
              QStringList{"暂时没有合适的芯片数据，请尝试使用其它系列芯片,或者自行添加芯片参数！"});
    EXPECT_TRUE(form(Browser).isShown());
    EXPECT_TRUE(site.receives("/html/admin/addic.asp"));

    // The blanks must not reach the address or keep the click from being counted.
    state().IcModel = " UC3842 ";
    dialog.click("Command3");
    EXPECT_TRUE(site.receives("/html/PDF/ic/icfig.asp?ictype=UC3842"));
    EXPECT_EQ(clicksOf("UC3842"), "1");
    dialog.click("Command4");
    EXPECT_FALSE(dialog.find("Fr1")->isVisible());
}

TEST_F(IcDialogTest, AnUnreadableCatalogueIsSaidOnceAndNotTakenForAnEmptyOne) {
    sql("DROP TABLE iclist");
    EXPECT_TRUE(open(24).isShown());
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("无法读取元件数据库"));
    // The flag has to be cleared on failure too, as the busy notice stays for as long as it is
    // set.
    EXPECT_FALSE(state().Loading);
}

TEST_F(IcDialogTest, OddCatalogueRowsLeaveTheStepUsable) {
    const QString model = "<b>X</b>" + QString(5000, u'x');
    // Package and duty cycle are left out of the row, which leads to the "N/A" and the 0 expected
    // below.
    sql("INSERT INTO iclist (model, cj, type, icpower230, url) VALUES ('" + model +
        "', 'NXP', 'PWM', 900, '<i>u</i>')");
    open(900).doubleClickEntry("List1(1)", model);

    const Form step = form(Step3);
    EXPECT_EQ(state().IcPackage, "N/A");
    EXPECT_TRUE(step.shows({{"lb_IcModel", model}, {"txtDmax", "0"}}));
    // As plain text, the markup in the model's name is shown literally instead of being rendered.
    EXPECT_EQ(step.find<QLabel>("lb_IcModel")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(step.find("lb_IcModel")->toolTip().contains("<i>"));
    // A name of 5000 characters must not stretch the window.
    EXPECT_LT(step.window()->width(), 1000);
}

} // namespace brimvex::test
