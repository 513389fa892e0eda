/*
 * Runs the tests within one offscreen QApplication; merely listing them starts no Qt.
 */
#include "toolkit/theme.h"
#include "toolkit/web_panel.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    qunsetenv("DISPLAY");
    // QApplication picks its platform while it is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SUPPORT_DIR "/screen.json");
    qputenv("CUPS_SERVER", "/nonexistent"); // no test may reach a real printer
    brimvex::prepareWebEngine();
    const QApplication qt(argc, argv);
    brimvex::theme::apply();
    return RUN_ALL_TESTS();
}
