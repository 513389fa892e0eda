#pragma once

#include "drawing/canvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>
#include <optional>

/// The controls that windows are made of, and with them the rules for when a handler runs. A handler
/// runs to its end before the code that raised it goes on.
namespace brimvex {

using Handler = std::function<void()>;

/// A control's event: the handlers that it runs, in the order they were added.
class Event {
public:
    void operator()(Handler handler) { handlers_.push_back(std::move(handler)); }
    void raise() const;

private:
    std::vector<Handler> handlers_;
};

/// The name of one control in an array, such as "txtVo(0)".
QString indexed(const QString& name, int index);

void setBold(QWidget* widget);
void setUnderlined(QWidget* widget);
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

/// What a text box is for. All but an input are tinted as results; a plain `Result` can be typed over.
enum class Role { Input, Result, ReadOnly, Disabled };

class TextBox : public QLineEdit {
public:
    TextBox(const QString& name, Role role) : TextBox(name, {}, role) {}
    explicit TextBox(const QString& name, const QString& text = {}, Role role = Role::Input);

    /// Raised when the text becomes another one, typed or written.
    Event onChange;
    Event onEnter;

    double number() const;

    /// Sets the text; the cursor of someone typing here stays where it is.
    void write(const QString& text);
    void write(double number);
    /// Leaves the box as it is when there is no number.
    void write(std::optional<double> number);
    void write(std::optional<double> number, int decimals);

    /// As `write`, without raising `onChange`: for filling several boxes before one recompute.
    /// Returns whether the text is now another one.
    bool fill(const QString& text);
    /// Returns whether the number is now another one, however it was spelt.
    bool fill(double number);

    void setRole(Role role);
    /// Makes room for all 15 digits of a figure that is not rounded.
    TextBox* wide();

    /// Lets the box take the width that its layout has to spare.
    TextBox* stretching();

    /// Makes this a search box, whose text is a hint that goes when the user comes to type.
    void emptyOnFocus() { emptiesOnFocus_ = true; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString knownText_;
    bool emptiesOnFocus_ = false;
};

/// A box and a scroll bar that follow each other. The bar starts at the box's value.
class ScrollBar : public QScrollBar {
public:
    ScrollBar(const QString& name, int least, int most, int largeStep, TextBox* box);

    /// Moves to the box's number rounded to a whole one, which goes back into the box if the bar has
    /// moved. Returns false, and stays, when that number is out of range.
    bool followBox();

private:
    TextBox* box_;
};

class Button : public QPushButton {
public:
    Button(const QString& name, const QString& caption);
    Event onClick;

    QSize sizeHint() const override;
};

class CheckBox : public QCheckBox {
public:
    CheckBox(const QString& name, const QString& caption, bool ticked);
    /// Raised when the value changes, by the user or in code.
    Event onClick;
};

/// The option buttons of one parent exclude each other.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString& name, const QString& caption);

    /// Raised each time the option is selected, by the user or in code, even if it already was.
    Event onClick;

    void select();
    /// A click on the selected option then waits to see whether it is the first half of a double click.
    void deselectOnDoubleClick();

protected:
    void nextCheckState() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool selectedBeforePress_ = false;
    QTimer* singleClick_ = nullptr;
};

/// Always plain text, and never so wide that a text from the catalogue could push the form apart.
class Label : public QLabel {
public:
    explicit Label(const QString& name, const QString& caption = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

class Link : public Label {
public:
    explicit Link(const QString& name, const QString& caption = {});
    Event onClick;

    void setPlainToolTip(const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// Shows a drawing at its own size, as sharp as the screen allows.
class PictureBox : public QLabel {
public:
    explicit PictureBox(const QString& name);
    Event onClick;

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }

    /// Shows one of the pictures in resources/pictures.
    void showResource(const QString& name);

    /// The drawing at one dot per pixel.
    const QImage& bitmap() const { return bitmap_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void matchScreen();

    Drawing drawing_;
    QImage bitmap_;
    QString resource_;
};

} // namespace brimvex
