/*
 * Converts text to GBK bytes one character at a time, so that each one the code page lacks can be
 * replaced by itself, and percent-encodes those bytes for page addresses.
 */
#include "core/code_page.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace brimvex {

QByteArray toCodePage936(const QString& text) {
    QStringEncoder encode("GBK");
    QStringDecoder decode("GBK");
    const bool available = encode.isValid() && decode.isValid();

    QByteArray bytes;
    // Goes by code points, so a surrogate pair counts as one character.
    for (const char32_t code : text.toUcs4()) {
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        // The encoder substitutes silently, so only the way back shows that it knew the character.
        const QString character = QString::fromUcs4(&code, 1);
        const QByteArray encoded = available ? QByteArray(encode(character)) : QByteArray();
        const bool known = available && QString(decode(encoded)) == character;
        // U+1F600 becomes &#128512; and without a GBK codec so does everything beyond ASCII, each
        // by its number.
        bytes += known ? encoded : "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
    }
    return bytes;
}

// 中 has the bytes D6 D0 and becomes %D6%D0.
QString percentEncoded(const QString& value) {
    return QString::fromLatin1(toCodePage936(value).toPercentEncoding());
}

} // namespace brimvex
