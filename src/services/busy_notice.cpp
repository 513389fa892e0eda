#include "services/busy_notice.h"

#include "toolkit/step_window.h"

#include <QScreen>
#include <QTimer>

namespace brimvex {

using namespace std::chrono_literals;

frmJd::frmJd(const Context& context)
    : Window(context, "frmJd", "Qelvan助手正在配置合适的规格。。稍候", Kind::Notice) {
    auto* loadingLabel = new Label("Label1", "加载中");
    loadingLabel->setFont(typeface(16));
    loadingLabel->setAlignment(Qt::AlignCenter);
    setBold(loadingLabel);
    setColour(loadingLabel, QPalette::WindowText, Qt::red);
    setLayout(column({loadingLabel}));
    layout()->setContentsMargins({});
    setFixedSize(fontMetrics().horizontalAdvance(windowTitle()) + 100, loadingLabel->sizeHint().height());
    place();

    auto* T1 = new QTimer(this);
    T1->setObjectName("T1");
    connect(T1, &QTimer::timeout, this, [this] {
        if (!state.Loading)
            close();
    });
    T1->start(10s);
}

/// Just above where step 3 stands when it is centred.
void frmJd::place() {
    const Window* step3 = windows.find(WindowId::Step3);
    const int step3Height = step3 ? step3->height() : usualStepSize.height();
    const QSize outer = size().grownBy(decorations);
    const QRect area = screen()->availableGeometry();
    const int top = (area.height() - outer.height()) / 2 - step3Height / 2 - outer.height();
    move(area.topLeft() + QPoint((area.width() - outer.width()) / 2, std::max(0, top)));
}

void frmJd::activate() {
    if (!state.Loading) {
        close();
        return;
    }
    // The query that follows blocks the program, so the notice must reach the screen first.
    QTimer::singleShot(300ms, &untilPainted_, &QEventLoop::quit);
    untilPainted_.exec(QEventLoop::ExcludeUserInputEvents);
}

void frmJd::paintEvent(QPaintEvent* /*event*/) {
    untilPainted_.quit();
}

} // namespace brimvex
