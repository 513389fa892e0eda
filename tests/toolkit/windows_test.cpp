/*
 * Checks how the program's windows lead to one another, what they request from the web site and
 * how they fit the screen. Windows are shown by id and worked through their forms, and the message
 * boxes that appear on the way are answered by the fixture and taken by the test. A table holds,
 * for each step, its usage page and the window that follows when closing is answered with No.
 * Where a site matters, a loopback site takes its place, and its address must be in the settings
 * or state before the first window is shown.
 */
#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace brimvex::test {
namespace {

using enum WindowId;
using Windows = ProgramTest;

const QStringList exitQuestion{"确定要关闭关退出软件吗？"};

// What is expected of one step: the type in the query of its usage page, and the object name of
// the window that is left after closing it and answering No.
struct Frame {
    WindowId id;
    QString usagePageType;
    QString afterNo;
};
// Closing leads to the step before. Step 1 has none and leads on to frm2, and the PSR designer
// leads to frm1.
const std::vector<Frame> frames{
    {Step1, "zvkstart", "frm2"},  {Step2, "zvkfrm2", "frm1"},      {Step3, "zvkfrm3", "frm2"},
    {Step4, "zvkfrm4", "frm3"},   {Step5, "zvkfrm5", "frm4"},      {Step6, "zvkfrm6", "frm5"},
    {Step7, "zvkfrm7", "frm6"},   {Step8, "zvkfrm8", "frm7"},      {Step9, "zvkfrm9", "Frm8"},
    {Step10, "zvkfrm10", "Frm9"}, {PsrDesigner, "zvkpsr", "frm1"},
};

} // namespace

// Step 3's activation replaces a typed duty by the IC's, so its box shows whether one has run.
TEST_F(Windows, OnlyComingBackFromAnotherWorkingWindowActivates) {
    const LoopbackSite icMaker;
    state().IcUrl = icMaker.address();
    state().IcModel = "UC3842";
    state().CtrlName = "PWM";
    const Form step = show(Step3);
    step.click("Command3");
    const Form dialog = form(IcDialog);
    step.comeTo();
    // Typed after the return from the dialog, which is itself an activation and would have
    // replaced it.
    step.type("txtDmax", "2");

    // A window that is not one of the program's. Coming back from it must not count, nor from a
    // message box or from the start of the web engine.
    QWidget dataSheet;
    dataSheet.show();
    Form(&dataSheet).comeTo();
    step.comeTo();
    step.next(); // a message box
    EXPECT_EQ(messages.take().size(), 1);
    step.comeTo();
    step.click("lb_IcModel"); // the web engine starts
    EXPECT_TRUE(icMaker.receives("/?find=UC3842"));
    step.comeTo();
    EXPECT_EQ(step.text("txtDmax"), "2");

    dialog.comeTo();
    // The foreign window comes between the dialog and the step, yet the way still counts as coming
    // from the dialog, and the typed 2 gives way to 0.
    Form(&dataSheet).comeTo();
    step.comeTo();
    EXPECT_EQ(step.text("txtDmax"), "0");
}

TEST_F(Windows, ClosingAndAnsweringNoDestroysTheStepAndShowsItsNeighbour) {
    state().IcFs = 65;
    for (const Frame& frame : frames) {
        // Clears the screen of the round before, so that the windows listed at the end are those
        // that closing has brought up.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        state().CtrlType = Scheme::PWM;
        const Form step = show(frame.id);
        step.close();
        EXPECT_EQ(messages.take(), exitQuestion);
        EXPECT_FALSE(step.exists());
        EXPECT_EQ(shownWindows(), QStringList{frame.afterNo});
    }
}

TEST_F(Windows, TheProgramEndsThroughTheExitWindow) {
    settings.TipsText = "提示";
    const QSignalSpy finished(&program().windows, &Navigator::finished);
    show(Step2).back();
    messages.answer = QMessageBox::Yes;
    form(Step1).close();
    EXPECT_EQ(messages.take(), exitQuestion);
    EXPECT_EQ(messages.lastTitle, "提示");
    EXPECT_EQ(shownWindows(), QStringList{"frmExit"});
    EXPECT_EQ(form(Exit).window()->windowTitle(), "提示");
    // Yes only brings up the exit window. The program is finished once that one is closed too.
    EXPECT_EQ(finished.count(), 0);

    form(Exit).close();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(Windows, EveryStepRequestsItsUsagePage) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    // The name goes out as GBK bytes in percent form, D5 C5 for the Chinese character. The
    // ampersand becomes %26, as it would otherwise end the parameter.
    settings.UserID = "张&3";
    state().IcFs = 65;
    for (const Frame& frame : frames) {
        show(frame.id);
        EXPECT_TRUE(site.receives("/html/admin/loginok.asp?type=" + frame.usagePageType +
                                  "&zhangtai=1&ip=%D5%C5%263"))
            << frame.usagePageType;
    }
    show(Exit);
    EXPECT_TRUE(site.receives("/html/admin/exitok.asp?zhangtai=0&ip=%D5%C5%263"));
}

TEST_F(Windows, APageGetsThreeBoxesUntilTheUserActsInItAndNoneWhileHidden) {
    LoopbackSite site;
    // The first load pesters and moves on to ?reloaded, which pesters again and moves on to ?end.
    // That is over twenty boxes on two pages, of which only the first three, a, c and a, may
    // appear, so a reload must not renew the allowance.
    site.page = "<script>function pester(end) {"
                "  for (let i = 0; i < 5; ++i) { alert('a'); confirm('c') }"
                "  if (end) prompt('p'); location.search = end || 'reloaded' }"
                "if (location.search.includes('zvk')) pester();"
                "if (location.search == '?reloaded') pester('end')</script>";
    settings.SiteBase = site.address();
    const Form step = show(Step2);
    const auto reaches = [&](const QString& end) {
        // The request alone is not enough, as it is noted before the new page has run. The page
        // must also have its function and stand at the new address.
        return site.receives("/html/admin/loginok.asp?" + end) &&
               eventually([&] { return step.inPage("globalThis.pester && location.search") == "?" + end; });
    };
    const auto pesters = [&](const QString& end) {
        // Started from a timer, so that the script can answer before the boxes hold the page up.
        step.inPage("setTimeout(pester, 0, '" + end + "')");
        return reaches(end);
    };
    ASSERT_TRUE(reaches("end"));
    EXPECT_EQ(messages.take(), (QStringList{"a", "c", "a"}));

    step.type("txtCdc", "47"); // beside the panel
    // Keys typed into a control beside the panel do not count as acting in the page, so the
    // allowance stays used up.
    ASSERT_TRUE(pesters("typed"));
    EXPECT_EQ(messages.take(), QStringList());

    // The web view takes its input through its focus proxy. This click grants three new boxes; the
    // hidden round shows none and uses none up, so all three are left for the visible one.
    QTest::mouseClick(step.find<QWebEngineView>({})->focusProxy(), Qt::LeftButton);
    step.window()->hide();
    ASSERT_TRUE(pesters("hidden"));
    EXPECT_EQ(messages.take(), QStringList());
    step.window()->show();
    ASSERT_TRUE(pesters("shown"));
    EXPECT_EQ(messages.take().size(), 3);
}

TEST_F(Windows, WithoutASiteTheWebEngineIsNotStarted) {
    for (const WindowId id : {Step1, Step5, Step8, ClosingPage, Browser, Exit})
        EXPECT_FALSE(show(id).window()->findChild<QWebEngineView*>());
}

TEST_F(Windows, WithoutASiteAButtonForOneOfItsPagesSaysSo) {
    state().CtrlName = "PWM";
    for (const auto& [id, button] :
         {std::pair(Step5, "Command3"), {IcDialog, "Command3"}, {Browser, "Command1"}}) {
        const Form window = show(id);
        // Asked before the click as well, so that the notice is known to come from the button.
        EXPECT_FALSE(window.says("未设置网站，无法显示此页面。"));
        window.click(button);
        EXPECT_TRUE(window.says("未设置网站，无法显示此页面。"));
    }
}

TEST_F(Windows, FitALaptopScreenWithNoCaptionCutOff) {
    state() = {.CtrlName = "PWM", .IcFs = 65};
    // Goes through the ids by number up to Exit, so a window whose id comes after it would not be
    // covered.
    for (int id = 0; id <= static_cast<int>(Exit); ++id) {
        state().OutQ = 6;
        state().Loading = true;
        const QWidget* window = show(static_cast<WindowId>(id)).window();
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isMaximized() || window->screen()->geometry().contains(window->frameGeometry()));
        if (const auto* scroller = window->findChild<QScrollArea*>()) {
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // A label that wraps has no width of its own to demand. For the others this is the
            // width of the widest line.
            const int needed = label->wordWrap() ? 0 : label->fontMetrics().size(0, label->text()).width();
            EXPECT_TRUE(!label->isVisible() || label->width() >= needed) << label->text();
        }
    }
}

TEST_F(Windows, TabFollowsTheForm) {
    state().OutQ = 2;
    const Form step = show(Step6);
    step.find("txtVcc")->setFocus();
    QStringList visited;
    for (int i = 0; i < 10; ++i) {
        // The key goes to whichever control has the focus, and press throws if that one is hidden
        // or disabled.
        step.press(step.focused(), Qt::Key_Tab);
        visited << step.focused();
    }
    // With two outputs the rows (0) and (1) are visited. The second has no stop at its txtNs, and
    // the way goes on to Check1.
    EXPECT_EQ(visited.join(u' '),
              "txtVFC txtVo(0) txtVF(0) txtNs(0) txtVo(1) txtVF(1) Check1 txtNp txtAL txtN");
}

} // namespace brimvex::test
