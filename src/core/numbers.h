#pragma once

#include <QString>

/// How figures pass between boxes and the design. Nothing here depends on the locale.
///
/// Every value is first reduced to 15 significant decimal digits and then rounded in decimal, so that
/// 1.005 rounds as it does on paper. A value that is not finite counts as 0, which is how a division
/// by zero or the root of a negative number ends in every formula.
namespace brimvex {

/// The leading number of a text, blanks skipped: "85V" is 85, "1E2" is 100, "abc" and "1E999" are 0.
double toNumber(QStringView text);

/// The shortest plain decimal form: "0.5", "85", "-2".
QString toText(double value);

/// The value between a blank (or its minus sign) and a blank, as the report and drawings print it.
QString toPaddedText(double value);

/// Exactly `decimals` decimals, halves away from zero.
QString Format(double value, int decimals);

/// Rounds halves to the even neighbour.
double Round(double value, int decimals);

/// Rounds halves away from zero: the number that Format shows.
double roundAway(double value, int decimals);

double finiteOrZero(double value);

constexpr double square(double value) {
    return value * value;
}

} // namespace brimvex
