/*
 * Runs the whole program inside a test and clicks its message boxes away. An event filter on the
 * application sees each box appear, notes its text and queues the click. The program is built from
 * the settings at the first call of program, and windows are then shown through its navigator.
 * Reports are read back from the files it writes.
 */
#include "support/program_test.h"

#include "core/files.h"
#include "core/starter_catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

namespace brimvex::test {

MessageBoxes::MessageBoxes() {
    qApp->installEventFilter(this);
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box) {
        texts_ << box->text();
        lastTitle = box->windowTitle();
        // The click waits for the event loop, as the box is only just being shown. With the box as
        // context, the timer dies with it.
        QTimer::singleShot(0, box, [this, box] {
            QCoreApplication::processEvents(); // the box takes the focus, as it would before a user
            // A box that does not offer the chosen answer, such as a plain notice, gets its Ok.
            QTest::mouseClick(box->button(box->button(answer) ? answer : QMessageBox::Ok), Qt::LeftButton);
        });
    }
    return false;
}

void ProgramTest::TearDown() {
    EXPECT_EQ(messages.take(), QStringList());
    settle();
}

const Context& ProgramTest::program() {
    if (!application_)
        application_.emplace(settings);
    return application_->context();
}

Form ProgramTest::show(WindowId id) {
    program().windows.show(id);
    settle();
    return form(id);
}

QStringList ProgramTest::shownWindows() const {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = dynamic_cast<const Window*>(widget);
        if (window && window->isVisible() && window->isWorkingWindow())
            names << window->objectName();
    }
    // Sorted, because the order of the top-level widgets is not fixed.
    names.sort();
    return names;
}

void ProgramTest::sql(const QString& statement) const {
    if (!QFile::exists(settings.catalogue.file))
        createStarterCatalogue(settings.catalogue.file);
    OpenCatalogue(settings.catalogue).run(statement);
}

void ProgramTest::chooseIc(const Form& from, const QString& button, const QString& model) {
    from.click(button);
    form(WindowId::IcDialog).doubleClickEntry("List1(1)", model);
}

QString ProgramTest::reportPage() const {
    QStringDecoder decode("GBK");
    return decode(readFile(reportFile("design.html")));
}

QString ProgramTest::printedBy(const Form& window, const QString& button) const {
    const QString pdf = reportFile("design.pdf");
    // With the old file gone, the one that appears can only come from this click. A print that
    // never comes gives an empty text.
    QFile::remove(pdf);
    window.click(button);
    return eventually([&] { return QFile::exists(pdf); }) ? paper() : QString();
}

QString ProgramTest::paper() const {
    QProcess reader;
    reader.start("pdftotext", {"-layout", reportFile("design.pdf"), "-"});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace brimvex::test
