/*
 * Pins down how text becomes a number and a number becomes text. Unreadable text and values that
 * are not finite must end as zero, and output stays in plain decimal form in any locale. Two kinds
 * of rounding are kept apart: Round takes halves to the even digit, Format takes them away from
 * zero.
 */
#include "core/numbers.h"
#include "support/printing.h"

#include <QLocale>

#include <cmath>

namespace brimvex {

TEST(Numbers, ATextCountsAsItsLeadingNumber) {
    // Spaces are dropped and reading stops where the number cannot go on, so " 1 5" is 15 and "2E"
    // is 2. An overflow gives zero, not infinity.
    const std::vector<std::pair<QString, double>> cases{
        {"12.5V", 12.5}, {" 1 5", 15},   {"-3", -3}, {"+4", 4},  {".5", 0.5}, {"1E2", 100}, {"1e-2x", 0.01},
        {"2E", 2},       {"1.2.3", 1.2}, {"1,5", 1}, {"V12", 0}, {"", 0},     {"-", 0},     {"+-1", 0},
        {"1E999", 0},    {"1E-999", 0},  {"nan", 0}, {"inf", 0}, {"0x10", 0}, {"十二", 0},  {"3-4", 3},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(toNumber(text), number) << text;
    // -0 == 0 holds, so only the sign bit can reveal a negative zero.
    EXPECT_FALSE(std::signbit(toNumber(u"-0")));
}

TEST(Numbers, ANumberIsWrittenInItsShortestPlainForm) {
    const std::vector<std::pair<double, QString>> cases{
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {100, "100"},
        {-2, "-2"},
        {0.00001, "0.00001"},
        {-0.0, "0"},
        {1e17, "100000000000000000"},
        {NAN, "0"},
        {-INFINITY, "0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(toText(number), text);
    // A positive number has a space where the minus sign would stand.
    EXPECT_EQ(toPaddedText(650), " 650 ");
    EXPECT_EQ(toPaddedText(-3.2), "-3.2 ");
}

TEST(Numbers, HalvesAreRoundedAsOnPaper) {
    struct Case {
        double value;
        int decimals;
        double toEven;
        QString pattern;
    };
    // 1.005 is stored slightly below the half, yet Format must round it as the decimals read, to
    // 1.01. A result of zero carries no minus sign.
    for (const Case& c : std::vector<Case>{{2.5, 0, 2, "3"},
                                           {3.5, 0, 4, "4"},
                                           {0.125, 2, 0.12, "0.13"},
                                           {-0.25, 1, -0.2, "-0.3"},
                                           {1.005, 2, 1, "1.01"},
                                           {8.1 / 20, 2, 0.4, "0.41"},
                                           {18.2 * 2.5, 0, 46, "46"},
                                           {9.9996, 3, 10, "10.000"},
                                           {12, 2, 12, "12.00"},
                                           {0, 1, 0, "0.0"},
                                           {-0.004, 2, 0, "0.00"},
                                           {1e-300, 2, 0, "0.00"},
                                           {0.5, 0, 0, "1"},
                                           {NAN, 2, 0, "0.00"}}) {
        EXPECT_EQ(Round(c.value, c.decimals), c.toEven) << c.value;
        EXPECT_EQ(Format(c.value, c.decimals), c.pattern);
    }
}

TEST(Numbers, TheLocaleChangesNothing) {
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(Format(toNumber(u"1234.5"), 2), "1234.50");
    // The default locale is shared by the whole process, so later tests would otherwise run with
    // the German one.
    QLocale::setDefault(QLocale::system());
}

} // namespace brimvex
