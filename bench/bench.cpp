/*
 * Drives the program's real windows with synthetic clicks and keystrokes and prints how long each
 * reaction takes. The main function builds a Bench, which goes through the wizard, then the
 * one-page designer, then a greatly enlarged catalogue. The order matters: each stage starts from
 * the windows on screen and the shared design state that the one before it left behind. Times are
 * taken by millisecondsOf and summarised by print as a median and a worst case. All files lie in a
 * temporary folder.
 */
#include "app/application.h"
#include "core/files.h"
#include "core/starter_catalogue.h"
#include "toolkit/lists.h"
#include "toolkit/theme.h"
#include "toolkit/web_panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

// Times what a user waits for: from a key or click until the program has handled it and repainted.
namespace {

using namespace brimvex;
using enum WindowId;

// Runs a nested event loop, so that timers and follow-up work of the last action can finish here
// and not inside the next measurement.
void idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double millisecondsOf(const Handler& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::sendPostedEvents(); // lays out and paints
    // Keeps the fraction: 2,500,000 ns become 2.5 ms.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy. The list must not be empty. For an even count the upper of the two middle
// values is shown: index 20 of 40.
void print(const QString& what, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    std::printf("%s: %.1f ms, at worst %.1f ms\n", qPrintable(what), milliseconds[milliseconds.size() / 2],
                milliseconds.back());
}

/// Of a process and all that it has started, such as the web engine's helpers.
double residentMiB(qint64 process) {
    const QString folder = "/proc/" + QString::number(process);
    // The second field of statm is the resident size in pages, taken as 4 KiB each: 25,600 pages
    // give 100 MiB.
    double total = readFile(folder + "/statm").split(' ').value(1).toDouble() * 4 / 1024;
    // Linux lists children under the thread that started them, so each thread's list has to be
    // read to reach the whole tree.
    for (const QString& thread : QDir(folder + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray& child : readFile(folder + "/task/" + thread + "/children").split(' '))
            total += child.trimmed().isEmpty() ? 0 : residentMiB(child.toLongLong());
    }
    return total;
}

class Bench {
public:
    void run() {
        application.Main();
        walkTheWizard();
        useTheDesigner();
        queryALargeCatalogue();
    }

private:
    // The window and a child of this type and name must exist, since callers use the pointer at
    // once.
    template <typename Control = QWidget>
    Control* control(WindowId id, const QString& name) const {
        return windows.find(id)->findChild<Control*>(name);
    }

    void set(WindowId id, const QString& box, const QString& text) const {
        control<TextBox>(id, box)->write(text);
    }

    /// Up to the moment when the window `shown` is on screen.
    double click(WindowId id, const QString& button, WindowId shown) const {
        const double milliseconds = millisecondsOf([&] {
            QTest::mouseClick(control(id, button), Qt::LeftButton, {}, {8, 8});
            // The click must have created the target window by now. When the target is the window
            // that holds the button, it is already exposed and the loop ends at once, so the time
            // is that of the handling and repainting alone.
            while (!windows.find(shown)->windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        idle(300);
        return milliseconds;
    }

    /// Types a digit and takes it back, over and over.
    void typeIn(WindowId id, const QString& name, int keystrokes = 40) const {
        auto* box = control<TextBox>(id, name);
        box->setFocus();
        box->end(false);
        std::vector<double> times;
        // An even number of keystrokes leaves the text as it was: 12 becomes 121, then 12 again.
        for (int i = 0; i < keystrokes; ++i) {
            times.push_back(
                millisecondsOf([&] { QTest::keyClick(box, i % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace); }));
            idle(80);
        }
        print("keystroke in " + windows.find(id)->objectName() + " " + name, times);
    }

    void walkTheWizard() {
        // Values that the IC dialog would store; the walk never opens it.
        state.IcDmax = 0.45;
        state.IcFs = 65;
        state.IcVcc = 15;
        set(Step1, "txtOutQ", "6");
        for (int k = 0; k < maxOutputs; ++k) {
            set(Step1, indexed("txtVo", k), "12");
            set(Step1, indexed("txtIo", k), "1");
        }
        // Made here because the first catalogue query would otherwise create the missing file and
        // carry its cost.
        print("making the embedded catalogue, once per user",
              {millisecondsOf([this] { createStarterCatalogue(settings.catalogue.file); })});
        idle(500);

        const std::vector<std::pair<WindowId, QString>> steps{
            {Step1, "txtVo(0)"},  {Step2, "txtCdc"},   {Step3, "txtDmax"},     {Step4, "txtFs"},
            {Step5, "txtICImax"}, {Step6, "txtVo(0)"}, {Step7, "txtJ_Sec(0)"}, {Step8, "txtVd_Ns(0)"},
            {Step9, "txtCo(0)"},  {Step10, "txtLk"}};
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto& [id, box] = steps[i];
            if (i > 0) {
                const WindowId previous = steps[i - 1].first;
                // Command1 is Next on the first step but Back on the later ones, where Next is
                // Command2.
                const QString next = previous == Step1 ? "Command1" : "Command2";
                // The engine's one-off start is printed alone and undone with Back, which keeps it
                // out of the three samples below.
                if (id == Step7) {
                    print("Next to frm7 with the web engine's first start", {click(previous, next, id)});
                    idle(1000);
                    click(id, "Command1", previous);
                }
                // A braced list is evaluated from left to right, so the clicks end on the new
                // window, where the typing follows.
                const std::vector times{click(previous, next, id), click(id, "Command1", previous),
                                        click(previous, next, id)};
                print("Next to and Back from " + windows.find(id)->objectName(), times);
            }
            if (id == Step5)
                click(Step5, "Label2", Step5);
            typeIn(id, box);
        }
    }

    void useTheDesigner() {
        windows.show(PsrDesigner, windows.find(Step10));
        idle(1000);
        // Read once the designer has settled, so that the second figure shows what repeated
        // reports add, not the cost of opening it.
        const double first = residentMiB(QCoreApplication::applicationPid());
        typeIn(PsrDesigner, "txtVa", 500);
        idle(1000);
        std::printf("memory with the web engine's helpers: %.0f MiB, after 500 more reports %.0f MiB\n",
                    first, residentMiB(QCoreApplication::applicationPid()));
    }

    /// The starter parts, repeated up to 100,000 cores and 10,000 ICs.
    void queryALargeCatalogue() {
        for (const auto& [table, rows] : {std::pair(QString("core"), 100'000), {"iclist", 10'000}}) {
            const QString more =
                QString("INSERT INTO %1 SELECT * FROM %1 LIMIT (SELECT %2 - COUNT(*) FROM %1)");
            // Each round at most doubles the table, and the limit stops it at the target. Ten
            // rounds multiply by up to 1,024, so 100,000 cores need at least 98 to start from.
            for (int doubling = 0; doubling < 10; ++doubling)
                OpenCatalogue(settings.catalogue).run(more.arg(table).arg(rows));
        }
        OpenCatalogue(settings.catalogue).run("UPDATE iclist SET type = 'PWM'");
        state.PoutMax = 1; // the worst case: every IC qualifies
        state.PriLm = 500;
        windows.show(Step5, windows.find(PsrDesigner));
        std::vector<double> cores;
        std::vector<double> ics;
        for (int i = 0; i < 7; ++i)
            cores.push_back(click(Step5, "Label2", Step5));
        windows.show(Step3, windows.find(Step5));
        int icRows = 0;
        for (int i = 0; i < 7; ++i) {
            ics.push_back(click(Step3, "Command3", IcDialog));
            icRows = control<ListBox>(IcDialog, "List1(1)")->model()->rowCount();
            // Were the dialog left open, it would still be exposed and the next wait in click
            // would end too early.
            windows.find(IcDialog)->close();
            idle(300);
        }
        print(QString("core query listing %1 cores").arg(control<ComboBox>(Step5, "cmbsize")->count()),
              cores);
        print(QString("IC dialog listing %1 ICs").arg(icRows), ics);
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // settings name a file in it, and must outlast the application. The two references point into
    // the application.
    QTemporaryDir home;
    Settings settings{.catalogue = {.file = home.filePath("Transformer.sqlite")},
                      .reportFolder = home.path()};
    Application application{settings};
    Navigator& windows = application.context().windows;
    Tarq& state = application.context().state;
};

} // namespace

int main(int argc, char* argv[]) {
    prepareWebEngine();
    const QApplication qt(argc, argv);
    theme::apply();
    // A temporary, so it is destroyed before the QApplication that its widgets need.
    Bench().run();
}
