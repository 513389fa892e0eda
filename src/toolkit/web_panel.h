#pragma once

#include <QFrame>
#include <QUrl>

class QLabel;
class QStackedLayout;
class QWebEnginePage;
class QWebEngineView;

namespace brimvex {

/// Shows a web page, or a quiet note while it has none. The web engine is slow to start and large, so
/// the panel makes its view only for its first real page.
class WebPanel : public QFrame {
    Q_OBJECT

public:
    explicit WebPanel(const QString& name);

    /// Does nothing for an empty address.
    virtual void open(const QUrl& address);
    virtual void openUsagePage(const QUrl& address) { open(address); }
    /// For a page that the user has asked for: says so if there is no site, and hence no address.
    void openSitePage(const QUrl& address);

    /// Shows plain text in place of the page.
    void showNote(const QString& text);

protected:
    QWebEngineView& view();
    bool showsPage() const;
    /// The next page gets a new view.
    void discardView();
    /// Likewise, but the old view lives on out of sight: the engine crashes if a page is destroyed
    /// while it owes a print.
    void abandonView();
    /// Runs when a view has been made.
    virtual void setUpPage(QWebEnginePage& /*page*/) {}

private:
    QStackedLayout* stack_;
    QLabel* note_;
    QWebEngineView* view_ = nullptr;
};

/// Must run before the application object is made.
void prepareWebEngine();

} // namespace brimvex
