#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace brimvex {
namespace {

constexpr int significantDigits = 15;

enum class Halves { ToEven, AwayFromZero };

/// The number digits × 10^exponent.
struct Decimal {
    bool negative = false;
    std::int64_t digits = 0;
    int exponent = 0;
};

Decimal toDecimal(double value) {
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(finiteOrZero(value)),
                      std::chars_format::scientific, significantDigits - 1);
    // 1.005 arrives as 1.00500000000000e+00 and leaves as digits 100500000000000 with exponent
    // -14.
    const std::string_view text(buffer.data(), written.ptr); // d.dddddddddddddde±xx
    const size_t e = text.find('e');

    Decimal decimal{.negative = value < 0};
    for (const char c : text.substr(0, e)) {
        if (c != '.')
            decimal.digits = decimal.digits * 10 + (c - '0');
    }
    decimal.exponent = std::stoi(std::string(text.substr(e + 1))) - (significantDigits - 1);
    return decimal;
}

Decimal rounded(double value, int decimals, Halves halves) {
    const Decimal exact = toDecimal(value);
    // How many trailing digits lie beyond the wanted decimals. For 1.005 to 2 decimals that is 12,
    // so kept is 100 and the rest is exactly half a unit: ToEven stays at 1.00, AwayFromZero goes
    // to 1.01. Negative decimals round to tens, hundreds and so on.
    const int dropped = -decimals - exact.exponent;
    if (dropped <= 0)
        return exact;
    // With more than 15 digits dropped, the value is below a tenth of the last place and rounds to
    // 0. This also keeps unit within 10^15, far inside 64 bits.
    if (dropped > significantDigits)
        return {};

    std::int64_t unit = 1;
    for (int i = 0; i < dropped; ++i)
        unit *= 10;
    const std::int64_t kept = exact.digits / unit;
    const std::int64_t twiceRest = 2 * (exact.digits % unit);
    const bool halfGoesUp = halves == Halves::AwayFromZero || kept % 2 == 1;
    const bool up = twiceRest > unit || (twiceRest == unit && halfGoesUp);
    return {exact.negative, up ? kept + 1 : kept, -decimals};
}

/// The number at the start of `text`; 0 when there is none or a double cannot hold it.
double parse(const std::string& text) {
    double value = 0;
    // On failure from_chars leaves value untouched, so the 0 set above is the result.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value == 0 ? 0 : value; // never -0
}

// Going through text yields the double nearest to the decimal; multiplying by a power of ten could
// add an error of its own.
double toDouble(const Decimal& decimal) {
    return parse(std::to_string(decimal.negative ? -decimal.digits : decimal.digits) + 'e' +
                 std::to_string(decimal.exponent));
}

QString written(Decimal decimal, int leastDecimals) {
    // Drops the sign as well, so that -0.004 to 2 decimals reads 0.00 and not -0.00.
    if (decimal.digits == 0)
        decimal = {};
    for (; decimal.exponent < 0 && decimal.digits % 10 == 0; ++decimal.exponent)
        decimal.digits /= 10;

    // The digits are padded until the point fits: 0.5 with 2 decimals goes from "5" to "50", then
    // "050", then "0.50".
    const int decimals = std::max(leastDecimals, -decimal.exponent);
    QString text = QString::number(decimal.digits) + QString(decimal.exponent + decimals, u'0');
    text = text.rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        text.insert(text.size() - decimals, u'.');
    return decimal.negative ? u'-' + text : text;
}

} // namespace

double toNumber(QStringView text) {
    std::string candidate;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // This only filters characters; from_chars decides where the number ends, so "5-3" is 5.
        if (!QStringView(u"0123456789+-.eE").contains(c))
            break;
        candidate += c.toLatin1();
    }
    // The plus stays on "+-5", which then fails to parse and gives 0; without it the text would
    // read as -5.
    if (candidate.starts_with('+') && !candidate.starts_with("+-"))
        candidate.erase(0, 1); // from_chars accepts no plus sign
    return parse(candidate);
}

QString toText(double value) {
    return written(toDecimal(value), 0);
}

QString toPaddedText(double value) {
    const QString text = toText(value) + u' ';
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString Format(double value, int decimals) {
    return written(rounded(value, decimals, Halves::AwayFromZero), decimals);
}

double Round(double value, int decimals) {
    return toDouble(rounded(value, decimals, Halves::ToEven));
}

double roundAway(double value, int decimals) {
    return toDouble(rounded(value, decimals, Halves::AwayFromZero));
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace brimvex
