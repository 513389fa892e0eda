/*
 * Checks the panel of step 7, which shows the design report as a web page and prints it to a PDF.
 * Most tests show a report from the program's state, wait for its pictures, print with Command3
 * and read the paper's text. For the hard cases a loopback site stands behind the report's links,
 * and its page runs a script that stalls, loops or navigates. Beacons from that script tell the
 * test how far the page has got, so that the next step falls at the intended moment. Each failed
 * print is then followed by one that has to succeed.
 */
#include "core/files.h"
#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QToolTip>
#include <QWebEngineView>

#include <csignal>

namespace brimvex::test {
namespace {

class ReportView : public ProgramTest {
protected:
    Form showReport(int outputs, double inductance) {
        // The state has to be set before the window is shown, since the report is made from it.
        // Called again, it renews the report in the window that is already open.
        state().OutQ = outputs;
        state().PriLm = inductance;
        return show(WindowId::Step7);
    }

    /// Waits until the pictures that take up room in the page have these heights.
    static bool showsPictures(const Form& step, const QString& heights) {
        return eventually([&] {
            return step.inPage(
                       "[...document.images].filter(i => i.offsetHeight).map(i => i.naturalHeight).join()") ==
                   heights;
        });
    }

    /// Follows a link of the report to the site, whose page runs the script.
    Form showSitePage(LoopbackSite& site, const QByteArray& script) {
        // Takes effect only if the program has not started yet, so no window may be shown before
        // this.
        settings.SiteBase = site.address();
        const Form step = showReport(1, 600);
        // Both waits come before the site's page is replaced. The usage page has then been served
        // with the old content, and only the page behind the link runs the script.
        EXPECT_TRUE(site.receives("/html/admin/loginok.asp?type=zvkfrm7&zhangtai=1&ip="));
        EXPECT_TRUE(showsPictures(step, "116,241"));
        // The script runs from a timer after the load, and /ran tells that it has come to its end.
        // A script that never ends has to send that beacon itself beforehand.
        site.page = "<script>onload = () => setTimeout(() => { " + script +
                    "; navigator.sendBeacon('/ran') })</script>";
        step.inPage("document.querySelector('a[href*=mosfet]').click()");
        return step;
    }

    /// Returns in the midst of the print, which the page draws out.
    Form beginSlowPrint(LoopbackSite& site) {
        // The beacon leaves first, then the handler keeps the page busy for half a second. A test
        // that has seen /printing thus has that long to act while the print is under way.
        const Form step = showSitePage(site, "onbeforeprint = () => { navigator.sendBeacon('/printing');"
                                             "  for (const end = Date.now() + 500; Date.now() < end;); }");
        EXPECT_TRUE(site.receives("/ran"));
        step.click("Command3");
        EXPECT_TRUE(site.receives("/printing"));
        return step;
    }

    static bool failsToPrint(const Form& step) {
        step.click("Command3");
        // The failure is told in a tool tip. The long wait leaves room for the panel's own time
        // limit to run out.
        return eventually([] { return QToolTip::text() == "未能打印"; });
    }
};

} // namespace

TEST_F(ReportView, ShowsTheNewPicturesAndNoBrokenOnes) {
    const Form step = showReport(1, 600);
    EXPECT_TRUE(showsPictures(step, "116,241"));
    EXPECT_TRUE(step.inPage("document.body.innerText").toString().contains("电源设计书"));
    showReport(6, 600);
    // The first picture grows from 116 to 356 with six outputs. Seen through the form of the first
    // call, this also shows that the same window was renewed.
    EXPECT_TRUE(showsPictures(step, "356,241"));
}

TEST_F(ReportView, KeepsEachRowsNameOnOneLineInANarrowPanel) {
    state().IcCj = state().CoreCj = "A maker with a name that takes all the room there is";
    const Form step = showReport(1, 600);
    ASSERT_TRUE(showsPictures(step, "116,241"));
    // A range has a rectangle for every line its text takes up, so a name broken in two would give
    // 2.
    EXPECT_EQ(step.inPage(
                  "const name = document.createRange();"
                  "name.selectNodeContents(document.querySelector('a[href*=mosfet]').closest('tr').cells[0]);"
                  "name.getClientRects().length"),
              1);
}

TEST_F(ReportView, WithoutASiteItsLinksLeadNowhere) {
    state().CoreSize = "EE25";
    const Form step = showReport(1, 600);
    ASSERT_TRUE(showsPictures(step, "116,241"));
    bool requested = false;
    // Declared after the flag and so destroyed before it, which ends the connection while the flag
    // still exists.
    const QObject watcher;
    QObject::connect(step.find<QWebEngineView>({})->page(), &QWebEnginePage::navigationRequested, &watcher,
                     [&] { requested = true; });
    step.inPage("document.querySelector('a[href*=EE25]').click()");
    ASSERT_TRUE(eventually([&] { return requested; }));
    // The paper still holds the report, so the click has not led the panel away from it.
    EXPECT_TRUE(printedBy(step, "Command3").contains("600 uH"));
}

TEST_F(ReportView, PrintsTheLatestReportOnOneSheetHoweverLargeTheSitesPictures) {
    LoopbackSite site;
    QImage large(900, 500, QImage::Format_RGB32);
    large.fill(Qt::gray);
    // Writes straight into the bytes that the site serves for its pictures.
    QBuffer png(&site.picture);
    large.save(&png, "PNG");
    settings.SiteBase = site.address();

    const Form step = showReport(6, 600);
    // The two pictures of 500 come from the site, the other two belong to the report.
    EXPECT_TRUE(showsPictures(step, "500,500,356,241"));
    // Printed without waiting for the new page to appear, so the paper must not show the 600 uH of
    // the old one.
    showReport(6, 777);
    const QString paper = printedBy(step, "Command3");
    EXPECT_TRUE(paper.contains("777 uH")) << paper;
    EXPECT_EQ(paper.count(u'\f'), 1);
}

TEST_F(ReportView, ASilentSiteHoldsUpNeitherThePanelNorThePrinter) {
    // A silent site accepts the connection but never answers, so requests hang instead of failing
    // at once.
    const LoopbackSite site(LoopbackSite::Manner::Silent);
    settings.SiteBase = site.address();
    const Form step = showReport(1, 600);
    EXPECT_TRUE(showsPictures(step, "116,241"));
    const QString paper = printedBy(step, "Command3");
    EXPECT_TRUE(paper.contains("600 uH") && !paper.contains("image")) << paper;
}

TEST_F(ReportView, ANewReportWaitsForThePrintBeforeItAndGetsItsOwn) {
    LoopbackSite site;
    const Form step = beginSlowPrint(site);
    showReport(1, 777).click("Command3");
    // Both prints go to the same file, so the paper is read again until it holds the new report.
    EXPECT_TRUE(eventually([&] { return paper().contains("777 uH"); }));
}

TEST_F(ReportView, APrintThatHasBegunOutlastsItsWindow) {
    LoopbackSite site;
    const Form step = beginSlowPrint(site);
    step.close();
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_FALSE(step.exists());
    // Looked up without a wait: the file has to be there by the time close returns.
    EXPECT_TRUE(QFile::exists(reportFile("design.pdf")));
}

TEST_F(ReportView, PrintShowsTheReportAgainAfterItsProcessWasKilled) {
    const Form step = showReport(1, 600);
    // In the first round the print follows the news of the lost process. In the second it follows
    // the kill at once, when the panel may still take the process for alive.
    for (const bool noticed : {true, false}) {
        ASSERT_TRUE(showsPictures(step, "116,241"));
        const QWebEnginePage* page = step.find<QWebEngineView>({})->page();
        const QSignalSpy lost(page, &QWebEnginePage::renderProcessTerminated);
        ::kill(static_cast<pid_t>(page->renderProcessPid()), SIGKILL);
        ASSERT_TRUE(!noticed || eventually([&] { return !lost.isEmpty(); }));
        EXPECT_TRUE(printedBy(step, "Command3").contains("600 uH"));
        step.click("img");
    }
}

TEST_F(ReportView, APageThatNeverAnswersFailsOnePrintOnly) {
    LoopbackSite site;
    // The page hangs before any print is asked for, so the first print gets no answer from it. The
    // second finds the report back in the panel.
    const Form step = showSitePage(site, "navigator.sendBeacon('/ran'); for (;;);");
    ASSERT_TRUE(site.receives("/ran"));
    EXPECT_TRUE(failsToPrint(step));
    EXPECT_TRUE(printedBy(step, "Command3").contains("600 uH"));
}

TEST_F(ReportView, APrintThatNeverEndsFailsAlone) {
    LoopbackSite site;
    // Here the script only sets the handler and ends, so the page is alive until the print itself
    // starts the loop.
    const Form step = showSitePage(site, "onbeforeprint = () => { for (;;); }");
    ASSERT_TRUE(site.receives("/ran"));
    EXPECT_TRUE(failsToPrint(step));
    EXPECT_TRUE(printedBy(step, "Command3").contains("600 uH"));
}

TEST_F(ReportView, ClosingDropsAPrintThatHasNotBegun) {
    LoopbackSite site;
    const Form step = showSitePage(site, "navigator.sendBeacon('/ran'); for (;;);");
    ASSERT_TRUE(site.receives("/ran"));
    // The looping page keeps this print from beginning. Closing must not wait for it, and the
    // failure is still told once the window is gone.
    step.click("Command3");
    step.close();
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_FALSE(step.exists());
    EXPECT_TRUE(eventually([] { return QToolTip::text() == "未能打印"; }));
}

TEST_F(ReportView, APageThatMovesOnDuringAPrintFailsThatPrintAlone) {
    LoopbackSite site;
    // pushState changes the address without loading anything, so the page is the same but no
    // longer at the address where the print began.
    const Form step = showSitePage(site, "onbeforeprint = () => history.pushState(0, '', '/elsewhere')");
    ASSERT_TRUE(site.receives("/ran"));
    EXPECT_TRUE(failsToPrint(step));
    EXPECT_TRUE(printedBy(step, "Command3").contains("600 uH"));
}

TEST_F(ReportView, AReportThatCannotBeWrittenIsNeitherShownNorPrinted) {
    const Form step = showReport(1, 600);
    ASSERT_TRUE(showsPictures(step, "116,241"));
    const QString page = reportFile("design.html");
    // A folder in the file's place makes writing fail whatever the user's rights are.
    ASSERT_TRUE(QFile::remove(page) && QDir().mkdir(page));

    showReport(1, 777);
    EXPECT_FALSE(step.find<QWebEngineView>({})->isVisible());
    EXPECT_TRUE(step.says("无法写入设计报告：\n" + page));

    // Had the first click started printing the old page, that is what the paper would hold.
    EXPECT_TRUE(failsToPrint(step));
    // Waits for an answer from the page, so that work asked of it earlier has had its turn before
    // the PDF is looked for.
    step.inPage("1");
    ASSERT_TRUE(QDir().rmdir(page));
    EXPECT_FALSE(QFile::exists(reportFile("design.pdf")));
    step.click("img");
    // The 777 uH come without another showReport, so the report that could not be written has been
    // made up for.
    EXPECT_TRUE(printedBy(step, "Command3").contains("777 uH"));
}

} // namespace brimvex::test
