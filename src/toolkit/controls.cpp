#include "toolkit/controls.h"

#include "core/numbers.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimer>

namespace brimvex {
namespace {

constexpr int widestLabel = 300;

bool isClick(const QWidget* widget, const QMouseEvent* release) {
    return release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint());
}

} // namespace

void Event::raise() const {
    for (const Handler& handler : handlers_)
        handler();
}

QString indexed(const QString& name, int index) {
    return name + u'(' + QString::number(index) + u')';
}

void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void setUnderlined(QWidget* widget) {
    QFont font = widget->font();
    font.setUnderline(true);
    widget->setFont(font);
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// TextBox

TextBox::TextBox(const QString& name, const QString& text, Role role) {
    setObjectName(name);
    setFixedSize(theme::boxWidth, theme::controlHeight);
    setRole(role);
    fill(text);

    connect(this, &QLineEdit::textChanged, this, [this](const QString& newText) {
        if (std::exchange(knownText_, newText) != newText)
            onChange.raise();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { onEnter.raise(); });
}

double TextBox::number() const {
    return toNumber(text());
}

void TextBox::write(const QString& text) {
    if (fill(text))
        onChange.raise();
}

void TextBox::write(double number) {
    write(toText(number));
}

void TextBox::write(std::optional<double> number) {
    if (number)
        write(*number);
}

void TextBox::write(std::optional<double> number, int decimals) {
    if (number)
        write(Format(*number, decimals));
}

bool TextBox::fill(double number) {
    const double before = this->number();
    fill(toText(number));
    return this->number() != before;
}

bool TextBox::fill(const QString& text) {
    if (text == this->text())
        return false;

    const int cursor = cursorPosition();
    const bool atEnd = cursor == this->text().size();
    knownText_ = text;
    setText(text);
    if (!hasFocus())
        setCursorPosition(0); // a text too long for the box shows its leading digits
    else if (!atEnd)
        setCursorPosition(std::min(cursor, cursorPosition()));
    return true;
}

void TextBox::setRole(Role role) {
    setEnabled(role != Role::Disabled);
    setReadOnly(role == Role::ReadOnly);
    setFocusPolicy(role == Role::ReadOnly ? Qt::ClickFocus : Qt::StrongFocus);
    setPalette({});
    if (role != Role::Input) {
        setColour(this, QPalette::Base, theme::resultPaper);
        setColour(this, QPalette::Text, theme::ink);
    }
}

TextBox* TextBox::wide() {
    setFixedWidth(theme::wideBoxWidth);
    return this;
}

TextBox* TextBox::stretching() {
    setMinimumWidth(std::max(theme::boxWidth, fontMetrics().horizontalAdvance(text()) + 16));
    setMaximumWidth(QWIDGETSIZE_MAX);
    return this;
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // Coming back from another window or a context menu is not coming to type.
    const bool resuming =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (emptiesOnFocus_ && !resuming)
        clear();
    QLineEdit::focusInEvent(event);
}

// ScrollBar

ScrollBar::ScrollBar(const QString& name, int least, int most, int largeStep, TextBox* box)
    : QScrollBar(Qt::Vertical), box_(box) {
    setObjectName(name);
    setFixedHeight(theme::controlHeight);
    setRange(least, most);
    setPageStep(largeStep);
    followBox();
    connect(this, &QScrollBar::valueChanged, box, [box](int value) { box->write(toText(value)); });
}

bool ScrollBar::followBox() {
    const double whole = Round(box_->number(), 0);
    const bool inRange = whole >= minimum() && whole <= maximum();
    if (inRange)
        setValue(static_cast<int>(whole));
    return inRange;
}

// Buttons

Button::Button(const QString& name, const QString& caption) : QPushButton(caption) {
    setObjectName(name);
    setAutoDefault(true); // Enter presses the button that has the focus
    connect(this, &QPushButton::clicked, this, [this] { onClick.raise(); });
}

QSize Button::sizeHint() const {
    const int padded = fontMetrics().horizontalAdvance(text()) + 24;
    return QPushButton::sizeHint().expandedTo({padded, 0});
}

CheckBox::CheckBox(const QString& name, const QString& caption, bool ticked) : QCheckBox(caption) {
    setObjectName(name);
    setChecked(ticked);
    connect(this, &QCheckBox::toggled, this, [this] { onClick.raise(); });
}

OptionButton::OptionButton(const QString& name, const QString& caption) : QRadioButton(caption) {
    setObjectName(name);
    setFixedHeight(theme::controlHeight + theme::rowSpacing - theme::spacing); // level with a grid's lines
    // The arrow keys toggle without a click, and a click on the selected option does not toggle.
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            onClick.raise();
    });
    connect(this, &QRadioButton::pressed, this, [this] { selectedBeforePress_ = isChecked(); });
    connect(this, &QRadioButton::clicked, this, [this] {
        if (selectedBeforePress_ && singleClick_)
            singleClick_->start(QApplication::doubleClickInterval());
        else if (selectedBeforePress_)
            onClick.raise();
    });
}

void OptionButton::deselectOnDoubleClick() {
    singleClick_ = new QTimer(this);
    singleClick_->setSingleShot(true);
    connect(singleClick_, &QTimer::timeout, this, [this] {
        if (isChecked() && isVisible() && !QApplication::activeModalWidget())
            onClick.raise();
    });
}

void OptionButton::select() {
    if (isChecked())
        onClick.raise();
    else
        setChecked(true);
}

void OptionButton::nextCheckState() {
    setChecked(true); // Qt would let a second click deselect an option that has no sibling
}

void OptionButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!singleClick_) {
        QRadioButton::mouseDoubleClickEvent(event);
        return;
    }
    singleClick_->stop();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

// Labels

Label::Label(const QString& name, const QString& caption) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(caption);
}

QSize Label::sizeHint() const {
    return QLabel::sizeHint().boundedTo({widestLabel, QWIDGETSIZE_MAX});
}

QSize Label::minimumSizeHint() const {
    return QLabel::minimumSizeHint().boundedTo({widestLabel, QWIDGETSIZE_MAX});
}

Link::Link(const QString& name, const QString& caption) : Label(name, caption) {
    setColour(this, QPalette::WindowText, theme::accent);
    setUnderlined(this);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void Link::setPlainToolTip(const QString& text) {
    setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

void Link::mouseReleaseEvent(QMouseEvent* event) {
    if (isClick(this, event))
        onClick.raise();
}

void Link::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onClick.raise();
    else
        Label::keyPressEvent(event);
}

void Link::paintEvent(QPaintEvent* event) {
    Label::paintEvent(event);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

// PictureBox

PictureBox::PictureBox(const QString& name) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureBox::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    resource_.clear();
    const Picture picture = drawing_.render();
    bitmap_ = picture.image;
    matchScreen();

    QStringList texts;
    for (const PlacedText& placed : picture.texts)
        texts << placed.text;
    setAccessibleDescription(texts.join(u'\n'));
}

void PictureBox::showResource(const QString& name) {
    if (name == resource_)
        return;
    setDrawing(resourcePicture(name));
    resource_ = name;
}

void PictureBox::matchScreen() {
    const double ratio = devicePixelRatioF();
    setPixmap(QPixmap::fromImage(ratio == 1 ? bitmap_ : drawing_.render(ratio).image));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (isClick(this, event))
        onClick.raise();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!bitmap_.isNull() && pixmap().devicePixelRatio() != devicePixelRatioF())
        matchScreen(); // the window has moved to another screen
    QLabel::paintEvent(event);
}

} // namespace brimvex
