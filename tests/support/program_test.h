#pragma once

#include "app/application.h"
#include "support/form.h"

#include <QMessageBox>
#include <QTemporaryDir>

namespace brimvex::test {

/// Answers every message box by a click, and notes what it said.
class MessageBoxes : public QObject {
public:
    MessageBoxes();

    /// The texts shown since the last call.
    QStringList take() { return std::exchange(texts_, {}); }

    QMessageBox::StandardButton answer = QMessageBox::No; ///< to a question
    QString lastTitle;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList texts_;
};

/// The whole program with a catalogue and report folder of its own. It starts at the first use, so a
/// test may change `settings` before that. A message that the test has not taken fails it.
class ProgramTest : public testing::Test {
protected:
    void TearDown() override;

    const Context& program();
    Tarq& state() { return program().state; }

    /// Has the program show a window.
    Form show(WindowId id);
    /// A window that may not exist.
    Form form(WindowId id) { return Form(program().windows.find(id)); }
    QStringList shownWindows() const;

    /// Changes the catalogue, as a user with a database tool would.
    void sql(const QString& statement) const;
    /// Opens the IC dialog by a button of the window, and takes an IC by a double click.
    void chooseIc(const Form& from, const QString& button, const QString& model);

    QString reportFile(const QString& name) const { return settings.reportFolder + u'/' + name; }
    QString reportPage() const;
    /// The text last printed, each sheet ended by a form feed.
    QString paper() const;
    /// Presses a print button, and returns the paper.
    QString printedBy(const Form& window, const QString& button) const;

    QTemporaryDir home;
    Settings settings{.catalogue = {.file = home.filePath("data/Transformer.sqlite")},
                      .reportFolder = home.filePath("reports")};
    MessageBoxes messages;

private:
    std::optional<Application> application_;
};

} // namespace brimvex::test
