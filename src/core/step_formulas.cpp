/*
 * Plain arithmetic with no shared state, so the functions can be called in any order. The formulas
 * scale the units themselves: µH, kHz, mm² and percent go in as they are. Where an input can leave
 * a figure undetermined, the result passes through onlyIf, which turns it into an empty one.
 */
#include "core/step_formulas.h"

#include "core/numbers.h"

#include <cmath>
#include <numbers>

namespace brimvex {
namespace {

// The caller's value is computed before this test, even with a zero divisor. Floating point then
// gives infinity or NaN, which is dropped when determined is false.
std::optional<double> onlyIf(bool determined, double value) {
    return determined ? std::optional(finiteOrZero(value)) : std::nullopt;
}

} // namespace

std::optional<double> inputPower(double poutW, double efficiencyPercent) {
    return onlyIf(efficiencyPercent > 0, poutW / efficiencyPercent * 100);
}

double bulkCapacitorEstimate(double pinW, double vacMinV, double vacMaxV, double flHz) {
    return Round(1e6 * pinW * 0.8 / (vacMinV * 1.414 * 2 * flHz * (vacMaxV * 0.11)), 1);
}

double dcBusVoltage(double vacV, double rippleV) {
    return Round(std::numbers::sqrt2 * vacV - rippleV, 0);
}

std::optional<double> reflectedVoltage(double duty, double vdcMinV) {
    return onlyIf(duty != 1, duty / (1 - duty) * vdcMinV);
}

std::optional<double> switchingTime(double share, double fsKhz) {
    return onlyIf(fsKhz > 0, 1 / fsKhz * 1000 * share);
}

// V² / (W × kHz) is in mH, hence the 1000: 100 V, duty 0.45, 10 W, 50 kHz and factor 0.5 give 2025
// / 500 × 1000 = 4050 µH.
std::optional<double> primaryInductance(double vdcMinV, double duty, double pinW, double fsKhz, double krf) {
    return onlyIf(pinW * fsKhz * krf > 0, Round(square(vdcMinV * duty) / (2 * pinW * fsKhz * krf) * 1000, 0));
}

double midRampCurrent(double pinW, double vdcMinV, double duty) {
    return vdcMinV * duty > 0 ? roundAway(pinW / (vdcMinV * duty), 3) : 0;
}

std::optional<double> rippleCurrent(double vdcMinV, double duty, double lmUh, double fsKhz) {
    return onlyIf(lmUh * fsKhz > 0, roundAway(vdcMinV * duty / (lmUh * fsKhz) * 1000, 3));
}

double peakDrainCurrent(double midRampA, double rippleA) {
    return roundAway(rippleA / 2 + midRampA, 3);
}

// Mean square of a trapezoid, midRamp² + (ripple / 2)² / 3, weighted by the duty.
double rmsDrainCurrent(double midRampA, double rippleA, double duty) {
    return roundAway(std::sqrt((3 * square(midRampA) + square(rippleA / 2)) * duty / 3), 3);
}

// At the boundary V × duty = √(2 × L × f × P), and duty = Vro / (V + Vro), so 1/V is the
// difference below. With 1000 µH, 50 kHz and 25 W the root is 50 V: a Vro of 100 V gives 100 V,
// and 40 V gives −200 V.
std::optional<double> ccmBoundary(double lmUh, double fsKhz, double pinW, double vroV) {
    const double reciprocal = 1 / std::sqrt(2 * (lmUh / 1e6) * (fsKhz * 1000) * pinW) - 1 / vroV;
    return onlyIf(pinW * fsKhz * lmUh > 0 && vroV != 0 && reciprocal != 0, Round(1 / reciprocal, 1));
}

double areaProduct(double lmUh, double idsPeakA, double idsRmsA, double bsT) {
    // The empirical formula gives cm⁴ from henries.
    const double base = 1e4 * (lmUh / 1e6) * std::abs(idsPeakA) * std::abs(idsRmsA) / (bsT * 67.5 * 0.7);
    return finiteOrZero(1e4 * std::pow(base, 1.143));
}

// The 1e-6 of mm² and that of µH cancel, so no factor is needed.
std::optional<double> saturationCurrent(double np, double bsT, double aeMm2, double lmUh) {
    return onlyIf(lmUh > 0, np * bsT * aeMm2 / lmUh);
}

double netWindingArea(double windowMm2, double windowWidthMm, double centreLegMm, double marginMm) {
    // Rounded far below any real area, so that the subtraction's binary noise is not shown.
    return Round(windowMm2 - (windowWidthMm - centreLegMm) * marginMm, 9);
}

std::optional<double> primaryCurrentDensity(double idsRmsA, double np, double netAreaMm2) {
    return onlyIf(np > 0 && netAreaMm2 != 0, idsRmsA / (netAreaMm2 * 0.5 * 0.4 / np));
}

double strandCount(double wireMm, double skinLimitMm) {
    return Round(square(wireMm / skinLimitMm), 0);
}

double strandDiameter(double wireMm, double strands) {
    return finiteOrZero(wireMm / std::sqrt(strands));
}

// Judged on the rounded share: 0.40 still passes, 0.45 is already overfull.
Fit windowFit(double fillRatio) {
    const double shown = roundAway(fillRatio, 2);
    if (shown <= 0.4)
        return Fit::Pass;
    return shown < 0.45 ? Fit::Tight : Fit::Overfull;
}

} // namespace brimvex
