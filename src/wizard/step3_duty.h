#pragma once

#include "toolkit/step_window.h"

namespace brimvex {

/// Step 3: the controller IC, its maximum duty, and the voltages that follow from it.
class frm3 : public StepWindow {
public:
    explicit frm3(const Context& context);

private:
    Link* lb_IcModel = new Link("lb_IcModel");
    Label* LicCj = new Label("LicCj");
    Button* icButton = new Button("Command3", "IC 设置 >>");
    TextBox* txtDmax = new TextBox("txtDmax", "0.45");
    TextBox* txtVro = new TextBox("txtVro", Role::ReadOnly);
    TextBox* txtVds = new TextBox("txtVds", Role::ReadOnly);
    Label* dutyAdvice = new Label("Label2");
    PowerLabel* lbPower = new PowerLabel;

    void activate() override;
    void next() override;
    void openIcPage();
    void JsVro();
};

} // namespace brimvex
