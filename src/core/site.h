#pragma once

#include <QString>
#include <QUrl>

namespace brimvex {

/// The page addresses of the maker's web site. Without a site every address is empty, and a web
/// panel opens nothing for an empty address.
class Site {
public:
    explicit Site(const QString& SiteBase);

    /// With its scheme and without a closing slash.
    QString base() const { return base_; }

    /// The base, the fixed `path`, and `value` percent-encoded.
    QUrl page(const QString& path, const QString& value = {}) const;

    QUrl usagePage(const QString& type, const QString& userId) const;
    QUrl downloadPage() const;

private:
    QString base_;
};

/// The page of an IC at the address that the catalogue gives; empty unless that is a web address.
QUrl icPage(const QString& icUrl, const QString& find);

} // namespace brimvex
