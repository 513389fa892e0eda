#include "services/about_box.h"

#include "toolkit/layout.h"

#include <QKeyEvent>
#include <QProcess>

namespace brimvex {
namespace {

QLayout* etchedSeparator() {
    QBoxLayout* lines = column({});
    lines->setSpacing(0);
    for (const QColor colour : {Qt::gray, Qt::white}) {
        auto* line = new QFrame;
        line->setObjectName(indexed("Line1", lines->count()));
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setFixedHeight(1);
        setColour(line, QPalette::WindowText, colour);
        lines->addWidget(line);
    }
    return lines;
}

} // namespace

frmAbout::frmAbout(const Context& context, RegistryLookup registry)
    : Window(context, "frmAbout", QString("About ") + applicationTitle, Kind::Dialog),
      registry_(std::move(registry)) {
    picIcon->showResource("logo");
    setBold(lblTitle);
    cmdOK->setDefault(true);

    QBoxLayout* identity = row({picIcon, column({lblTitle, lblVersion, lblDescription}), gap});
    identity->setSpacing(18);
    setLayout(column({identity, etchedSeparator(), row({lblDisclaimer, gap, column({cmdOK, cmdSysInfo})})}));
    layout()->setSpacing(14);
    layout()->setContentsMargins(18, 18, 18, 14);
    setFixedSize(sizeHint() + QSize(18, 0));
    centre();

    cmdOK->onClick([this] { close(); });
    cmdSysInfo->onClick([this] { StartSysInfo(); });
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        cmdOK->click();
    else
        Window::keyPressEvent(event);
}

void frmAbout::StartSysInfo() {
    const std::optional<QString> program = systemInfoProgram(registry_);
    if (!program || !QProcess::startDetached(*program, {}))
        inform("System Information Is Unavailable At This Time");
}

} // namespace brimvex
