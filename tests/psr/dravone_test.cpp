/*
 * Holds the transformer formulas to figures worked out in advance, for a small charger and for a
 * converter of selectable circuit type. Inputs are plain fields, and several methods store what
 * they derive in those fields, where later calls find it. Results therefore depend on which fields
 * were given and on the order of calls. Most figures come back rounded, which is why they can be
 * compared exactly.
 */
#include "psr/dravone.h"

#include <gtest/gtest.h>

namespace brimvex {
namespace {

using Figures = std::vector<double>;

/// A 5.5 V 0.4 A charger on a core of 19.2 mm².
struct Charger : Dravone {
    // Peak current, flux density, current density and DC input voltages are left out on purpose,
    // for the methods to derive.
    Charger() {
        AcinputVoltMin = 85;
        AcinputVoltMax = 265;
        DCoutputVolt = 5.5;
        DCoutputCurrent = 0.4;
        WorkPinlv = 50;
        K = 4;
        Vd = 0.4;
        Va = 15;
        Ae = 19.2;
        DianluType = 1;
        AnGuiLeibie = "VDE";
    }

    // A braced list is evaluated from left to right, so the calls run in exactly this order and
    // each can use what earlier ones stored. A missing inductance shows as -1.
    Figures inTheDesignersOrder() {
        return {
            N(),      Ipk(), Rcs(), PriLm().value_or(-1), Np(), Ns(), Na(), Wp(), Ws(), Wa(), Vdr(), Vdar(),
            MosVds(), Bo(),  Gap()};
    }
};

/// 12 V 4 A at 100 kHz, given in Hz: 10 µs periods, 4 µs on, and 0.8 A from 100 V.
struct Converter : Dravone {
    // The type is a double so that a value between two circuits, such as 1.5, can be tried.
    explicit Converter(double circuitType) {
        newDianluType = circuitType;
        WorkPinlv = 100'000;
        Zhankongbi = 0.4;
        DCinputVoltMin = 100;
        DCinputVoltMax = 200;
        DCoutputVolt = 12;
        DCoutputCurrent = 4;
        power = 60;
        K = 4;
        Ipkp = 2;
        Ae = 50;
        Citongmidu = 200;
        DianliuMidu = 5;
        BobbinWidht = 10;
        BobbinHeight = 3;
        BobbinLv = 50;
    }
};

} // namespace

TEST(Dravone, TheWorkedExampleComesOutToTheDigit) {
    Charger design;
    // The inductance is 2 × 2.2 W / (0.193² × 50 kHz × 0.75) = 3149.973 µH, and the primary 0.193
    // × 3149.973 / (0.277 × 19.2) = 114 turns. The extra parentheses keep the macro from splitting
    // the list at its commas.
    EXPECT_EQ(design.inTheDesignersOrder(),
              (Figures{8.3, 0.193, 2.6, 3149.973, 114, 14, 38, 0.11, 0.32, 0.11, 52, 140, 428, 277, 0.1}));
    // The last three were not given; the calls above stored them.
    EXPECT_EQ((Figures{design.XiaoLv(), design.Ipkp, design.Citongmidu, design.DianliuMidu}),
              (Figures{0.75, 0.193, 277, 5}));
    // The lowest DC voltage is 85 × 1.414 − 40 = 80.19 and the highest 265 × 1.414 = 374.71.
    EXPECT_NEAR(design.DCinputVoltMin, 80.19, 1e-9);
    EXPECT_NEAR(design.DCinputVoltMax, 374.71, 1e-9);
    EXPECT_NEAR(design.power, 2.2, 1e-9);
}

TEST(Dravone, WithoutAnOutputVoltageNothingFails) {
    Charger design;
    design.DCoutputVolt = 0;
    // The flux density is 10 × peak current × inductance / area − 40, so −40 remains when nothing
    // flows. The secondary wire keeps its 0.32 because it needs only the output current and the
    // current density.
    EXPECT_EQ(design.inTheDesignersOrder(), (Figures{0, 0, 0, -1, 0, 0, 0, 0, 0.32, 0, 0, 0, 0, -40, 0}));
    EXPECT_EQ(design.Citongmidu, -40);
}

TEST(Dravone, GivenFiguresAreNeverReplaced) {
    Charger design;
    design.Ipkp = 0.2;
    design.Citongmidu = 250;
    const Figures results = design.inTheDesignersOrder();
    // The given 0.2 A is used throughout: a ratio of 4 × 0.4 / 0.2 = 8, and 0.2 × 2933.333 / (0.25
    // × 19.2) = 122 turns.
    EXPECT_EQ(Figures(results.begin(), results.begin() + 5), (Figures{8, 0.2, 2.5, 2933.333, 122}));
    // Bo() still works out its own value, 10 × 0.2 × 2933.333 / 19.2 − 40 = 266, instead of
    // returning the given 250.
    EXPECT_EQ(design.Bo(), 266);
}

TEST(Dravone, TheAreaProductFollowsSafetyClassAndCircuit) {
    // Blanks around the class are ignored but case matters, so "vde" gives 0. Circuit 4 halves the
    // 635 of VDE to 318.
    for (const auto& [safetyClass, circuit, ap] : {std::tuple(" VDE ", 1, 635),
                                                   {"No", 1, 318},
                                                   {"IEC", 1, 572},
                                                   {"UL", 1, 403},
                                                   {"Self", 1, 635},
                                                   {"vde", 1, 0},
                                                   {"VDE", 4, 318}}) {
        Charger design;
        design.AnGuiLeibie = safetyClass;
        design.DianluType = circuit;
        design.Margin = 4;
        design.K = 0; // gets its default on the way to the flux density
        EXPECT_EQ(design.AP(), ap) << safetyClass;
    }
}

TEST(Dravone, TurnsFollowTheCircuitType) {
    // Type 3 needs 100 V × 4 µs / (200 mT × 50 mm²) = 40 primary turns. A type that matches no
    // circuit gives 0.
    for (const auto& [circuit, primary, secondary] : {std::tuple(1.0, 80, 14),
                                                      {2, 80, 24},
                                                      {3, 40, 4},
                                                      {4, 40, 5},
                                                      {5, 40, 5},
                                                      {6, 50, 6},
                                                      {1.5, 0, 0},
                                                      {7, 0, 0}}) {
        Converter design(circuit);
        EXPECT_EQ(design.QiaoShiPriTurns(), primary) << circuit;
        EXPECT_EQ(design.QiaoShiSecTurns(), secondary) << circuit;
    }
}

TEST(Dravone, MagneticsAndResonanceFollowTheTurns) {
    Converter design(3); // 40 and 4 turns, 0.4 as PriLm
    EXPECT_EQ((Figures{design.TonOff(), design.Ton(), design.Toff(), design.QufuShengdu(), design.Nps()}),
              (Figures{10, 4, 6, 0.209, 10}));
    EXPECT_EQ(design.SecLm(), 4.5);
    EXPECT_NEAR(design.SecTurnsRcc().value_or(0), 134.164, 0.001);
    EXPECT_EQ(design.AirGap(), 0.025);
    EXPECT_EQ(design.Ls(), 6.3);
    EXPECT_EQ(design.Lsl(), 55.26);
    EXPECT_EQ(design.MosV(), 330);
    design.AnGuiLeibie = "No";
    EXPECT_EQ(design.AwAe(), 2400);

    // Asked before Lr and Cr are known, it gives a tenth of the working frequency. With 100 and 4
    // it becomes 1000 / (2π × √400) = 8.
    EXPECT_EQ(design.Fr(), 10'000);
    design.Lr = 100;
    design.Cr = 4;
    EXPECT_EQ((Figures{design.Fr(), design.C3(), design.Vc3()}), (Figures{8, 0.072, 111.1}));
}

TEST(Dravone, ConductorsAreSizedByKind) {
    // Each triple is size, count and copper area. Kind 3 is a foil 6 mm wide: 1 A at 5 A/mm² needs
    // 0.2 / 6 = 0.033 mm of thickness. For 20 A it would be 0.667 mm, but it stops at 0.418, twice
    // the skin depth of 0.209. A negative current gives zeros.
    for (const auto& [kind, current, expected] : {std::tuple(2, 4, Figures{0.41, 6, 0.79175}),
                                                  {1, 1, {0.51, 1, 0.20418}},
                                                  {4, 1, {0.51, 1, 0.20418}},
                                                  {3, 1, {6, 0.033, 0.198}},
                                                  {3, 20, {6, 0.418, 2.508}},
                                                  {1, -1, {0, 0, 0}}}) {
        Converter design(3);
        design.Margin = 3;
        design.PriWireType = design.WIRETYPE = kind;
        design.DCoutputCurrent = current;
        // At 75 W per ampere the primary comes out with the same conductor as the secondary, so
        // one expected triple serves both.
        design.power = 75 * current;
        // The size has to be asked for first, since that call fills the other two fields.
        EXPECT_EQ((Figures{design.SecWireSize(), design.SecWireGushu, design.SecWireMianji}), expected);
        EXPECT_EQ((Figures{design.PriWireSize(), design.PriWireGushu, design.PriWireMianji}),
                  kind == 4 ? Figures(3, 0) : expected);
    }
}

TEST(Dravone, LossesFollowTheCopper) {
    Converter design(3);
    // Without a copper area there is no resistance to state, so the result is empty.
    EXPECT_FALSE(design.PriWireDCR());
    design.PriWireMianji = 0.1;
    design.SecWireMianji = 0.5;
    design.DCoutputCurrent = -4;
    EXPECT_EQ((Figures{*design.PriWireDCR(), *design.PriWinWireWeigh(), *design.PriWinYaJiang(),
                       *design.PriWinlost()}),
              (Figures{0.358, 1.79, 0.286, 0.229}));
    // The negative current counts by its size: 0.00716 × 4 = 0.029 V. The loss is taken from that
    // rounded drop, 0.029 × 4 = 0.116 W.
    EXPECT_EQ((Figures{design.SecWireDCR(), *design.WinWireWeigh(), *design.WinYaJiang(), *design.Winlost()}),
              (Figures{0.00716, 0.895, 0.029, 0.116}));
}

} // namespace brimvex
