#include "app/application.h"
#include "toolkit/theme.h"
#include "toolkit/web_panel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace brimvex;

    prepareWebEngine();
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Brimvex");
    QApplication::setDesktopFileName("brimvex");
    theme::apply();

    Application application(readSettings(settingsFile()));
    // Not quit(), which would close the other windows and have each ask the exit question.
    QObject::connect(&application.context().windows, &Navigator::finished, [] { QApplication::exit(0); });
    application.Main();
    return QApplication::exec();
}
