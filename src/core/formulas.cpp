/*
 * Evaluates the design formulas as pure functions of their arguments, which carry their units in
 * their names. Where a guard rules an argument out, the function returns before its result is
 * used; a result that still comes out infinite or NaN becomes 0 in Round or finiteOrZero.
 * CalcRealDuty is the exception and returns an empty optional, so its caller can tell "no answer"
 * from a duty of 0.
 */
#include "core/formulas.h"

#include "core/numbers.h"

#include <cmath>
#include <numbers>

namespace brimvex {

double CalcPo(double voV, double ioA) {
    return finiteOrZero(voV * ioA);
}

double CalcKL(double poW, double totalW) {
    // Rounding the ratio before scaling gives the 0.1 % steps: 12 W of 36 W is 0.333, hence 33.3.
    return totalW > 0 ? finiteOrZero(100 * Round(poW / totalW, 3)) : 0;
}

double CalcBulkRipple(double pinW, double dch, double vacMinV, double flHz, double cdcUf) {
    if (vacMinV * flHz * cdcUf <= 0)
        return 0;
    // The capacitor is recharged twice per mains cycle, hence 2 × flHz; 1e6 turns µF into F. With
    // 40 W, dch 0.2, 85 V, 50 Hz and 82 µF this is 32 / 0.9857, so 32.5 V.
    return Round((1 - dch) * pinW / (std::numbers::sqrt2 * vacMinV * 2 * flHz * cdcUf / 1e6), 1);
}

double CalcTurnsRatio(double vroV, double vo1V, double vf1V) {
    return vo1V + vf1V > 0 ? Round(vroV / (vo1V + vf1V), 1) : 0;
}

double CalcNpMin(double lpUh, double currentA, double bmT, double aeMm2) {
    // The scales of µH and mm² cancel: 600 µH × 1.5 A / (60 mm² × 0.25 T) is 60 turns.
    return aeMm2 * bmT > 0 ? Round(lpUh * currentA / (aeMm2 * bmT), 1) : 0;
}

double CalcSecTurns(double voltageV, double vfV, double vo1V, double vf1V, double ns1) {
    return vo1V + vf1V > 0 ? Round(ns1 * (voltageV + vfV) / (vo1V + vf1V), 1) : 0;
}

// The factor 1e-4 joins the 1e-7 of µ0 to the 1000 mm of a metre. 60 turns on 60 mm² for 600 µH
// give 0.45 mm.
double CalcGap(double lpUh, double np, double aeMm2) {
    // µ0 × N² × Ae / L, with 12.57 for 4π.
    return lpUh > 0 ? Round(1e-4 * (square(np) * (aeMm2 * 12.57)) / lpUh, 2) : 0;
}

double CalcIrmsSec(double idsRmsA, double duty, double vroV, double klPercent, double voV, double vfV) {
    if (duty * voV <= 0)
        return 0;
    // A duty above 1 makes the root NaN, which Round turns into 0.
    return Round(std::sqrt((1 - duty) / duty) * idsRmsA * (vroV * klPercent * 0.01 / (voV + vfV)), 3);
}

double CalcSkinDia(double fsKhz) {
    return fsKhz > 0 ? Round(132.2 / std::sqrt(fsKhz * 1000), 2) : 0;
}

double CalcWireDia(double currentA, double density) {
    // 1.13 stands for √(4/π).
    return density > 0 ? Round(std::sqrt(currentA / density) * 1.13, 2) : 0;
}

double CalcCuArea(double diameterMm, double strands) {
    return Round(square(diameterMm / 2) * 3.14 * strands, 2);
}

double CalcDiodeVr(double voltageV, double vfV, double vdcMaxV, double vroV) {
    return vroV > 0 ? Round(voltageV + (voltageV + vfV) * vdcMaxV / vroV, 0) : 0;
}

double CalcIcap(double isecA, double ioA) {
    return isecA > 0 ? Round(std::sqrt(square(isecA) - square(ioA)), 5) : 0;
}

double CalcVcap(double ioA, double duty, double coUf, double fsKhz, double idsPeakA, double vroV,
                double esrMilliOhm, double klPercent, double voV, double vfV) {
    if (coUf <= 0 || esrMilliOhm <= 0 || voV + vfV <= 0)
        return 0;
    // 1e6 converts µF and 1000 converts kHz: 2 A at duty 0.5 into 1000 µF at 100 kHz gives 0.01 V.
    // A frequency of 0 has no guard above and ends as 0 in Round.
    const double chargeRipple = 1e6 * (ioA * duty / coUf) / fsKhz / 1000;
    const double esrDrop = idsPeakA * vroV * esrMilliOhm / 1000 * klPercent / 100 / (voV + vfV);
    return Round(chargeRipple + esrDrop, 6);
}

std::optional<double> CalcRealDuty(double vo1V, double ns1, double np, double vdcMaxV, double vf1V) {
    // Dividing before the check does no harm, as a zero divisor yields infinity or NaN, which
    // isfinite then rejects.
    const double duty = vo1V / (ns1 / np * vdcMaxV - vf1V);
    if (ns1 * np * vdcMaxV * vf1V <= 0 || !std::isfinite(duty))
        return std::nullopt;
    return Round(duty, 2);
}

double CalcFic(double k, double rtKiloOhm, double ctUf) {
    return rtKiloOhm * ctUf > 0 ? Round(k / (rtKiloOhm * ctUf), 3) : 0;
}

} // namespace brimvex
