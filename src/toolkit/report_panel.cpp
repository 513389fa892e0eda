#include "toolkit/report_panel.h"

#include "core/files.h"
#include "core/report.h"

#include <QBuffer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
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
constexpr auto longestPrint = 60s;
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

/// A callback for the engine, which also runs its callbacks while their page is being destroyed. This
/// one passes the result on through the event loop, and only to a receiver that is still there.
template <typename Function>
auto queuedTo(QObject* receiver, Function function) {
    return [guard = QPointer(receiver), function](const auto& result) {
        if (guard)
            QTimer::singleShot(0, guard, [function, result] { function(result); });
    };
}

} // namespace

ReportPanel::ReportPanel(const QString& name, const Context& context)
    : WebPanel(name), site_(context.site), folder_(context.reportFolder) {}

/// Lets a print come to its end: the user wants the paper, and the engine crashes if its page goes.
ReportPanel::~ReportPanel() {
    if (printing_) {
        QTimer::singleShot(longestPrint, &untilPrinted_, &QEventLoop::quit);
        untilPrinted_.exec(QEventLoop::ExcludeUserInputEvents);
    }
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
}

void ReportPanel::open(const QUrl& address) {
    if (address.isEmpty())
        return;
    if (address.isLocalFile() && !view().url().isEmpty())
        runInPage("reportView.retire()");
    hasPage_ = true;
    WebPanel::open(address);
}

void ReportPanel::openUsagePage(const QUrl& address) {
    if (address.isEmpty())
        return;
    auto* unseen = new QWebEnginePage(this);
    connect(unseen, &QWebEnginePage::loadFinished, unseen, &QObject::deleteLater);
    unseen->load(address);
}

void ReportPanel::publish(Tarq& design, const PictureBox& schematic, const PictureBox& buildUp) {
    const QString page = folder_.absoluteFilePath(reportPageName);
    if (WriteReport(design, site_, folder_, schematic.bitmap(), buildUp.bitmap())) {
        drawings_ = {schematic.drawing(), buildUp.drawing()};
        open(QUrl::fromLocalFile(page));
    } else {
        hasPage_ = false;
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

/// Shows finer renderings in place of the two bitmaps, which have one dot per pixel.
void ReportPanel::sharpenPictures(double sharpness) {
    if (view().url().isLocalFile()) {
        runInPage(QString("reportView.sharpen('%1', '%2')")
                      .arg(dataUrl(drawings_[0].render(sharpness).image),
                           dataUrl(drawings_[1].render(sharpness).image)));
    }
}

void ReportPanel::print() {
    if (!std::exchange(printing_, true))
        printWhenReady(QDeadlineTimer(longestPrint / 2));
}

/// Waits for the page last asked for, so that the paper never shows the one before it.
void ReportPanel::printWhenReady(QDeadlineTimer patience) {
    if (!hasPage_ || patience.hasExpired()) {
        finishPrinting(hasPage_ ? "未能打印" : "");
        return;
    }
    const auto printOrAskAgain = [this, patience](const QVariant& loaded) {
        if (loaded.toBool() && hasPage_)
            printNow();
        else
            QTimer::singleShot(50ms, this, [this, patience] { printWhenReady(patience); });
    };
    runInPage("reportView.isLoaded()", queuedTo(this, printOrAskAgain));
}

void ReportPanel::printNow() {
    sharpenPictures(paperSharpness);
    runInPage("reportView.fitOneSheet()");

    const QPrinterInfo destination = printerToUse();
    if (destination.isNull()) {
        view().page()->printToPdf(queuedTo(this, [this](const QByteArray& pdf) { savePdf(pdf); }), a4Sheet());
        return;
    }
    // The engine prints an image of the page, on a thread of its own that needs the printer to its end.
    auto* printer = new QPrinter(destination, QPrinter::HighResolution);
    printer->setResolution(std::min(printer->resolution(), mostPrinterDpi));
    printer->setPageLayout(a4Sheet());
    const auto finish = [this, printer](bool printed) {
        delete printer;
        finishPrinting(printed ? "已发送到打印机" : "未能打印");
    };
    connect(&view(), &QWebEngineView::printFinished, this, finish, Qt::SingleShotConnection);
    view().print(printer);
}

void ReportPanel::savePdf(const QByteArray& pdf) {
    const bool saved = !pdf.isEmpty() && replaceFiles(folder_, {{pdfName, pdf}});
    finishPrinting((saved ? "已保存为\n" : "无法写入\n") + pdfPath());
}

void ReportPanel::finishPrinting(const QString& outcome) {
    printing_ = false;
    untilPrinted_.quit();
    if (printButton_)
        QToolTip::showText(printButton_->mapToGlobal(printButton_->rect().center()), outcome, printButton_);
}

QString ReportPanel::pdfPath() const {
    return QDir::toNativeSeparators(folder_.absoluteFilePath(pdfName));
}

} // namespace brimvex
