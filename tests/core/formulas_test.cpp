/*
 * Holds the design formulas to figures worked out beforehand. One test gives ordinary input and
 * expects rounded results, a second gives input without a usable answer and expects zero. The
 * third runs CalcSnubber three times on one Tarq, so each run starts from what the last one left.
 */
#include "core/formulas.h"
#include "core/snubber.h"
#include "core/step_formulas.h"

#include <gtest/gtest.h>

namespace brimvex {

TEST(Formulas, GiveTheWorkedFigures) {
    EXPECT_DOUBLE_EQ(CalcKL(10, 22), 45.5);
    // From here on the match is exact, so a change in rounding fails too: 100 / (5 + 0.5) = 18.18
    // must come out as 18.2.
    EXPECT_EQ(CalcBulkRipple(27.5, 0.2, 85, 50, 100), 18.3);
    EXPECT_EQ(CalcTurnsRatio(100, 5, 0.5), 18.2);
    EXPECT_EQ(CalcNpMin(500, 1.5, 0.32, 19.2), 122.1);
    EXPECT_EQ(CalcSecTurns(15, 1.2, 5, 0.5, 6.2), 18.3);
    EXPECT_EQ(CalcGap(500, 45, 50), 0.25);
    EXPECT_EQ(CalcIrmsSec(0.5, 0.2, 100, 50, 9.5, 0.5), 5); // √4 × 0.5 × 50 / 10
    EXPECT_EQ(CalcSkinDia(100), 0.42);
    EXPECT_EQ(CalcWireDia(2, 5), 0.71);
    EXPECT_EQ(CalcCuArea(0.51, 1), 0.2);
    EXPECT_EQ(CalcDiodeVr(5, 0.5, 375, 100), 26);
    EXPECT_EQ(CalcIcap(5, 3), 4);
    EXPECT_EQ(CalcVcap(2, 0.5, 1000, 100, 1, 100, 30, 50, 9.5, 0.5), 0.16); // 0.01 of charge, 0.15 of ESR
    EXPECT_EQ(CalcRealDuty(5, 1, 20, 410, 0.5), 0.25);
    EXPECT_EQ(CalcFic(1.72, 10, 0.0033), 52.121);
    EXPECT_EQ(bulkCapacitorEstimate(27.5, 85, 265, 50), 62.8);
}

TEST(Formulas, GiveZeroWhereTheyCannotBeEvaluated) {
    // Among these, 1e200 × 1e200 overflows, CalcIcap would take the root of 4 − 9, and
    // CalcWireDia(-1, -5) has a positive quotient yet must still give zero.
    const std::vector<double> results{
        CalcPo(1e200, 1e200),
        CalcKL(10, -5),
        CalcBulkRipple(27.5, 0.2, 85, 50, -1),
        CalcTurnsRatio(100, -5, 0.5),
        CalcNpMin(500, 1.5, -0.3, 19.2),
        CalcSecTurns(15, 1.2, -0.5, 0.5, 6),
        CalcGap(-500, 45, 50),
        CalcIrmsSec(0.5, 1.2, 100, 50, 5, 0.5),
        CalcIrmsSec(0.5, 0.4, 100, 50, 5, -5),
        CalcSkinDia(0),
        CalcWireDia(-1, 5),
        CalcWireDia(-1, -5),
        CalcDiodeVr(5, 0.5, 375, -1),
        CalcIcap(2, 3),
        CalcVcap(2, 0.5, 1000, 0, 1, 100, 30, 50, 9.5, 0.5),
        CalcVcap(2, 0.5, 1000, 100, 1, 100, 0, 50, 9.5, 0.5),
        CalcFic(1000, 10, 0),
        bulkCapacitorEstimate(27.5, 0, 265, 50),
        areaProduct(-500, 1.5, 0.8, 0.42),
    };
    // NaN equals nothing, so it would fail here as well.
    EXPECT_EQ(results, std::vector<double>(results.size(), 0));
    EXPECT_FALSE(CalcRealDuty(5, 1, 20, 410, 0));
    EXPECT_FALSE(CalcRealDuty(5, 1, 20, 10, 0.5));
}

TEST(Snubber, SizesTheClampAndKeepsWhatIsUndetermined) {
    const auto results = [](const Tarq& s) { return std::vector{s.Rp, s.Rsn, s.Csn, s.Cvv, s.MosUmax}; };
    Tarq state{.DCinputVoltMax = 373, .WorkPinlv = 100, .IdsPeak = 1, .ICImax = 1.2, .Vc = 120, .Cvp = 5};

    CalcSnubber(state); // no leakage yet
    EXPECT_EQ(results(state), (std::vector<double>{0, 0, 0, 0, 373}));

    state.Lk = 10;
    CalcSnubber(state);
    // 0.5 × 10 × 1² × 100 / 1000 gives 0.5, 120² / 0.5 / 1000 gives 28.8, 1.2 × 120 gives 144, and
    // 373 + 144 gives 517.
    EXPECT_EQ(results(state), (std::vector<double>{0.5, 28.8, 6.94444, 144, 517}));

    state.Lk = -10;
    state.Cvp = 0;
    CalcSnubber(state);
    // A negative Rp and a zero Cvp leave no valid Rsn or Csn, so those of the second run must
    // stay.
    EXPECT_EQ(results(state), (std::vector<double>{-0.5, 28.8, 6.94444, 144, 517}));
}

} // namespace brimvex
