/*
 * Follows one 12.5 W design through the input capacitor, the duty cycle and the switching
 * frequency. The fixture fills the state with the figures that earlier steps would have left, so a
 * window can be opened on its own. Typed values are checked both in the derived boxes and, for the
 * limits, in whether the next step opens.
 */
#include "support/program_test.h"
#include "toolkit/controls.h"

namespace brimvex::test {
namespace {

using enum WindowId;

/// A universal-input supply that draws 12.5 W.
class Steps2To4 : public ProgramTest {
protected:
    Steps2To4() {
        state() = {.AcinputVoltMin = 85,
                   .AcinputVoltMax = 265,
                   .Fl = 50,
                   .Pin = 12.5,
                   .Cdc = 100,
                   .DCinputVoltMin = 82,
                   .DCinputVoltMax = 375,
                   .Zhankongbi = 0.45,
                   .Vro = 67.1,
                   .KRF = 0.6};
    }
};

} // namespace

TEST_F(Steps2To4, TheCapacitorSetsTheDcRange) {
    const Form step = show(Step2);
    EXPECT_TRUE(step.shows({{"txtDVdcMax", "8.3"}, {"txtVdcMin", "112"}, {"Label2", "12.5W"}}));
    step.type("txtCdc", "");
    // No capacitance counts as no ripple, which leaves the full peak of 85 × √2 = 120 V. With 22
    // uF, whose unit is ignored, 120.2 − 37.8 gives 82 V.
    EXPECT_TRUE(step.shows({{"txtDVdcMax", "0"}, {"txtVdcMin", "120"}}));
    EXPECT_EQ(state().DCinputVoltMin, 120);
    step.type("txtCdc", "22uF");
    EXPECT_TRUE(step.shows({{"txtDVdcMax", "37.8"}, {"txtVdcMin", "82"}, {"txtVdcMax", "375"}}));
}

TEST_F(Steps2To4, TheDutyMustLieBetweenZeroAndOne) {
    const Form step = show(Step3);
    EXPECT_TRUE(step.shows({{"txtDmax", "0"}, {"txtVro", "0.0"}, {"txtVds", "375.0"}}));
    for (const char* duty : {"0", "1", "1.2", "-0.3"}) {
        step.type("txtDmax", duty);
        step.next();
        EXPECT_EQ(messages.take(), QStringList{"***请设定好合适的芯片型号再继续***"}) << duty;
    }

    step.type("txtDmax", "0.45");
    step.next();
    form(Step4).back();
    // 82 × 0.45 / 0.55 = 67.1 V is reflected, and the switch sees 375 + 67.1 = 442.1 V.
    EXPECT_TRUE(step.shows({{"txtDmax", "0.45"},
                            {"txtVro", "67.1"},
                            {"txtVds", "442.1"},
                            {"Label2", "建议实际工作占空比设定为：0.45"}}));
}

TEST_F(Steps2To4, FrequencyAndRippleFactorGiveInductanceAndCurrents) {
    const Form step = show(Step4);
    EXPECT_TRUE(step.shows({{"txtFs", "0"}, {"txtLm", ""}, {"txtTon", ""}, {"txtIdsPeak", "0.339"}}));

    step.type("txtFs", "60");
    // 0.45 / 60 kHz = 7.5 µs; 12.5 / (82 × 0.45) = 0.339 A; 82 × 7.5 / 1513 = 0.406 A of ripple,
    // half of which on top of 0.339 A makes the peak of 0.542 A. Emptying the frequency must keep
    // these results.
    const Texts at60Khz{{"txtTon", "7.500"},    {"txtOff", "9.167"},      {"txtLm", "1513"},
                        {"txtIEDC", "0.339"},   {"txtDI", "0.406"},       {"txtIdsPeak", "0.542"},
                        {"txtIdsrms", "0.241"}, {"txtCCMvdcMax", "164.3"}};
    EXPECT_TRUE(step.shows(at60Khz));
    step.type("txtFs", "");
    EXPECT_TRUE(step.shows(at60Khz));

    step.type({{"txtFs", "65"}, {"txtKRF", "0.4"}});
    EXPECT_TRUE(step.shows({{"txtLm", "2095"}, {"txtDI", "0.271"}, {"txtIdsPeak", "0.475"}}));
    const auto rampStartsOnAStep = [&] {
        // This pixel lies on the step from which the drawn current ramp rises. With a ripple
        // factor of 1 the current starts from zero, so the spot stays white.
        return step.find<PictureBox>("img")->bitmap().pixelColor(57, 108) != Qt::white;
    };
    EXPECT_TRUE(rampStartsOnAStep());

    step.type("txtKRF", "1"); // on the boundary at the lowest input
    EXPECT_EQ(step.text("txtCCMvdcMax"), "82");
    EXPECT_FALSE(rampStartsOnAStep());
}

TEST_F(Steps2To4, TheOscillatorCalculatorIsThereForIcsWithTimingParts) {
    state().IcFconst = 1.72;
    state().IcRT = 10;
    state().IcCT = 0.0033;
    const Form step = show(Step4);
    step.press("txtFic", Qt::Key_Return);
    // 1.72 / (10 × 0.0033) = 52.121; the state holds the same rounded figure as the box.
    EXPECT_EQ(step.text("txtFs"), "52.121");
    EXPECT_EQ(state().WorkPinlv, 52.121);

    state().IcFs = 100;
    // A zero constant hides the calculator although the timing parts are not zero, and the fixed
    // frequency of the IC is used.
    state().IcFconst = 0;
    state().IcRT = state().IcCT = 1;
    show(Step4);
    EXPECT_EQ(step.text("txtFs"), "100");
    EXPECT_FALSE(step.find("Frame1")->isVisible());
}

} // namespace brimvex::test
