#pragma once

#include <QWebEnginePage>

namespace brimvex {

/// A page that cannot lock the program with message boxes. It gets a few, and then no more until the
/// user next acts in its view; and none while it is out of sight.
class WebPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& proposal,
                          QString* answer) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool grantBox();

    int boxesShown_ = 0;
};

} // namespace brimvex
