#pragma once

#include "toolkit/output_rows.h"
#include "toolkit/step_window.h"

namespace brimvex {

/// Step 9: the ripple current and ripple voltage of each output capacitor. It stores nothing.
class Frm9 : public StepWindow {
public:
    explicit Frm9(const Context& context);

private:
    struct OutputRow {
        int k;
        Label* name = new Label(indexed("Label5", k), outputCaption(k));
        TextBox* txtCo = new TextBox(indexed("txtCo", k), k < 2 ? "1000" : "");
        TextBox* txtEsr = new TextBox(indexed("txtEsr", k), k < 2 ? "30" : "");
        TextBox* txtIcap = new TextBox(indexed("txtIcap", k), Role::Result);
        TextBox* txtVcap = new TextBox(indexed("txtVcap", k), Role::Result);

        Items cells() const { return {name, txtCo, txtEsr, txtIcap, txtVcap}; }
    };

    OutputRows<OutputRow> outputs;

    void activate() override;
    void next() override { goTo(WindowId::Step10); }
    void js();
};

} // namespace brimvex
