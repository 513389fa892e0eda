#pragma once

#include "support/printing.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <stdexcept>

namespace brimvex::test {

/// Runs the event loop until the condition holds. False only after a wait that no machine needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Delivers what is pending, including the deletion of closed windows.
void settle();

/// Control names with their texts.
using Texts = std::vector<std::pair<QString, QString>>;

/// Works a window as a user does, by keys and mouse, finding its controls by name.
class Form {
public:
    explicit Form(QWidget* window) : window_(window) {}

    QWidget* window() const { return window_; }
    bool exists() const { return !window_.isNull(); }
    bool isShown() const { return window_ && window_->isVisible(); }

    template <typename Control = QWidget>
    Control* find(const QString& name) const {
        auto* control = window_ ? window_->findChild<Control*>(name) : nullptr;
        if (!control)
            throw std::runtime_error("no control named " + name.toStdString());
        return control;
    }

    QString text(const QString& name) const;
    /// The entries of a list or combo box, or the texts in a picture.
    QStringList entries(const QString& name) const;
    [[nodiscard]] testing::AssertionResult shows(const Texts& expected) const;
    /// Whether a label in view has the text.
    bool says(const QString& text) const;
    QString focused() const;

    /// Replaces the text key by key.
    void type(const QString& name, const QString& text) const;
    void type(const Texts& texts) const;
    void press(const QString& name, Qt::Key key) const;
    void click(const QString& name) const;
    void doubleClick(const QString& name) const;
    /// Clicks an entry of a list, or of a combo box's drop-down list.
    void pick(const QString& name, const QString& entry) const;
    void doubleClickEntry(const QString& name, const QString& entry) const;

    void next() const { click(window_->objectName() == "frm1" ? "Command1" : "Command2"); }
    void back() const { click("Command1"); }
    void close() const;
    /// Gives the window the focus, as a click on its title bar does.
    void comeTo() const;

    /// The value of a script in the page that the window's web panel shows.
    QVariant inPage(const QString& script) const;

private:
    QWidget* usable(const QString& name) const;

    QPointer<QWidget> window_;
};

void typeKeys(QWidget* box, const QString& text);

} // namespace brimvex::test
