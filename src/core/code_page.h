#pragma once

#include <QByteArray>
#include <QString>

namespace brimvex {

/// The text in code page 936 (GBK), which the report and the site use. A character that the code
/// page lacks becomes a numeric character reference, as it would in a browser's form.
QByteArray toCodePage936(const QString& text);

/// A value made fit to stand in a page address: its code-page-936 bytes, percent-encoded.
QString percentEncoded(const QString& value);

} // namespace brimvex
