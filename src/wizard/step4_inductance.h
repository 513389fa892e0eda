/*
 * Declares a wizard page that keeps its inputs apart from the read-only and result boxes, with a
 * separate group of boxes for an oscillator frequency. The widgets are made by member
 * initialisers, so they exist before the constructor's body runs. The private overrides are
 * reached through virtual calls on StepWindow.
 */
#pragma once

#include "toolkit/step_window.h"

namespace brimvex {

/// Step 4: from the switching frequency and ripple factor to the primary inductance and drain currents.
class frm4 : public StepWindow {
public:
    explicit frm4(const Context& context);

private:
    TextBox* txtFs = new TextBox("txtFs", "67");
    TextBox* txtKRF = new TextBox("txtKRF");
    TextBox* txtLm = new TextBox("txtLm", Role::ReadOnly);
    TextBox* txtIdsPeak = new TextBox("txtIdsPeak", Role::ReadOnly);
    TextBox* txtIdsrms = new TextBox("txtIdsrms", Role::ReadOnly);
    TextBox* txtIEDC = new TextBox("txtIEDC", Role::ReadOnly);
    TextBox* txtDI = new TextBox("txtDI", Role::ReadOnly);
    TextBox* txtTon = new TextBox("txtTon", Role::Result);
    TextBox* txtOff = new TextBox("txtOff", Role::Result);
    TextBox* txtCCMvdcMax = new TextBox("txtCCMvdcMax", Role::Result);
    PictureBox* img = new PictureBox("img");
    Button* icButton = new Button("Command3", "IC>>");
    PowerLabel* lbPower = new PowerLabel;

    // The oscillator calculator, f = K / (RT × CT)
    QGroupBox* oscillatorFrame = nullptr;
    TextBox* txtFic = new TextBox("txtFic");
    Button* equalsButton = new Button("Command4", "=");
    TextBox* txtFconst = new TextBox("txtFconst");
    // Kilohms times microfarads give milliseconds, so the quotient comes out in kHz: with K =
    // 1.72, 10 kΩ and 0.001 uF make 0.01 ms and thus 172 kHz.
    TextBox* txtRT = new TextBox("txtRT");
    TextBox* txtCT = new TextBox("txtCT");
    Label* rtCaption = new Label({}, "RT(kΩ)");
    Label* timesSign = new Label({}, "×");
    Label* ctCaption = new Label({}, "CT(uF)");

    void layOutForm();
    QLayout* oscillatorFormula();

    void activate() override;
    void setUpOscillator();
    void next() override;

    void showOscillatorFrequency();
    void JsLm();
};

} // namespace brimvex
