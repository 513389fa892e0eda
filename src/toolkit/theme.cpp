/*
 * Gives the application one fixed light look, whatever the desktop's colours, and loads Qt's own
 * Chinese texts. `apply` works on the QApplication, which must therefore exist first.
 */
#include "toolkit/theme.h"

#include "drawing/canvas.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace brimvex::theme {
namespace {

QPalette lightPalette() {
    // This constructor derives the remaining colours from the button and window colours; the calls
    // below replace some of them.
    QPalette palette(QColor(0xF0, 0xF2, 0xF5), QColor(0xF4, 0xF5, 0xF7));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE9, 0xEB, 0xEE));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, `setColor` sets all groups, so the disabled colour has to come second
        // or it would be overwritten.
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, quietInk);
    }
    return palette;
}

} // namespace

QIcon icon(const QString& name) {
    return QIcon(":/pictures/" + name + ".svg");
}

void apply() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
    QApplication::setFont(typeface(13));
    QApplication::setWindowIcon(icon("icon"));

    auto* chinese = new QTranslator(qApp);
    // If the translation cannot be loaded, nothing is installed and Qt's own texts stay as they
    // are.
    if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(chinese);
}

} // namespace brimvex::theme
