#pragma once

#include "toolkit/controls.h"
#include "toolkit/web_panel.h"
#include "toolkit/window.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace brimvex {

/// The web panel of a window that writes the design report: it shows the report and prints it.
/// The engine may never answer, so each stage of a print has a deadline, and a page that has missed
/// one is not used again.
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
    enum class Stage { Idle, AwaitingPage, Printing };

    template <typename Function>
    auto fromThisPage(Function function);
    void runInPage(const QString& script, const std::function<void(const QVariant&)>& then = {});
    void replaceLostPage();
    void sharpenPictures(double sharpness);
    void print();
    void printIfReady();
    void printNow();
    void savePdf(const QByteArray& pdf);
    void giveUpPrinting();
    void finishPrinting(const QString& outcome);
    QString pdfPath() const;

    const Site& site_;
    QDir folder_;
    QUrl report_; ///< empty if the last report could not be written
    std::array<Drawing, 2> drawings_;
    int pageNumber_ = 0; ///< changes whenever the panel turns from a page
    bool pageIsLost_ = false;

    QPointer<Button> printButton_;
    Stage stage_ = Stage::Idle;
    QTimer poll_;
    QTimer deadline_;
    QUrl openAfterPrinting_;
    bool printAgain_ = false;
    QEventLoop untilPrinted_;
};

} // namespace brimvex
