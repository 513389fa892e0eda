/*
 * Builds the frame of a step: a scrolling form above its buttons, with the web panel beside them.
 * The constructor only starts the usage page; `layOut` must follow before `growToFitForm` or an
 * activation, since both measure the form column that it creates. Size hints travel from the form
 * through the scroller to that column, and from there set the window's least size.
 */
#include "toolkit/step_window.h"

#include "core/numbers.h"
#include "toolkit/theme.h"

#include <QCoreApplication>
#include <QScrollArea>

namespace brimvex {
namespace {

constexpr int margin = 10;
constexpr int leastFormWidth = 400;
constexpr int leastPanelWidth = 240;

/// Asks for all the room that its form needs, and scrolls when it gets less.
class FormScroller : public QScrollArea {
public:
    explicit FormScroller(QLayout* form) {
        auto* content = new QWidget;
        form->setContentsMargins(margin, theme::spacing, 0, 0);
        content->setLayout(form);
        setWidget(content);
        setWidgetResizable(true);
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }

    // Includes the scroll bar's width even while the bar is hidden, so its appearance does not
    // squeeze the form.
    QSize sizeHint() const override {
        return widget()->sizeHint().expandedTo({leastFormWidth, 0}) +
               QSize(verticalScrollBar()->sizeHint().width(), 0);
    }

protected:
    // QScrollArea filters its content's events. A form that changes its needs posts a
    // LayoutRequest, and passing that on makes the outer layout ask for `sizeHint` again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

    /// Keeps the form as wide without a scroll bar as with one.
    void resizeEvent(QResizeEvent* event) override {
        // With a width of 500 and a bar of 14 the form gets at most 486, but never less than its
        // own minimum, say 520, where it scrolls sideways instead.
        widget()->setMaximumWidth(
            std::max(widget()->minimumSizeHint().width(), width() - verticalScrollBar()->sizeHint().width()));
        QScrollArea::resizeEvent(event);
    }
};

Button* pictureButton(const QString& name, const QString& picture, const QString& words) {
    auto* button = new Button(name, words);
    button->setIcon(theme::icon(picture));
    button->setIconSize({28, 20});
    button->setMinimumSize(100, 32);
    return button;
}

} // namespace

StepWindow::StepWindow(const Context& context, const StepFrame& frame, WebPanel* panel)
    : Window(context, frame.name, frame.caption), frame_(frame), panel_(panel) {
    panel_->openUsagePage(site.usagePage(frame.usagePageType, state.UserID));
}

// The order matters: activation can change which rows show, growing then measures them, and
// centring needs the final size.
void StepWindow::runActivation() {
    Window::runActivation();
    growToFitForm();
    if (frame_.centring == Centring::OnEveryActivation)
        centre();
}

void StepWindow::layOut(const Items& form, QLayout* buttons) {
    QBoxLayout* formLayout = column(form);
    formLayout->addStretch(1);
    auto* scroller = new FormScroller(formLayout);
    // The right margin equals the scroll bar's width, so the buttons end where the form does.
    buttons->setContentsMargins(margin, 0, scroller->verticalScrollBar()->sizeHint().width(), margin);

    formColumn_ = new QWidget;
    formColumn_->setLayout(column({scroller, buttons}));
    formColumn_->layout()->setContentsMargins({});

    QBoxLayout* sideBySide = row({formColumn_, panel_});
    // Only the panel has a stretch factor, so it takes the width that the form column does not ask
    // for.
    sideBySide->setStretchFactor(panel_, 1);
    sideBySide->setSpacing(0);
    sideBySide->setContentsMargins({});
    setLayout(sideBySide);

    resizeWithinScreen(frame_.size);
    growToFitForm();
    centre();
}

QLayout* StepWindow::backAndNext(const Items& middle, const Items& besideBack) {
    Button* backButton = pictureButton("Command1", "back", "上一步");
    backButton->onClick([this] { back(); });

    return row({backButton, row(besideBack), gap, row(middle), gap, nextButton("Command2")});
}

Button* StepWindow::nextButton(const QString& name) {
    Button* button = pictureButton(name, "next", "下一步");
    button->setLayoutDirection(Qt::RightToLeft); // the arrow leads the way
    button->onClick([this] { next(); });
    return button;
}

void StepWindow::closing() {
    goTo(askToExit(frame_.neighbour));
}

void StepWindow::growToFitForm() {
    // Rows just shown or hidden have only posted their layout requests; without delivering them
    // now, the size hint below would be out of date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Grows but never shrinks: a form column asking for 460 needs a window 700 wide, and one
    // already 760 wide stays so.
    if (!isMaximized())
        resizeWithinScreen(size().expandedTo(formColumn_->sizeHint() + QSize(leastPanelWidth, 0)));
}

void StepWindow::chooseIc(IcQuery query) {
    // Stored before the dialog is shown, so that the query is in place when the dialog starts.
    state.IcQueryMode = query;
    beginBusy();
    windows.show(WindowId::IcDialog);
}

Button* StepWindow::asIcButton(Button* button, IcQuery query) {
    setBold(button);
    setUnderlined(button);
    button->setToolTip("选择合适的IC");
    button->onClick([this, query] { chooseIc(query); });
    return button;
}

PowerLabel::PowerLabel(const QString& name, const QString& meaning) : Label(name, "#") {
    setBold(this);
    setToolTip(meaning);
}

void PowerLabel::showWatts(double watts) {
    setText(toText(watts) + u'W');
}

} // namespace brimvex
