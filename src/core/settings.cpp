/*
 * Loads the settings from an ini file. readIni flattens the file into a hash of lower-case
 * "section/key" names, readSettings looks up each setting there, and an empty driver or report
 * folder is then replaced by a default. A missing file, section or key looks up as an empty
 * string, so it ends the same way as an empty value.
 */
#include "core/settings.h"

#include "core/files.h"

#include <QDir>
#include <QHash>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace brimvex {
namespace {

constexpr bool onWindows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;

QString userPath(QStandardPaths::StandardLocation folder, const QString& name) {
    return QDir(QStandardPaths::writableLocation(folder)).filePath(name);
}

QString defaultReportFolder() {
    // Opening a temporary file tests whether the root of the drive can be written to; the file is
    // removed again when the temporary object is destroyed.
    if (onWindows && QTemporaryFile("c:/brimvex").open())
        return "c:/";
    return userPath(QStandardPaths::DocumentsLocation, "Brimvex");
}

/// Values by "section/key". The file is written by hand, so a value is the rest of its line as it
/// stands: QSettings would make escapes of the backslashes in D:\reports or PC1\SQLEXPRESS.
QHash<QString, QString> readIni(const QString& file) {
    QHash<QString, QString> values;
    QString section;
    for (const QString& rawLine :
         QString::fromUtf8(readFile(file)).remove(QChar::ByteOrderMark).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Keys above the first section header get no prefix.
            section = line.sliced(1).chopped(1).trimmed() + u'/';
        } else if (line.contains(u'=')) { // a comment's key begins with its mark, and is never asked for
            // Takes everything after the first equals sign, so a value such as a password may
            // contain more of them.
            const QString value = line.section(u'=', 1).trimmed();
            // The size test keeps a lone quote from counting as a pair. Quotes let a value keep
            // blanks at its ends, because trimming happens before they are removed.
            const bool quoted = value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"');
            // Lower-casing makes names in the file case-insensitive, so lookups must use lower
            // case. A repeated key overwrites the earlier one.
            values[(section + line.section(u'=', 0, 0).trimmed()).toLower()] =
                quoted ? value.sliced(1).chopped(1) : value;
        }
    }
    return values;
}

} // namespace

QString settingsFile() {
    return userPath(QStandardPaths::GenericConfigLocation, "brimvex/brimvex.ini");
}

Settings readSettings(const QString& file) {
    const QHash<QString, QString> ini = readIni(file);
    // toShort gives 0 for text that is no number or lies outside -32768 to 32767.
    Settings settings{
        .SiteBase = ini["site/base"],
        .UserID = ini["site/user_id"],
        .TipsText = ini["site/tips_text"],
        .LatestRev = ini["site/latest_revision"].toShort(),
        .catalogue = {.file = userPath(QStandardPaths::GenericDataLocation, "brimvex/Transformer.sqlite"),
                      .server = ini["catalogue/server"],
                      .port = ini["catalogue/port"],
                      .user = ini["catalogue/user"],
                      .password = ini["catalogue/password"],
                      .driver = ini["catalogue/driver"]},
        .reportFolder = ini["report/folder"],
    };
    if (settings.catalogue.driver.isEmpty())
        settings.catalogue.driver = onWindows ? "SQL Server" : "FreeTDS";
    // The default is worked out only when needed, since on Windows it touches the disk.
    if (settings.reportFolder.isEmpty())
        settings.reportFolder = defaultReportFolder();
    return settings;
}

} // namespace brimvex
