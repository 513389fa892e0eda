#pragma once

#include "toolkit/step_window.h"

namespace brimvex {

/// Step 2: the bulk capacitor, its ripple, and the DC input range that they leave.
class frm2 : public StepWindow {
public:
    explicit frm2(const Context& context);

private:
    PictureBox* img = new PictureBox("img");
    PictureBox* IMG105 = new PictureBox("IMG105");
    TextBox* txtCdc = new TextBox("txtCdc", "100");
    TextBox* txtDVdcMax = new TextBox("txtDVdcMax", "100", Role::ReadOnly);
    TextBox* txtVdcMin = new TextBox("txtVdcMin", "100", Role::ReadOnly);
    TextBox* txtVdcMax = new TextBox("txtVdcMax", "100", Role::ReadOnly);
    TextBox* thirdOutputCurrent = new TextBox("Text1", Role::Result);
    PowerLabel* power = new PowerLabel("Label2");

    void activate() override;
    void next() override;
    void JsDc();
};

} // namespace brimvex
