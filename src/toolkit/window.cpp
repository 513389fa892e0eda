#include "toolkit/window.h"

#include "core/version.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace brimvex {
namespace {

/// Room beside a title for the icon and buttons of its bar.
constexpr int titleBarButtons = 130;

/// A dialog leaves at least this much of its opener's top left corner in sight, if the screen allows.
constexpr QPoint cascade(40, 90);

int showMessage(QWidget* owner, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(owner->windowIcon().pixmap(QSize(32, 32), owner->devicePixelRatioF()));
    for (QAbstractButton* button : box.buttons())
        button->setIcon({});

    if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = box.fontMetrics().horizontalAdvance(title) * 5 / 4 + titleBarButtons;
        layout->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum), layout->rowCount(), 0, 1, -1);
    }
    return box.exec();
}

} // namespace

Window::Window(const Context& context, const QString& name, const QString& caption, Kind kind)
    : state(context.state), site(context.site), catalogue(context.catalogue), windows(context.windows),
      kind_(kind) {
    setObjectName(name);
    setWindowTitle(caption);

    const Qt::WindowFlags titleOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind == Kind::Dialog) {
        setWindowFlags(Qt::Dialog | titleOnly | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    } else if (kind == Kind::Notice) {
        setWindowFlags(Qt::Tool | titleOnly | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
}

void Window::present(Window* opener) {
    // A dialog stays above its opener and out of the task bar, but is not its child: it may outlive it.
    if (kind_ == Kind::Dialog && opener && !isVisible()) {
        const QPoint clearOfOpener = opener->geometry().topLeft() + cascade;
        placeAt({std::max(geometry().x(), clearOfOpener.x()), std::max(geometry().y(), clearOfOpener.y())});
        create();
        windowHandle()->setTransientParent(opener->windowHandle());
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::runActivation() {
    ++activations_;
    activate();
}

void Window::inform(const QString& text) {
    showMessage(this, applicationTitle, text, QMessageBox::Ok);
}

bool Window::ask(const QString& question) {
    return showMessage(this, applicationTitle, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

WindowId Window::askToExit(WindowId otherwise) {
    const int answer =
        showMessage(this, state.TipsText, "确定要关闭关退出软件吗？", QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? WindowId::Exit : otherwise;
}

void Window::beginBusy() {
    state.Loading = true;
    windows.show(WindowId::BusyNotice);
}

std::optional<Rows> Window::rowsOrReport(Answer answer) {
    state.Loading = false;
    if (!answer.failed())
        return std::move(answer.rows);
    inform(answer.failure);
    return std::nullopt;
}

void Window::resizeWithinScreen(QSize size) {
    resize(size.boundedTo(roomOnScreen().size()));
}

void Window::centre() {
    if (!isMaximized())
        placeAt(roomOnScreen().center() - rect().center());
}

QRect Window::roomOnScreen() const {
    return screen()->availableGeometry() - decorations;
}

/// Places the inside of the window: `move` places the frame, and misses while that is being made.
void Window::placeAt(QPoint topLeft) {
    const QRect room = roomOnScreen();
    const QSize spare = (room.size() - size()).expandedTo({0, 0});
    setGeometry(std::clamp(topLeft.x(), room.x(), room.x() + spare.width()),
                std::clamp(topLeft.y(), room.y(), room.y() + spare.height()), width(), height());
}

void Window::closeEvent(QCloseEvent* event) {
    closing();
    event->accept();
    windows.discard(*this);
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (kind_ == Kind::Dialog && event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace brimvex
