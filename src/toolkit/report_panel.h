#pragma once

#include "toolkit/controls.h"
#include "toolkit/web_panel.h"
#include "toolkit/window.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>

namespace brimvex {

/// The web panel of a window that writes the design report: it shows the report and prints it.
class ReportPanel : public WebPanel {
public:
    ReportPanel(const QString& name, const Context& context);
    ~ReportPanel() override;

    void open(const QUrl& address) override;
    /// Requests the page out of sight, since the report would replace it before the request was out.
    void openUsagePage(const QUrl& address) override;

    /// Writes the report with the two pictures and shows it, or says in its place that it could not.
    void publish(Tarq& design, const PictureBox& schematic, const PictureBox& buildUp);

    /// Has the button print the page shown, on the default printer or else into a PDF file.
    void printOnClick(Button* button);

protected:
    void setUpPage(QWebEnginePage& page) override;

private:
    void runInPage(const QString& script, const std::function<void(const QVariant&)>& then = {});
    void sharpenPictures(double sharpness);
    void print();
    void printWhenReady(QDeadlineTimer patience);
    void printNow();
    void savePdf(const QByteArray& pdf);
    void finishPrinting(const QString& outcome);
    QString pdfPath() const;

    const Site& site_;
    QDir folder_;
    std::array<Drawing, 2> drawings_;
    QPointer<Button> printButton_;
    bool hasPage_ = false;
    bool printing_ = false;
    QEventLoop untilPrinted_;
};

} // namespace brimvex
