#include "toolkit/web_page.h"

#include <QCoreApplication>
#include <QWebEngineView>

namespace brimvex {
namespace {

constexpr int mostBoxes = 3;

} // namespace

void WebPage::javaScriptAlert(const QUrl& origin, const QString& text) {
    if (grantBox())
        QWebEnginePage::javaScriptAlert(origin, text);
}

bool WebPage::javaScriptConfirm(const QUrl& origin, const QString& text) {
    return grantBox() && QWebEnginePage::javaScriptConfirm(origin, text);
}

bool WebPage::javaScriptPrompt(const QUrl& origin, const QString& text, const QString& proposal,
                               QString* answer) {
    return grantBox() && QWebEnginePage::javaScriptPrompt(origin, text, proposal, answer);
}

bool WebPage::grantBox() {
    const QWebEngineView* view = QWebEngineView::forPage(this);
    if (!view || !view->isVisible() || view->window()->isMinimized() || boxesShown_ == mostBoxes)
        return false;
    ++boxesShown_;
    qApp->installEventFilter(this); // the view takes its input through children that come and go
    return true;
}

bool WebPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        const QWebEngineView* view = QWebEngineView::forPage(this);
        if (view && view->isAncestorOf(qobject_cast<QWidget*>(watched)))
            boxesShown_ = 0;
    }
    return false;
}

} // namespace brimvex
