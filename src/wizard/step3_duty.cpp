#include "wizard/step3_duty.h"

#include "core/numbers.h"
#include "core/step_formulas.h"
#include "toolkit/theme.h"

namespace brimvex {

frm3::frm3(const Context& context)
    : StepWindow(context, {"frm3", "确定最大占空比(Dmax)", "zvkfrm3", WindowId::Step2},
                 new WebPanel("web1")) {
    setBold(lb_IcModel);
    setBold(dutyAdvice);
    setColour(dutyAdvice, QPalette::WindowText, theme::accent);

    QGridLayout* figures = grid({
        {"最大占空比Dmax", txtDmax},
        {"反反射至初级的输出电压VRO", txtVro, "V"},
        {"最大标称MOSFET电压 Vds", txtVds, "V"},
    });
    layOut(
        {
            row({new Label("Label1", "电源芯片"), lb_IcModel, LicCj, gap,
                 asIcButton(icButton, IcQuery::ByPower)}),
            frame("确定最大占空比(Dmax)", figures),
            dutyAdvice,
        },
        backAndNext({lbPower}));

    txtDmax->onChange([this] {
        state.Zhankongbi = txtDmax->number();
        JsVro();
    });
    lb_IcModel->onClick([this] { openIcPage(); });

    state.Zhankongbi = txtDmax->number();
    icButton->setFocus();
}

void frm3::activate() {
    lbPower->showWatts(state.Pin);
    lb_IcModel->setText(state.IcModel);
    lb_IcModel->setPlainToolTip(state.IcUrl + "?find=" + state.IcModel);
    LicCj->setText(state.IcCj);
    txtDmax->write(state.IcDmax);
    dutyAdvice->setText("建议实际工作占空比设定为：" + toText(state.Zhankongbi));
    JsVro();
}

void frm3::next() {
    const double duty = txtDmax->number();
    if (duty <= 0 || duty >= 1) {
        inform(state.TipsText + "***请设定好合适的芯片型号再继续***");
        return;
    }
    state.Zhankongbi = duty;
    state.IcDmax = duty; // so that a typed duty survives later activations
    state.Vro = txtVro->number();
    state.MosVds = txtVds->number();
    goTo(WindowId::Step4);
}

void frm3::openIcPage() {
    catalogue.CountIcClick(state.IcModel);
    web()->open(icPage(state.IcUrl, lb_IcModel->text()));
}

void frm3::JsVro() {
    const std::optional<double> reflected = reflectedVoltage(txtDmax->number(), state.DCinputVoltMin);
    if (!reflected)
        return;
    txtVro->write(reflected, 1);
    state.Vro = txtVro->number();
    txtVds->write(state.DCinputVoltMax + state.Vro, 1);
    state.MosVds = txtVds->number();
}

} // namespace brimvex
