#include "psr/dravone.h"

#include "core/formulas.h"
#include "core/numbers.h"

#include <QMap>

#include <cmath>

// Calls that store are made in statements of their own, since C++ fixes no order within a formula.
namespace brimvex {
namespace {

constexpr double usualK = 4;

double orDefault(double& property, double fallback) {
    if (property <= 0)
        property = fallback;
    return property;
}

/// How much more window the insulation of a safety class takes; 0 for an unknown class.
double safetyFactor(const QString& safetyClass, double marginMm) {
    const QMap<QString, double> factors{
        {"VDE", 2}, {"IEC", 1.8}, {"UL", 1.27}, {"No", 1}, {"Self", roundAway(marginMm / 8 * 2 + 1, 2)}};
    return factors.value(safetyClass.trimmed(), 0);
}

} // namespace

// Inputs with their defaults

double Dravone::XiaoLv() {
    return orDefault(efficiency_, 0.75);
}

double Dravone::currentDensity() {
    return orDefault(DianliuMidu, 5);
}

double Dravone::highestInput() {
    return orDefault(DCinputVoltMax, nDCinputVoltMax());
}

double Dravone::peakCurrent() {
    if (Ipkp <= 0)
        Ipkp = Ipk();
    return Ipkp;
}

double Dravone::fluxDensity() {
    if (Citongmidu <= 0)
        Citongmidu = Bo();
    return Citongmidu;
}

double Dravone::fluxDensityIfCoreKnown() {
    return Ae > 0 ? fluxDensity() : Citongmidu;
}

// Currents and inductance

double Dravone::Po() const {
    return CalcPo(DCoutputVolt, DCoutputCurrent);
}

double Dravone::nDCinputVoltMin() const {
    return AcinputVoltMin * 1.414 - 40;
}

double Dravone::nDCinputVoltMax() const {
    return AcinputVoltMax * 1.414;
}

double Dravone::N() {
    orDefault(DCinputVoltMin, nDCinputVoltMin());
    orDefault(K, usualK);
    orDefault(Vd, 0.5);
    if (Ipkp > 0)
        return Round(DCoutputCurrent * K / Ipkp, 1);
    if (DCoutputVolt <= 0)
        return 0;
    return Round((XiaoLv() * K / (2 * DCoutputVolt) - 1 / (Vd + DCoutputVolt)) * DCinputVoltMin, 1);
}

double Dravone::Ipk() {
    const double ratio = N();
    return ratio > 0 ? Round(K * DCoutputCurrent / ratio, 3) : 0;
}

double Dravone::Rcs() {
    constexpr double senseThresholdV = 0.5;
    return peakCurrent() > 0 ? Round(senseThresholdV / Ipkp, 1) : 0;
}

std::optional<double> Dravone::PriLm() {
    peakCurrent();
    orDefault(power, Po());
    if (WorkPinlv * Ipkp * XiaoLv() <= 0)
        return std::nullopt;
    return roundAway(2 * power / (square(Ipkp) * WorkPinlv * XiaoLv()) * 1000, 3);
}

// The core

double Dravone::Bo() {
    if (Ae <= 0)
        return 0;
    const double inductance = PriLm().value_or(0);
    return Round(10 * (Ipkp * inductance / Ae) - 40, 0);
}

double Dravone::AP() {
    currentDensity();
    fluxDensity();
    return roundAway(areaProduct(Po() * K) * 10, 0);
}

/// What AP and AwAe share, for a window that is one fifth copper.
double Dravone::areaProduct(double load) const {
    const double fluxTimesDensity = Citongmidu * 0.001 * DianliuMidu;
    if (fluxTimesDensity <= 0)
        return 0;
    const double product = safetyFactor(AnGuiLeibie, Margin) * load / (fluxTimesDensity * 0.2);
    return DianluType > 3 ? product / 2 : product;
}

double Dravone::Gap() {
    const double inductance = PriLm().value_or(0);
    return inductance > 0 ? CalcGap(inductance, Np(), Ae) : 0;
}

// Turns

double Dravone::Np() {
    peakCurrent();
    if (fluxDensityIfCoreKnown() <= 0 || Ae == 0)
        return 0;
    const double inductance = PriLm().value_or(0);
    return Round(Ipkp * (1000 * inductance) / (Citongmidu * Ae), 0);
}

double Dravone::Ns() {
    const double primary = Np();
    return Round(primary / N(), 0);
}

double Dravone::Na() {
    return Round(Va * Ns() / DCoutputVolt, 0);
}

// Voltages

double Dravone::Vdr() {
    return reverseVoltage(&Dravone::Ns, DCoutputVolt);
}

double Dravone::Vdar() {
    return reverseVoltage(&Dravone::Na, Va);
}

double Dravone::reverseVoltage(double (Dravone::*turns)(), double windingVolt) {
    const double input = highestInput();
    const double primary = Np();
    return primary > 0 ? Round((this->*turns)() * input / primary + windingVolt, 0) : 0;
}

double Dravone::MosVds() {
    const double secondary = Ns();
    if (secondary <= 0)
        return 0;
    const double inductance = PriLm().value_or(0);
    const double spike = Ipkp * 1e-6 * inductance * WorkPinlv * 6.28;
    return Round(spike + nDCinputVoltMax() + Np() / secondary * (DCoutputVolt + 1), 0);
}

// Wires

double Dravone::Wp() {
    return wireFor(std::abs(Ipkp) / 4);
}

double Dravone::Ws() {
    return wireFor(DCoutputCurrent);
}

double Dravone::Wa() {
    return Wp(); // the feedback winding is wound with the primary's wire
}

double Dravone::wireFor(double current) {
    return CalcWireDia(current, currentDensity());
}

} // namespace brimvex
