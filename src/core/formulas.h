#pragma once

#include <optional>

/// The design formulas that the steps share. Each rounds its result as the step shows it, and gives 0
/// for arguments that it cannot be evaluated for.
namespace brimvex {

/// Power (W) of one output.
double CalcPo(double voV, double ioA);

/// Share (%) of one output in the total power, to 0.1 %.
double CalcKL(double poW, double totalW);

/// Ripple (V) on the bulk capacitor, which charges for the share `dch` of each half wave.
double CalcBulkRipple(double pinW, double dch, double vacMinV, double flHz, double cdcUf);

/// Turns ratio Np / Ns1.
double CalcTurnsRatio(double vroV, double vo1V, double vf1V);

/// Fewest primary turns that keep the flux density within Bm at the given current.
double CalcNpMin(double lpUh, double currentA, double bmT, double aeMm2);

/// Turns of a further winding, scaled from the reference output by voltage plus diode drop.
double CalcSecTurns(double voltageV, double vfV, double vo1V, double vf1V, double ns1);

/// Centre-leg air gap (mm) that gives the inductance with the turns and area given.
double CalcGap(double lpUh, double np, double aeMm2);

/// Rms current (A) of one output winding.
double CalcIrmsSec(double idsRmsA, double duty, double vroV, double klPercent, double voV, double vfV);

/// Thickest useful strand (mm): twice the skin depth of copper.
double CalcSkinDia(double fsKhz);

/// Diameter (mm) of the one wire that carries the current at the density given (A/mm²).
double CalcWireDia(double currentA, double density);

/// Copper cross-section (mm²) of one turn.
double CalcCuArea(double diameterMm, double strands);

/// Reverse voltage (V) across a winding's rectifier at the highest input.
double CalcDiodeVr(double voltageV, double vfV, double vdcMaxV, double vroV);

/// Ripple current (A) of an output capacitor.
double CalcIcap(double isecA, double ioA);

/// Ripple voltage (V) of an output capacitor: its charge ripple plus the drop across its ESR.
double CalcVcap(double ioA, double duty, double coUf, double fsKhz, double idsPeakA, double vroV,
                double esrMilliOhm, double klPercent, double voV, double vfV);

/// The duty figure of step 6, at the highest input; empty where it cannot be evaluated.
std::optional<double> CalcRealDuty(double vo1V, double ns1, double np, double vdcMaxV, double vf1V);

/// Oscillator frequency (kHz) of an IC with the constant `k`.
double CalcFic(double k, double rtKiloOhm, double ctUf);

} // namespace brimvex
