#include "core/settings.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace brimvex {
namespace {

constexpr bool onWindows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;

QString userPath(QStandardPaths::StandardLocation folder, const QString& name) {
    return QDir(QStandardPaths::writableLocation(folder)).filePath(name);
}

QString defaultReportFolder() {
    if (onWindows && QTemporaryFile("c:/brimvex").open())
        return "c:/";
    return userPath(QStandardPaths::DocumentsLocation, "Brimvex");
}

} // namespace

QString settingsFile() {
    return userPath(QStandardPaths::GenericConfigLocation, "brimvex/brimvex.ini");
}

Settings readSettings(const QString& file) {
    const QSettings ini(file, QSettings::IniFormat);
    const auto value = [&ini](const char* key) {
        return ini.value(key).toStringList().join(u','); // QSettings splits a value at its commas
    };

    Settings settings{
        .SiteBase = value("site/base"),
        .UserID = value("site/user_id"),
        .TipsText = value("site/tips_text"),
        .LatestRev = value("site/latest_revision").toShort(),
        .catalogue = {.file = userPath(QStandardPaths::GenericDataLocation, "brimvex/Transformer.sqlite"),
                      .server = value("catalogue/server"),
                      .port = value("catalogue/port"),
                      .user = value("catalogue/user"),
                      .password = value("catalogue/password"),
                      .driver = value("catalogue/driver")},
        .reportFolder = value("report/folder"),
    };
    if (settings.catalogue.driver.isEmpty())
        settings.catalogue.driver = onWindows ? "SQL Server" : "FreeTDS";
    if (settings.reportFolder.isEmpty())
        settings.reportFolder = defaultReportFolder();
    return settings;
}

} // namespace brimvex
