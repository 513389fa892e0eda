#pragma once

#include <QString>

#include <optional>

namespace brimvex {

/// The calculation of one flyback transformer with primary-side feedback: store the inputs, then call
/// the methods. A method that finds an input not above 0 stores a default for it, which every later
/// call sees, so the order of the calls matters. What cannot be computed is 0, or empty.
class Dravone {
public:
    Dravone() = default;
    Q_DISABLE_COPY_MOVE(Dravone)

    // Conductors, as PriWireSize and SecWireSize leave them
    double PriWireGushu = 0;  ///< parallel strands; for foil its thickness, mm
    double PriWireMianji = 0; ///< copper cross-section, mm²
    double PriFoilThick = 0;  ///< mm
    double PriFoilWidht = 0;  ///< mm
    double SecWireGushu = 0;  ///< parallel strands; for foil its thickness, mm
    double SecWireMianji = 0; ///< copper cross-section, mm²
    double SecFoilThick = 0;  ///< mm
    double SecFoilWidht = 0;  ///< mm

    // The supply
    double AcinputVoltMax = 0;  ///< V rms
    double AcinputVoltMin = 0;  ///< V rms
    double DCinputVoltMax = 0;  ///< V; by default from the AC input
    double DCinputVoltMin = 0;  ///< V; by default from the AC input
    double DCoutputVolt = 0;    ///< V
    double DCoutputCurrent = 0; ///< A
    double power = 0;           ///< output power, W; by default Po
    double Vd = 0;              ///< drop of the output diode, V; by default 0.5
    double Va = 0;              ///< voltage of the feedback winding, V

    /// Efficiency as a fraction; becomes 0.75 when it is read while not above 0.
    double XiaoLv();
    void XiaoLv(double newValue) { efficiency_ = newValue; }

    // The converter
    double DianluType = 0; ///< circuit type, 1 (flyback) to 6
    double& newDianluType = DianluType;
    double WorkPinlv = 0;  ///< switching frequency, kHz, except where a method says Hz
    double Zhankongbi = 0; ///< duty, fraction
    double K = 0;          ///< secondary peak current over output current; by default 4
    double Ipkp = 0;       ///< primary peak current, A; by default Ipk
    double Lr = 0;         ///< resonant inductance, µH
    double Cr = 0;         ///< resonant capacitance, µF

    // The transformer
    double Ae = 0;           ///< effective core area, mm²
    double Citongmidu = 0;   ///< working flux density, mT; by default Bo
    double DianliuMidu = 0;  ///< current density, A/mm²; by default 5
    QString AnGuiLeibie;     ///< safety class: "VDE", "IEC", "UL", "No" or "Self"
    double Margin = 0;       ///< safety margin, mm
    double BobbinWidht = 0;  ///< winding width, mm
    double BobbinHeight = 0; ///< winding height, mm
    double BobbinLv = 0;     ///< mean length of a turn, mm
    double PriWireType = 0;  ///< 1 round wire, 2 stranded, 3 foil
    double WIRETYPE = 0;     ///< of the secondary: 1 or 4 round wire, 2 stranded, 3 foil

    // Kept for the caller; no method uses them
    QString coreType;
    QString BobbinType;
    double Vda = 0;  ///< drop of the feedback diode, V
    double Ia = 0;   ///< current of the feedback winding, A
    double Ipks = 0; ///< secondary peak current, A
    bool LLC = false;
    double BobbinLD = 0;
    double AW = 0; ///< window area
    double Le = 0; ///< magnetic path length
    double Ve = 0; ///< core volume
    double Weight = 0;
    double Ld = 0;
    double DiodeVolt = 0;   ///< V
    double PcbVolt = 0;     ///< V
    double Siqushijian = 0; ///< dead time
    double PriWireWeight = 0;
    double PriWireHotDCR = 0;
    double SecWireWeight = 0;
    double SecWireHotDCR = 0;

    // What the one-page designer rests on (dravone.cpp)
    double Po() const;              ///< output power, W
    double nDCinputVoltMin() const; ///< V, allowing 40 V of ripple
    double nDCinputVoltMax() const; ///< V
    double N();                     ///< highest turns ratio
    double Ipk();                   ///< primary peak current, A
    double Rcs();                   ///< current-sense resistor, Ω
    std::optional<double> PriLm();  ///< primary inductance, µH
    double Bo();                    ///< best flux density by rule of thumb, mT
    double AP();                    ///< area product, mm⁴
    double Np();                    ///< primary turns
    double Ns();                    ///< secondary turns
    double Na();                    ///< feedback turns
    double Vdr();                   ///< reverse voltage of the output diode, V
    double Vdar();                  ///< reverse voltage of the feedback diode, V
    double MosVds();                ///< switch voltage, V
    double Gap();                   ///< air gap, mm
    double Wp();                    ///< primary wire, mm
    double Ws();                    ///< secondary wire, mm
    double Wa();                    ///< feedback wire, mm

    // Times and skin depth (dravone_further.cpp). These expect WorkPinlv in Hz, and so does every
    // method below that is built on them.
    double TonOff() const;      ///< period, µs
    double Ton() const;         ///< µs
    double Toff() const;        ///< µs
    double QufuShengdu() const; ///< skin depth of copper, mm

    // Turns and magnetics by circuit type
    double InputCurrent();               ///< mean, A
    double QiaoShiPriTurns();            ///< primary turns; expects Hz for every type
    double QiaoShiSecTurns();            ///< secondary turns
    double Nps();                        ///< their ratio
    std::optional<double> SecLm() const; ///< secondary inductance, µH
    std::optional<double> SecTurnsRcc(); ///< secondary turns from the ratio of the inductances
    std::optional<double> AirGap();
    double Ls();   ///< leakage inductance, µH
    double Lsl();  ///< output choke, µH
    double MosV(); ///< switch voltage, V
    double AwAe(); ///< window-area product

    // Conductors
    double PriWireSize();                    ///< diameter of a wire or strand, or width of a foil, mm
    double SecWireSize();                    ///< likewise
    std::optional<double> PriWireDCR();      ///< Ω
    double SecWireDCR();                     ///< Ω
    std::optional<double> PriWinWireWeigh(); ///< g
    std::optional<double> WinWireWeigh();    ///< of the secondary, g
    std::optional<double> PriWinYaJiang();   ///< voltage drop, V
    std::optional<double> WinYaJiang();      ///< of the secondary, V
    std::optional<double> PriWinlost();      ///< copper loss, W
    std::optional<double> Winlost();         ///< of the secondary, W

    // Resonance
    double Fr() const; ///< kHz; a tenth of WorkPinlv without Lr and Cr
    double C3();       ///< the capacitance that resonates at Fr with Lsl seen from the primary
    double Vc3();      ///< the voltage that Ipkp builds on it during Ton

private:
    struct Conductor;

    double peakCurrent();
    double currentDensity();
    double fluxDensity();
    double fluxDensityIfCoreKnown();
    double highestInput();

    double areaProduct(double load) const;
    double reverseVoltage(double (Dravone::*turns)(), double windingVolt);
    double wireFor(double current);
    bool canCarryFlux() const;
    double sizeConductor(const Conductor& conductor, double kind, double current) const;
    double resistance(double turns, double area) const;
    double copperWeight(double turns, double area) const;

    double efficiency_ = 0;
};

} // namespace brimvex
