/*
 * Drives a window's controls by name through synthetic key and mouse events, and reads back what
 * they show. A look-up that fails throws, which ends the test. Actions on a control first demand
 * that it is visible and enabled, then send their events, then settle, so that queued work and
 * deferred deletions are done before the test looks again. What takes longer, such as an answer of
 * the web engine, is polled for in a nested event loop up to a time limit.
 */
#include "support/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace brimvex::test {
namespace {

/// A spot that is on the mark or caption of an option as well as on any other control.
QPoint spotOn(const QWidget* control) {
    return {std::min(8, control->width() / 2), control->height() / 2};
}

// An unknown entry throws with the list of those present. The point is in viewport coordinates, so
// the entry is scrolled into view before its place is read.
QPoint spotOnEntry(QListView* list, const QStringList& entries, const QString& entry) {
    if (!entries.contains(entry))
        throw std::runtime_error("no entry " + entry.toStdString() + " in " +
                                 entries.join(u' ').toStdString());
    const QModelIndex index =
        list->model()->index(static_cast<int>(entries.indexOf(entry)), list->modelColumn());
    list->scrollTo(index);
    return list->visualRect(index).topLeft() + QPoint(4, 4);
}

/// Qt Test's own wait sleeps between events, which slows the web engine a hundredfold.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    // The condition is tried before the clock, so one that already holds costs no wait, and one
    // that comes true in the last round still counts.
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    return waitFor(condition, std::chrono::seconds(60));
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents alone does not delete objects released by deleteLater outside a running event
    // loop, so those events are sent by hand. The second pass delivers what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void typeKeys(QWidget* box, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString Form::text(const QString& name) const {
    const QObject* control = find<QObject>(name);
    // A control without the property reads as an empty text.
    return control->property(qobject_cast<const QComboBox*>(control) ? "currentText" : "text").toString();
}

QStringList Form::entries(const QString& name) const {
    QWidget* control = find(name);
    const auto* combo = qobject_cast<QComboBox*>(control);
    const auto* list = qobject_cast<QListView*>(combo ? combo->view() : control);
    // A control that is not a list, such as a picture, gives the lines of its accessible
    // description.
    if (!list)
        return control->accessibleDescription().split(u'\n');
    QStringList entries;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        entries << list->model()->index(row, list->modelColumn()).data().toString();
    return entries;
}

testing::AssertionResult Form::shows(const Texts& expected) const {
    QString differences;
    for (const auto& [name, wanted] : expected) {
        // Goes on after a mismatch, so that one failure names every control that differs.
        if (text(name) != wanted)
            differences += QString("\n  %1 shows \"%2\", not \"%3\"").arg(name, text(name), wanted);
    }
    return differences.isEmpty() ? testing::AssertionSuccess() : testing::AssertionFailure() << differences;
}

bool Form::says(const QString& text) const {
    return std::ranges::any_of(window_->findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->isVisible() && label->text() == text;
    });
}

QString Form::focused() const {
    return window_->focusWidget() ? window_->focusWidget()->objectName() : QString();
}

QWidget* Form::usable(const QString& name) const {
    QWidget* control = find(name);
    if (!control->isVisible() || !control->isEnabled())
        throw std::runtime_error(name.toStdString() + " is out of the user's reach");
    return control;
}

void Form::type(const QString& name, const QString& text) const {
    QWidget* box = usable(name);
    box->setFocus(Qt::MouseFocusReason);
    // Selects the old text so that the first key replaces it. An empty text has no first key,
    // hence the Delete below.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, text);
    settle();
}

void Form::type(const Texts& texts) const {
    for (const auto& [name, text] : texts)
        type(name, text);
}

void Form::press(const QString& name, Qt::Key key) const {
    QTest::keyClick(usable(name), key);
    settle();
}

void Form::click(const QString& name) const {
    QWidget* control = usable(name);
    QTest::mouseClick(control, Qt::LeftButton, {}, spotOn(control));
    settle();
}

void Form::doubleClick(const QString& name) const {
    QWidget* control = usable(name);
    QTest::mouseClick(control, Qt::LeftButton, {}, spotOn(control));
    // Follows the order of a real double click: after the first press and release, the double
    // click event stands in for the second press, and a release ends it.
    QTest::mouseDClick(control, Qt::LeftButton, {}, spotOn(control));
    QTest::mouseRelease(control, Qt::LeftButton, {}, spotOn(control));
    settle();
}

void Form::pick(const QString& name, const QString& entry) const {
    QWidget* control = usable(name);
    if (auto* list = qobject_cast<QListView*>(control)) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spotOnEntry(list, entries(name), entry));
    } else {
        // F4 opens the drop-down list. The entry is looked up by its place there, and Return takes
        // it and closes the list.
        QTest::keyClick(control, Qt::Key_F4);
        auto* dropDown = qobject_cast<QListView*>(qobject_cast<QComboBox*>(control)->view());
        dropDown->setCurrentIndex(dropDown->indexAt(spotOnEntry(dropDown, entries(name), entry)));
        QTest::keyClick(dropDown, Qt::Key_Return);
    }
    settle();
}

void Form::doubleClickEntry(const QString& name, const QString& entry) const {
    pick(name, entry);
    auto* list = find<QListView>(name);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, spotOnEntry(list, entries(name), entry));
    settle();
}

void Form::close() const {
    window_->close();
    settle();
}

void Form::comeTo() const {
    window_->activateWindow();
    settle();
}

QVariant Form::inPage(const QString& script) const {
    // Shared, because the engine may answer long after a page that was replaced meanwhile.
    const auto result = std::make_shared<std::optional<QVariant>>();
    find<QWebEngineView>({})->page()->runJavaScript(script,
                                                    [result](const QVariant& value) { *result = value; });
    // Yields an invalid QVariant when the page has not answered in five seconds, so that a stuck
    // page cannot hang the test.
    return waitFor([&] { return result->has_value(); }, std::chrono::seconds(5)) ? **result : QVariant();
}

} // namespace brimvex::test
