/*
 * Builds web addresses from a configured base or from the catalogue. The Site constructor stores
 * what webAddress accepts, and page appends to it, so a refused base leaves the other page
 * functions with empty addresses too. icPage applies the same check to the catalogue's text.
 */
#include "core/site.h"

#include "core/catalogue.h"
#include "core/code_page.h"

#include <QRegularExpression>

namespace brimvex {
namespace {

/// The text as an http or https address, http being assumed without a scheme; empty for anything else.
QString webAddress(const QString& text) {
    // Without the lookahead, "server:8080/x" would count as having the scheme "server". "mailto:x"
    // does match, gets no http prefix and is refused below.
    static const QRegularExpression scheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:(?!\d+(/|$)))"); // not host:port
    QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    if (!address.contains(scheme))
        address.prepend("http://");

    const QUrl url(address);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return isWeb && url.isValid() && !url.host().isEmpty() ? address : QString();
}

} // namespace

Site::Site(const QString& SiteBase) : base_(webAddress(SiteBase)) {
    // The paths appended later begin with their own slash.
    while (base_.endsWith(u'/'))
        base_.chop(1);
}

QUrl Site::page(const QString& path, const QString& value) const {
    return base_.isEmpty() ? QUrl() : QUrl(base_ + path + percentEncoded(value));
}

QUrl Site::usagePage(const QString& type, const QString& userId) const {
    return page("/html/admin/loginok.asp?type=" + type + "&zhangtai=1&ip=", userId);
}

QUrl Site::downloadPage() const {
    return page("/html/softtongji.asp?type=zvkdown");
}

QUrl icPage(const QString& icUrl, const QString& find) {
    const QString address = icUrl == notAvailable ? QString() : webAddress(icUrl);
    return address.isEmpty() ? QUrl() : QUrl(address + "?find=" + percentEncoded(find));
}

} // namespace brimvex
