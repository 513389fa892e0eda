#include "wizard_output/step9_capacitors.h"

#include "core/formulas.h"

namespace brimvex {

Frm9::Frm9(const Context& context)
    : StepWindow(
          context,
          {"Frm9", "输出纹波电容", "zvkfrm9", WindowId::Step8, usualStepSize, Centring::OnEveryActivation},
          new WebPanel("Web1")) {
    const Items heads{gap, new Label("Label2(0)", "CAP(uF)"), new Label("Label2(1)", "ESR(mΩ)"),
                      new Label("Label2(2)", "纹波电流(A)"), new Label("Label2(3)", "纹波电压(V)")};
    layOut({table(heads, outputs.lines())}, backAndNext());

    for (const OutputRow& output : outputs) {
        output.txtCo->onChange([this] { js(); });
        output.txtEsr->onChange([this] { js(); });
    }
}

void Frm9::activate() {
    outputs.showFirst(state.OutQ);
    js();
}

void Frm9::js() {
    for (const auto& [k, name, txtCo, txtEsr, txtIcap, txtVcap] : outputs) {
        txtIcap->write(CalcIcap(state.Irms_sec[k], state.Io[k]));
        txtVcap->write(CalcVcap(state.Io[k], state.Zhankongbi, txtCo->number(), state.WorkPinlv,
                                state.IdsPeak, state.Vro, txtEsr->number(), state.KL[k], state.Vo[k],
                                state.VF[k]));
    }
}

} // namespace brimvex
