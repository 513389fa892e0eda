#pragma once

#include <QString>

namespace brimvex {

/// Where the catalogue is: on `server`, or in `file` when no server is named.
struct CatalogueSettings {
    QString file;
    QString server;
    QString port;
    QString user;
    QString password;
    QString driver; ///< name of the ODBC driver
};

struct Settings {
    QString SiteBase; ///< empty when there is no site
    QString UserID;
    QString TipsText;
    int LatestRev = 0;
    CatalogueSettings catalogue;
    QString reportFolder;
};

/// The user's brimvex/brimvex.ini.
QString settingsFile();

/// Whatever the file lacks, or holds in a form that cannot be read, takes its default.
Settings readSettings(const QString& file);

} // namespace brimvex
