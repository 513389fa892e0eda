#include "toolkit/report_panel.h"

#include "core/files.h"
#include "core/report.h"
#include "toolkit/web_page.h"

#include <QApplication>
#include <QBuffer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolTip>
#include <QWebEngineNavigationRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace brimvex {
namespace {

using namespace std::chrono_literals;

constexpr auto pdfName = "design.pdf";
constexpr auto notPrinted = "未能打印";
constexpr auto longestWaitForPage = 10s;
constexpr auto longestPrint = 20s;
constexpr double paperSharpness = 4;
constexpr int mostPrinterDpi = 600;

QPageLayout a4Sheet() {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
            QPageLayout::Millimeter};
}

/// The default printer, else the first one; null when none is installed.
QPrinterInfo printerToUse() {
    const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
    return preferred.isNull() ? QPrinterInfo::availablePrinters().value(0) : preferred;
}

QString dataUrl(const QImage& image) {
    QBuffer png;
    image.save(&png, "PNG");
    return "data:image/png;base64," + png.data().toBase64();
}

} // namespace

/// A callback for the engine, which also runs its callbacks while their page is being destroyed. This
/// one passes the result on through the event loop, and only if the panel is still on the same page.
template <typename Function>
auto ReportPanel::fromThisPage(Function function) {
    return [panel = QPointer(this), asked = pageNumber_, function](const auto& result) {
        if (!panel)
            return;
        QTimer::singleShot(0, panel, [panel, asked, function, result] {
            if (asked == panel->pageNumber_)
                function(result);
        });
    };
}

ReportPanel::ReportPanel(const QString& name, const Context& context)
    : WebPanel(name), site_(context.site), folder_(context.reportFolder) {
    poll_.setInterval(50ms);
    poll_.callOnTimeout(this, &ReportPanel::printIfReady);
    deadline_.callOnTimeout(this, &ReportPanel::giveUpPrinting);
}

/// Lets a print that has begun come to its end: the user wants the paper.
ReportPanel::~ReportPanel() {
    report_ = openAfterPrinting_ = QUrl();
    printAgain_ = false;
    if (stage_ == Stage::Printing)
        untilPrinted_.exec(QEventLoop::ExcludeUserInputEvents);
    else if (stage_ == Stage::AwaitingPage)
        finishPrinting(notPrinted);
    discardView(); // while its signals still have a whole panel to go to
}

void ReportPanel::setUpPage(QWebEnginePage& page) {
    QWebEngineScript script;
    script.setSourceCode(QString::fromUtf8(readFile(":/report_view.js")));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    page.scripts().insert(script);

    // The report is a local file that shows two pictures from the site.
    page.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);

    // Without a site the report's links have no host, and would lead to files that do not exist.
    connect(&page, &QWebEnginePage::navigationRequested, this, [](QWebEngineNavigationRequest& request) {
        if (request.navigationType() == QWebEngineNavigationRequest::LinkClickedNavigation &&
            request.url().isLocalFile())
            request.reject();
    });
    connect(&page, &QWebEnginePage::loadFinished, this, [this](bool loaded) {
        if (loaded && devicePixelRatioF() > 1)
            sharpenPictures(devicePixelRatioF());
    });
    connect(&page, &QWebEnginePage::renderProcessTerminated, this, [this] { pageIsLost_ = true; });
    connect(&page, &QWebEnginePage::urlChanged, this, [this] {
        if (stage_ == Stage::Printing) // the engine drops the print, or makes a blank sheet of it
            giveUpPrinting();
    });
}

void ReportPanel::open(const QUrl& address) {
    if (address.isEmpty())
        return;
    if (stage_ == Stage::Printing) {
        openAfterPrinting_ = address;
        return;
    }
    if (std::exchange(pageIsLost_, false))
        discardView();
    if (address.isLocalFile() && !view().url().isEmpty())
        runInPage("reportView.retire()");
    ++pageNumber_;
    WebPanel::open(address);
}

void ReportPanel::openUsagePage(const QUrl& address) {
    if (address.isEmpty())
        return;
    auto* unseen = new WebPage(this);
    connect(unseen, &QWebEnginePage::loadFinished, unseen, &QObject::deleteLater);
    unseen->load(address);
}

void ReportPanel::publish(Tarq& design, const PictureBox& schematic, const PictureBox& buildUp) {
    const QString page = folder_.absoluteFilePath(reportPageName);
    if (WriteReport(design, site_, folder_, schematic.bitmap(), buildUp.bitmap())) {
        drawings_ = {schematic.drawing(), buildUp.drawing()};
        open(report_ = QUrl::fromLocalFile(page));
    } else {
        report_ = openAfterPrinting_ = QUrl();
        showNote("无法写入设计报告：\n" + QDir::toNativeSeparators(page));
    }
}

void ReportPanel::printOnClick(Button* button) {
    printButton_ = button;
    printButton_->setToolTip("用默认打印机打印；没有安装打印机时保存为\n" + pdfPath());
    printButton_->onClick([this] { print(); });
}

void ReportPanel::runInPage(const QString& script, const std::function<void(const QVariant&)>& then) {
    view().page()->runJavaScript("globalThis.reportView && " + script, QWebEngineScript::ApplicationWorld,
                                 then);
}

void ReportPanel::replaceLostPage() {
    if (pageIsLost_ && !QApplication::activeModalWidget()) // a page must outlive its own message box
        open(report_);
}

/// Shows finer renderings in place of the two bitmaps, which have one dot per pixel.
void ReportPanel::sharpenPictures(double sharpness) {
    if (view().url().isLocalFile()) {
        runInPage(QString("reportView.sharpen('%1', '%2')")
                      .arg(dataUrl(drawings_[0].render(sharpness).image),
                           dataUrl(drawings_[1].render(sharpness).image)));
    }
}

/// A press during a print shares that print's outcome, unless it is meant for a newer page.
void ReportPanel::print() {
    printAgain_ = stage_ == Stage::Printing && !openAfterPrinting_.isEmpty();
    if (stage_ != Stage::Idle)
        return;
    stage_ = Stage::AwaitingPage;
    deadline_.start(longestWaitForPage);
    poll_.start();
    printIfReady();
}

/// Waits for the page last asked for, so that the paper never shows the one before it.
void ReportPanel::printIfReady() {
    replaceLostPage();
    if (!showsPage()) {
        finishPrinting(notPrinted);
        return;
    }
    const auto printIf = [this](const QVariant& loaded) {
        if (loaded.toBool() && stage_ == Stage::AwaitingPage && showsPage() && !pageIsLost_)
            printNow();
    };
    runInPage("reportView.isLoaded()", fromThisPage(printIf));
}

void ReportPanel::printNow() {
    stage_ = Stage::Printing;
    poll_.stop();
    deadline_.start(longestPrint);
    sharpenPictures(paperSharpness);
    runInPage("reportView.fitOneSheet()");

    const QPrinterInfo destination = printerToUse();
    if (destination.isNull()) {
        view().page()->printToPdf(fromThisPage([this](const QByteArray& pdf) { savePdf(pdf); }), a4Sheet());
        return;
    }
    // The engine prints an image of the page, on a thread of its own that needs the printer to its end.
    auto* printer = new QPrinter(destination, QPrinter::HighResolution);
    printer->setResolution(std::min(printer->resolution(), mostPrinterDpi));
    printer->setPageLayout(a4Sheet());
    const auto finish = [this, printer](bool printed) {
        delete printer;
        finishPrinting(printed ? "已发送到打印机" : notPrinted);
    };
    connect(&view(), &QWebEngineView::printFinished, this, finish, Qt::SingleShotConnection);
    view().print(printer);
}

void ReportPanel::savePdf(const QByteArray& pdf) {
    if (pdf.isEmpty())
        giveUpPrinting();
    else if (replaceFiles(folder_, {{pdfName, pdf}}))
        finishPrinting("已保存为\n" + pdfPath());
    else
        finishPrinting(notPrinted + ("：无法写入\n" + pdfPath()));
}

void ReportPanel::giveUpPrinting() {
    if (stage_ == Stage::Printing)
        abandonView();
    ++pageNumber_;
    pageIsLost_ = true;
    finishPrinting(notPrinted);
}

void ReportPanel::finishPrinting(const QString& outcome) {
    stage_ = Stage::Idle;
    poll_.stop();
    deadline_.stop();
    untilPrinted_.quit();
    QTimer::singleShot(0, this, [this] { // not from within one of the engine's signals
        open(std::exchange(openAfterPrinting_, {}));
        replaceLostPage();
        if (printAgain_)
            print();
    });

    if (printButton_ && printButton_->isVisible())
        QToolTip::showText(printButton_->mapToGlobal(printButton_->rect().center()), outcome, printButton_);
    else // once the window has gone, which would take the tip with it
        QTimer::singleShot(0, qApp, [outcome] { QToolTip::showText(QCursor::pos(), outcome); });
}

QString ReportPanel::pdfPath() const {
    return QDir::toNativeSeparators(folder_.absoluteFilePath(pdfName));
}

} // namespace brimvex
