#pragma once

#include <optional>

/// The arithmetic that belongs to one step each. An empty result means that the inputs do not
/// determine the figure, and the step keeps the one it has.
namespace brimvex {

// Steps 1 and 2

std::optional<double> inputPower(double poutW, double efficiencyPercent);

/// Bulk capacitor (µF) whose ripple is 11 % of the highest AC input.
double bulkCapacitorEstimate(double pinW, double vacMinV, double vacMaxV, double flHz);

/// Whole volts on the bulk capacitor: the mains peak less the ripple.
double dcBusVoltage(double vacV, double rippleV);

// Step 3

/// Reflected voltage (V) that resets the core at the given duty and the lowest input.
std::optional<double> reflectedVoltage(double duty, double vdcMinV);

// Step 4

/// Length (µs) of the given share of one switching period.
std::optional<double> switchingTime(double share, double fsKhz);

/// Primary inductance (whole µH) for the ripple factor at full load and the lowest input.
std::optional<double> primaryInductance(double vdcMinV, double duty, double pinW, double fsKhz, double krf);

/// Drain current (A) at the middle of the ramp.
double midRampCurrent(double pinW, double vdcMinV, double duty);

/// Peak-to-peak ripple (A) of the drain current.
std::optional<double> rippleCurrent(double vdcMinV, double duty, double lmUh, double fsKhz);

double peakDrainCurrent(double midRampA, double rippleA);
double rmsDrainCurrent(double midRampA, double rippleA, double duty);

/// Highest DC input (V) at which full load still conducts continuously; negative if it always does.
std::optional<double> ccmBoundary(double lmUh, double fsKhz, double pinW, double vroV);

// Step 5

/// Area product Ae × Aw (mm⁴) that the transformer needs.
double areaProduct(double lmUh, double idsPeakA, double idsRmsA, double bsT);

/// Primary current (A) at which the core reaches Bs.
std::optional<double> saturationCurrent(double np, double bsT, double aeMm2, double lmUh);

/// Window area (mm²) less the margin tapes, which run the winding depth at both ends.
double netWindingArea(double windowMm2, double windowWidthMm, double centreLegMm, double marginMm);

/// Current density (A/mm²) of a primary that has half of a window 40 % full of copper.
std::optional<double> primaryCurrentDensity(double idsRmsA, double np, double netAreaMm2);

// Step 7

/// Strands of the skin-limit diameter that hold the copper of one thicker wire.
double strandCount(double wireMm, double skinLimitMm);

/// Diameter (mm) of the strands that share the copper of one wire.
double strandDiameter(double wireMm, double strands);

enum class Fit { Pass, Tight, Overfull };

/// Verdict on the share of the net winding area that is copper, taken to two decimals.
Fit windowFit(double fillRatio);

} // namespace brimvex
