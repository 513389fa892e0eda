#pragma once

#include <QString>

#include <array>

namespace brimvex {

inline constexpr int maxOutputs = 6;

/// One value per output. Element 0 is the regulated reference output.
using PerOutput = std::array<double, maxOutputs>;

enum class Scheme { PWM = 0, PSR = 1, QR = 2 };
enum class IcQuery { None = 0, ByPower = 1, ByPeakCurrent = 2, ByText = 4 };
enum class DiodeRows { None = 0, Vcc = 1, Outputs = 2 };

/// The design state: the one channel between windows. A window reads it when it is activated and
/// stores into it as it computes. It is never saved and never reset.
struct Tarq {
    // The supply (step 1)
    int AcRange = 0;               ///< chosen mains range: 0 is 110 V, 1 is 230 V, 2 is universal
    double AcinputVoltMin = 0;     ///< lowest AC input, V rms
    double AcinputVoltMax = 0;     ///< highest AC input, V rms
    double Fl = 0;                 ///< line frequency, Hz
    Scheme CtrlType = Scheme::PWM; ///< control scheme
    QString CtrlName;              ///< the scheme's name in the catalogue and the report
    int OutQ = 0;                  ///< outputs in use, 1 to 6
    PerOutput Vo{};                ///< output voltage, V
    PerOutput Io{};                ///< output current, A
    PerOutput KL{};                ///< share of the total output power, %
    double PoutMax = 0;            ///< total output power, W
    double Eff = 0;                ///< expected efficiency, %
    double Pin = 0;                ///< input power, W

    // DC input (step 2)
    double Cdc = 0;            ///< bulk capacitor, µF
    double DVdcMax = 0;        ///< ripple on the bulk capacitor, V
    double DCinputVoltMin = 0; ///< lowest DC bus voltage, V
    double DCinputVoltMax = 0; ///< highest DC bus voltage, V

    // Duty (step 3)
    double Zhankongbi = 0; ///< maximum duty, fraction
    double Vro = 0;        ///< output voltage reflected to the primary, V
    double MosVds = 0;     ///< nominal highest switch voltage, V

    // Inductance and drain currents (step 4)
    double WorkPinlv = 0; ///< switching frequency, kHz
    double KRF = 0;       ///< current ripple factor, ΔI / (2 × IEDC)
    double PriLm = 0;     ///< primary inductance, µH
    double IEDC = 0;      ///< drain current at the middle of the ramp, A
    double DI = 0;        ///< peak-to-peak ripple of the drain current, A
    double IdsPeak = 0;   ///< peak drain current, A
    double Idsrms = 0;    ///< rms drain current, A
    double CCMvdcMax = 0; ///< highest DC input with continuous conduction, V

    // Controller IC (IC dialog)
    QString IcModel;                     ///< model
    QString IcCj;                        ///< maker or agent
    QString IcChipType;                  ///< kind of chip
    QString IcPackage;                   ///< package
    QString IcUrl;                       ///< address of its web page, as the catalogue has it
    double IcFs = 0;                     ///< switching frequency, kHz; step 4 stores the one used
    double IcDmax = 0;                   ///< maximum duty, fraction; step 3 stores the one used
    double IcVcc = 0;                    ///< supply voltage, V; step 6 stores the one used
    double IcFconst = 0;                 ///< oscillator constant K in f = K / (RT × CT), giving kHz
    double IcRT = 0;                     ///< timing resistor, kΩ; 1 means not used
    double IcCT = 0;                     ///< timing capacitor, µF; 1 means not used
    IcQuery IcQueryMode = IcQuery::None; ///< the query that the IC dialog runs

    // Material, core and bobbin (step 5)
    double ICImax = 0;      ///< primary current that must not saturate the core, A
    double Bs = 0;          ///< saturation flux density, T
    double Bm = 0;          ///< highest working flux density, T
    double AP = 0;          ///< required area product, mm⁴
    double Np = 0;          ///< primary turns
    double Isat = 0;        ///< primary current at which the core saturates, A
    double DianliuMidu = 0; ///< design current density, A/mm²
    double Margin = 0;      ///< width of the margin tape at each side, mm
    double AWnet = 0;       ///< winding area left between the margin tapes, mm²
    double Ae = 0;          ///< effective cross-section of the core, mm²
    QString CoreSize;       ///< type and size of the core
    QString CoreCz;         ///< its material grade
    QString CoreCj;         ///< its maker
    QString CoreAL;         ///< its inductance factor without gap, nH, as text
    double CoreC = 0;       ///< its centre-leg thickness, mm
    double CoreCF = 0;      ///< its window height, mm
    double CoreD = 0;       ///< its width between the outer legs, mm
    double CoreE = 0;       ///< its centre-leg width, mm
    QString BobbinType;     ///< model of the bobbin
    QString BobbinPin;      ///< its pin count, as text
    QString BobbinCz;       ///< its material
    QString BobbinCj;       ///< its supplier

    // Turns (step 6)
    PerOutput Ns{};     ///< turns of the output winding, in steps of 0.1
    double Na = 0;      ///< turns of the auxiliary (Vcc) winding
    double Va = 0;      ///< auxiliary voltage, V
    double Vda = 0;     ///< forward drop of the auxiliary diode, V
    PerOutput VF{};     ///< forward drop of the output diode, V
    bool VccOn = false; ///< whether the design has an auxiliary winding

    // Windings (step 7)
    double Ia = 0;        ///< rms current of the auxiliary winding, A
    PerOutput Irms_sec{}; ///< rms current of the output winding, A
    double Wire_Pri = 0;  ///< strand diameter of the primary, mm
    double P_Pri = 0;     ///< parallel strands of the primary
    double Wire_Vcc = 0;  ///< strand diameter of the auxiliary winding, mm
    double P_Vcc = 0;     ///< parallel strands of the auxiliary winding
    PerOutput Wire_Sec{}; ///< strand diameter of the output winding, mm
    PerOutput P_Sec{};    ///< parallel strands of the output winding

    // RCD snubber (step 10)
    double Lk = 0;      ///< primary leakage inductance, µH
    double Vc = 0;      ///< nominal clamp voltage, V
    double Cvp = 0;     ///< ripple of the clamp voltage, % of Vc
    double Rp = 0;      ///< dissipation of the clamp resistor, W
    double Rsn = 0;     ///< clamp resistor, kΩ
    double Csn = 0;     ///< clamp capacitor, nF
    double Cvv = 0;     ///< highest clamp voltage, V
    double MosUmax = 0; ///< highest switch voltage with the clamp, V

    // Flags, and values that outlive their windows
    bool Loading = false; ///< catalogue work is under way; the busy notice stays while it is set
    DiodeRows DioSel = DiodeRows::None; ///< the rows of step 8 whose diode type was chosen last
    bool Calculated = false;            ///< the one-page designer has calculated at least once
    QString IcPicUrl;                   ///< address of the IC's picture in the last report

    // From the settings
    QString UserID;    ///< sent with every usage page
    QString TipsText;  ///< title of the exit question, and prefix of two warnings
    int LatestRev = 0; ///< latest published revision of the program
};

} // namespace brimvex
