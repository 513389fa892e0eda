/*
 * Tests the windows around the wizard: the busy notice, the closing page, the browser and the
 * about box. Requests are caught by a local site whose address is put into the settings, so a test
 * can check the exact path asked for. The registry and the system tool are likewise supplied by
 * the test, which lets both success and failure be tried.
 */
#include "core/files.h"
#include "services/about_box.h"
#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace brimvex::test {
namespace {

using enum WindowId;
using Services = ProgramTest;

void clickMenuItem(const Form& page, const QString& name) {
    // Menu entries are actions and not widgets, so the click is aimed at the middle of the entry's
    // rectangle within the bar.
    auto* menu = page.find<QMenuBar>({});
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(page.find<QAction>(name)).center());
    settle();
}

} // namespace

TEST_F(Services, TheBusyNoticeStaysUntilATickFindsTheFlagCleared) {
    // With the loading flag clear, the notice does not even stay open.
    EXPECT_FALSE(show(BusyNotice).exists());

    // Kept to show that the notice leaves the design alone and opens no step by itself.
    state().MosVds = 428;
    state().Loading = true;
    const Form notice = show(BusyNotice);
    EXPECT_TRUE(notice.window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(form(Step3).exists());
    EXPECT_EQ(state().MosVds, 428);

    auto* timer = notice.find<QTimer>("T1");
    EXPECT_EQ(timer->interval(), 10'000);
    int ticks = 0;
    // Qt calls slots in the order they were connected, so once this one has counted a tick, the
    // notice's own has already handled it.
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    // Replaces the ten seconds with a millisecond, so that the test need not wait.
    timer->start(1);
    ASSERT_TRUE(eventually([&] { return ticks > 0; }));
    EXPECT_TRUE(notice.isShown());
    state().Loading = false;
    EXPECT_TRUE(eventually([&] { return !notice.exists(); }));
}

TEST_F(Services, TheClosingPageLeadsBackOnwardAndOut) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    settings.LatestRev = 46;
    const Form page = show(ClosingPage);
    EXPECT_TRUE(site.receives("/html/softtongji.asp?type=zvktip"));
    EXPECT_EQ(page.text("updata"), "当前可更新为Beta46");
    clickMenuItem(page, "updata");
    EXPECT_TRUE(site.receives("/html/softtongji.asp?type=zvkdown"));

    clickMenuItem(page, "CLOSEED");
    // The question was asked but not answered with Yes, so both windows are still there.
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_EQ(shownWindows(), (QStringList{"Frm9", "tips"}));
    clickMenuItem(page, "goback");
    EXPECT_EQ(shownWindows(), (QStringList{"Frm9", "frm7"}));
}

TEST_F(Services, TheBrowserOpensTheHomePageAndATypedAddress) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    const Form browser = show(Browser);
    EXPECT_EQ(browser.text("cmbWeb"), "http://" + site.address());
    browser.click("Command1");
    EXPECT_TRUE(site.receives("/"));
    browser.type("cmbWeb", site.address() + "/typed");
    browser.press("cmbWeb", Qt::Key_Return);
    EXPECT_TRUE(site.receives("/typed"));
}

TEST_F(Services, TheAboutBoxNamesTheVersionAndClosesOnEnterOrEscape) {
    const Form step = show(Step1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        step.click("Command2");
        const Form about = form(About);
        EXPECT_EQ(about.window()->windowTitle(), "About Brimvex Beta1.0");
        EXPECT_EQ(about.text("lblVersion"), "Version 1.0.45");
        // The key goes to whatever has the focus on opening, so both keys must work without a
        // click first.
        about.press(about.focused(), key);
        EXPECT_FALSE(about.exists());
    }
}

TEST_F(Services, SystemInfoStartsWhatTheRegistryNamesOrSaysThatItCannot) {
    const QString tool = home.filePath("MSINFO32.EXE");
    // The tool is a shell script that only creates a file named after itself with ".ran" added,
    // which proves that it was started.
    ASSERT_TRUE(replaceFiles(home.path(), {{"MSINFO32.EXE", "#!/bin/sh\n: > \"$0.ran\"\n"}}));
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);

    using Registry = QMap<QString, QString>;
    const QString byPath = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO|PATH)";
    const QString byFolder = R"(SOFTWARE\Microsoft\Shared Tools Location|MSINFO)";
    // PATH names the program itself, while MSINFO names a folder in which MSINFO32.EXE is looked
    // for. In the last case PATH leads nowhere, and the valid folder beside it does not help.
    const std::vector<std::pair<Registry, bool>> cases{
        {{}, false},
        {{{byPath, tool}}, true},
        {{{byFolder, home.path()}}, true},
        {{{byFolder, home.filePath("elsewhere")}}, false},
        {{{byPath, home.filePath("gone")}, {byFolder, home.path()}}, false},
    };
    for (const auto& [registry, starts] : cases) {
        // The box receives its registry lookup as a function; an entry missing from the map is
        // reported as no value.
        frmAbout about(program(),
                       [&registry = registry](const QString&, const QString& key, const QString& name) {
                           const QString entry = key + u'|' + name;
                           return registry.contains(entry) ? std::optional(registry[entry]) : std::nullopt;
                       });
        about.show();
        Form(&about).click("cmdSysInfo");
        EXPECT_EQ(messages.take().join(u'|'), starts ? "" : "System Information Is Unavailable At This Time");
        // The program starts on its own time, so the mark is awaited. Removing it succeeds only
        // once it exists, and clears it for the next case.
        EXPECT_TRUE(!starts || eventually([&] { return QFile::remove(tool + ".ran"); }));
    }
}

} // namespace brimvex::test
