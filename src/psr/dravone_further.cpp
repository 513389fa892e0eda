#include "psr/dravone.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

// The methods for other circuit types, for conductors and for resonance, which no window calls.
namespace brimvex {
namespace {

constexpr double copperResistivity = 0.0179; // Ω·mm²/m
constexpr double copperDensity = 8.95;       // g/cm³

// Kinds of conductor
constexpr double roundWire = 1;
constexpr double stranded = 2;
constexpr double foil = 3;
constexpr double roundSecondaryWire = 4;

/// A current times a resistance or a voltage, as a drop or a loss is stated.
double magnitude(double current, std::optional<double> factor) {
    return std::abs(roundAway(current * factor.value_or(0), 3));
}

} // namespace

/// The fields that the sizing of one winding fills.
struct Dravone::Conductor {
    double& strands;
    double& area;
    double& foilThickness;
    double& foilWidth;
    bool needsSkinDepth; ///< without one the primary keeps its strands, and the secondary has no size
};

// Times, skin depth and input current

double Dravone::TonOff() const {
    return WorkPinlv > 0 ? roundAway(1e6 / WorkPinlv, 3) : 0;
}

double Dravone::Ton() const {
    return roundAway(Zhankongbi * TonOff(), 3);
}

double Dravone::Toff() const {
    return TonOff() - Ton();
}

double Dravone::QufuShengdu() const {
    return WorkPinlv > 0 ? roundAway(66.1 / std::sqrt(WorkPinlv), 3) : 0;
}

double Dravone::InputCurrent() {
    return DCinputVoltMin > 0 ? finiteOrZero(power / XiaoLv() / DCinputVoltMin) : 0;
}

// Turns by circuit type

bool Dravone::canCarryFlux() const {
    return Citongmidu * Ae * WorkPinlv != 0;
}

double Dravone::QiaoShiPriTurns() {
    if (DianluType == 1) {
        peakCurrent();
        fluxDensityIfCoreKnown();
    }
    if (!canCarryFlux())
        return 0;

    const double flux = Citongmidu * 0.001 * Ae;
    if (DianluType == 1) {
        const double inductance = PriLm().value_or(0);
        return roundAway(Ipkp * (1000 * inductance) / flux, 0);
    }
    if (DianluType == 2)
        return roundAway(Ton() * DCinputVoltMax / flux, 0);
    if (DianluType == 3 || DianluType == 4 || DianluType == 5)
        return roundAway(Ton() * DCinputVoltMin / flux, 0);
    if (DianluType == 6) // a square wave, with the flux density in gauss and the area in cm²
        return roundAway(DCinputVoltMax * 1e8 / (Citongmidu * 4 * 10 * Ae * 0.01 * WorkPinlv), 0);
    return 0;
}

double Dravone::QiaoShiSecTurns() {
    if (DianluType == 1) {
        fluxDensityIfCoreKnown();
        if (!canCarryFlux() || Ton() * DCinputVoltMin == 0)
            return 0;
        const double ratio = Toff() * DCoutputVolt / (Ton() * DCinputVoltMin);
        return Round(ratio * QiaoShiPriTurns(), 0);
    }
    if (DianluType == 2)
        return roundAway(QiaoShiPriTurns() * DCoutputVolt * TonOff() / (Ton() * DCinputVoltMin), 0);
    if (DianluType == 3)
        return roundAway(DCoutputVolt / (1 - Zhankongbi) / DCinputVoltMax * QiaoShiPriTurns(), 0);
    if ((DianluType == 4 || DianluType == 5) && canCarryFlux())
        return roundAway(Ton() * DCoutputVolt / (Citongmidu * 0.001 * Ae), 0);
    if (DianluType == 6 && DCinputVoltMin > 0)
        return roundAway(DCoutputVolt / DCinputVoltMin * QiaoShiPriTurns(), 0);
    return 0;
}

double Dravone::Nps() {
    const double secondary = QiaoShiSecTurns();
    return secondary > 0 ? Round(QiaoShiPriTurns() / secondary, 1) : 0;
}

// Inductances, gap, switch voltage and core size

std::optional<double> Dravone::SecLm() const {
    if (DCoutputCurrent <= 0 || K == 0)
        return std::nullopt;
    return roundAway(Toff() * DCoutputVolt / (DCoutputCurrent * K), 3);
}

std::optional<double> Dravone::SecTurnsRcc() {
    const double inductance = PriLm().value_or(0);
    if (inductance <= 0)
        return std::nullopt;
    const double primary = QiaoShiPriTurns();
    const double ratio = SecLm().value_or(0) / inductance;
    return ratio < 0 ? std::nullopt : std::optional(primary * std::sqrt(ratio));
}

std::optional<double> Dravone::AirGap() {
    const double inductance = PriLm().value_or(0);
    if (inductance <= 0)
        return std::nullopt;
    return roundAway(1e-6 * square(QiaoShiPriTurns()) * Ae * 12.56 * 0.01 / inductance, 3);
}

double Dravone::Ls() {
    if (BobbinWidht <= 0)
        return 0;
    constexpr double cm = 0.1;
    const double henriesPerCm =
        1e-8 * square(QiaoShiPriTurns()) * 1.26 * BobbinLv * cm / (BobbinWidht * 2 * cm);
    return roundAway(1e6 * henriesPerCm * (BobbinHeight * cm / 3 + 0.025), 2);
}

double Dravone::Lsl() {
    double leastDuty = 0;
    if (DCoutputVolt > 0 && DCinputVoltMax > 0) {
        const double secondary = QiaoShiSecTurns();
        const double primary = QiaoShiPriTurns();
        if (primary == 0)
            return 0;
        leastDuty = DCoutputVolt / (secondary / primary * DCinputVoltMax - 1);
    }
    if (DCoutputCurrent <= 0)
        return 0;
    return Round((1 - leastDuty) * DCoutputVolt / (DCoutputCurrent * 0.2) * TonOff(), 2);
}

double Dravone::MosV() {
    const double input = highestInput();
    const double secondary = QiaoShiSecTurns();
    if (secondary <= 0)
        return 0;
    const double current = InputCurrent();
    const double spike = current * 4 * 1e-6 * 0.1 * PriLm().value_or(0) * WorkPinlv * 6.28;
    return Round(spike + input + QiaoShiPriTurns() / secondary * (DCoutputVolt + 1), 0);
}

double Dravone::AwAe() {
    currentDensity();
    fluxDensity();
    return roundAway(areaProduct(power * 2 * Ton()), 0);
}

// Conductors

double Dravone::PriWireSize() {
    return sizeConductor({PriWireGushu, PriWireMianji, PriFoilThick, PriFoilWidht, false}, PriWireType,
                         InputCurrent());
}

double Dravone::SecWireSize() {
    return sizeConductor({SecWireGushu, SecWireMianji, SecFoilThick, SecFoilWidht, true},
                         WIRETYPE == roundSecondaryWire ? roundWire : WIRETYPE, DCoutputCurrent);
}

double Dravone::sizeConductor(const Conductor& conductor, double kind, double current) const {
    const double copper = current / DianliuMidu;
    const double skinLimit = 2 * QufuShengdu();

    if (kind == foil) {
        conductor.foilWidth = roundAway(BobbinWidht - Margin - 1, 1);
        if (DianliuMidu == 0 || conductor.foilWidth == 0)
            return 0;
        conductor.foilThickness = std::min(roundAway(copper / conductor.foilWidth, 3), skinLimit);
        conductor.area = roundAway(conductor.foilThickness * conductor.foilWidth, 5);
        conductor.strands = conductor.foilThickness;
        return conductor.foilWidth;
    }
    if ((kind != roundWire && kind != stranded) || DianliuMidu == 0 || copper < 0)
        return 0;

    const double singleWire = roundAway(1.13 * std::sqrt(copper), 2);
    if (kind == roundWire)
        conductor.strands = 1;
    else if (skinLimit > 0)
        conductor.strands = roundAway(square(singleWire / skinLimit), 0);
    else if (conductor.needsSkinDepth)
        return 0;
    conductor.strands = std::max(conductor.strands, 1.0);

    const double diameter = roundAway(singleWire / std::sqrt(conductor.strands), 2);
    conductor.area = roundAway(square(diameter / 2) * 3.14 * conductor.strands, 5);
    return diameter;
}

double Dravone::resistance(double turns, double area) const {
    return roundAway(turns * BobbinLv * copperResistivity / area / 1000, 5);
}

double Dravone::copperWeight(double turns, double area) const {
    return roundAway(1e-3 * BobbinLv * turns * area * copperDensity, 6);
}

std::optional<double> Dravone::PriWireDCR() {
    return PriWireMianji > 0 ? std::optional(resistance(QiaoShiPriTurns(), PriWireMianji)) : std::nullopt;
}

double Dravone::SecWireDCR() {
    return SecWireMianji > 0 ? resistance(QiaoShiSecTurns(), SecWireMianji) : 0;
}

std::optional<double> Dravone::PriWinWireWeigh() {
    return copperWeight(QiaoShiPriTurns(), PriWireMianji);
}

std::optional<double> Dravone::WinWireWeigh() {
    return copperWeight(QiaoShiSecTurns(), SecWireMianji);
}

std::optional<double> Dravone::PriWinYaJiang() {
    const double current = InputCurrent();
    return magnitude(current, PriWireDCR());
}

std::optional<double> Dravone::WinYaJiang() {
    return magnitude(DCoutputCurrent, SecWireDCR());
}

std::optional<double> Dravone::PriWinlost() {
    const double current = InputCurrent();
    return magnitude(current, PriWinYaJiang());
}

std::optional<double> Dravone::Winlost() {
    return magnitude(DCoutputCurrent, WinYaJiang());
}

// Resonance

double Dravone::Fr() const {
    return Lr > 0 && Cr > 0 ? Round(1000 / (6.28 * std::sqrt(Lr * Cr)), 1) : WorkPinlv * 0.1;
}

double Dravone::C3() {
    const double ratio = Nps();
    if (ratio <= 0)
        return 0;
    const double choke = Lsl();
    return choke > 0 ? Round(1e6 / (square(6.28 * Fr()) * square(ratio) * choke), 3) : 0;
}

double Dravone::Vc3() {
    const double capacitance = C3();
    return capacitance > 0 ? Round(Ipkp / capacitance * Ton(), 1) : 0;
}

} // namespace brimvex
