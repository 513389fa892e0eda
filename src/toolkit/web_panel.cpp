#include "toolkit/web_panel.h"

#include "core/version.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/theme.h"
#include "toolkit/web_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStackedLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include <cstdio>
#include <cstdlib>

namespace brimvex {

WebPanel::WebPanel(const QString& name)
    : stack_(new QStackedLayout(this)), note_(new Label({}, applicationTitle)) {
    setObjectName(name);
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* emblem = new QLabel;
    emblem->setPixmap(theme::icon("icon").pixmap(QSize(56, 56), devicePixelRatioF()));
    emblem->setAlignment(Qt::AlignCenter);
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    setColour(note_, QPalette::Text, theme::quietInk);

    auto* placeholder = new QWidget;
    placeholder->setLayout(column({gap, emblem, note_, gap}));
    stack_->addWidget(placeholder);
}

void WebPanel::open(const QUrl& address) {
    if (address.isEmpty())
        return;
    view().load(address);
    stack_->setCurrentWidget(view_);
}

void WebPanel::openSitePage(const QUrl& address) {
    if (address.isEmpty())
        showNote("未设置网站，无法显示此页面。");
    else
        open(address);
}

void WebPanel::showNote(const QString& text) {
    note_->setText(text);
    stack_->setCurrentWidget(note_->parentWidget());
}

bool WebPanel::showsPage() const {
    return stack_->currentWidget() == view_;
}

void WebPanel::discardView() {
    delete std::exchange(view_, nullptr);
}

void WebPanel::abandonView() {
    QWebEngineView* view = std::exchange(view_, nullptr);
    view->disconnect(this);
    view->page()->disconnect(this);
    view->setParent(nullptr);
    qAddPostRoutine([] { // runs ahead of the engine's shutdown, which would destroy the page
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
}

QWebEngineView& WebPanel::view() {
    if (!view_) {
        view_ = new QWebEngineView;
        view_->setPage(new WebPage(view_)); // on the default profile, which is off the record
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_->setAcceptDrops(false);
        stack_->addWidget(view_);
        connect(view_->page(), &QWebEnginePage::newWindowRequested, this,
                [this](const QWebEngineNewWindowRequest& request) {
                    if (request.isUserInitiated() && request.requestedUrl().scheme().startsWith("http"))
                        open(request.requestedUrl());
                });
        setUpPage(*view_->page());
    }
    return *view_;
}

void prepareWebEngine() {
    // The pages are plain, and drawing them without the graphics card is the quicker way: otherwise a
    // window is remade for its first page, and every later keystroke in it redraws all of it.
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    // The report is reloaded at every keystroke; this has the engine free the old pages promptly.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--js-flags=--optimize-for-size " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false"); // a page of start-up parameters
    // The engine refuses to start its sandbox as root. Everyone else keeps it.
    const QFileInfo process("/proc/self");
    if (process.exists() && process.ownerId() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace brimvex
