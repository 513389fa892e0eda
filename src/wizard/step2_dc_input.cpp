#include "wizard/step2_dc_input.h"

#include "core/formulas.h"
#include "core/step_formulas.h"

namespace brimvex {
namespace {

/// The share of each half wave in which the rectifier charges the capacitor.
constexpr double chargingShare = 0.2;

} // namespace

frm2::frm2(const Context& context)
    : StepWindow(context, {"frm2", "第二步 计算最小输入电压", "zvkfrm2", WindowId::Step1},
                 new WebPanel("web1")) {
    img->showResource("figure101");
    IMG105->showResource("figure105");
    thirdOutputCurrent->setToolTip("输出组Ns3的电流(A)");
    thirdOutputCurrent->setFixedWidth(48);

    QGridLayout* figures = grid({
        {"DC电容", txtCdc, "uF"},
        {"DC电压纹波", txtDVdcMax, "V"},
        {"最小DC电压", txtVdcMin, "V"},
        {"最大DC电压", txtVdcMax, "V"},
    });
    layOut({img, IMG105, frame("2、计算最小输入电压", figures)}, backAndNext({power}, {thirdOutputCurrent}));

    txtCdc->onChange([this] { JsDc(); });
}

void frm2::activate() {
    thirdOutputCurrent->write(state.Io[2]);
    power->showWatts(state.Pin);
    txtCdc->fill(state.Cdc);
    JsDc();
}

void frm2::next() {
    state.Cdc = txtCdc->number();
    state.DVdcMax = txtDVdcMax->number();
    state.DCinputVoltMin = txtVdcMin->number();
    state.DCinputVoltMax = txtVdcMax->number();
    goTo(WindowId::Step3);
}

void frm2::JsDc() {
    state.Cdc = txtCdc->number();
    state.DVdcMax = CalcBulkRipple(state.Pin, chargingShare, state.AcinputVoltMin, state.Fl, state.Cdc);
    state.DCinputVoltMin = dcBusVoltage(state.AcinputVoltMin, state.DVdcMax);

    txtDVdcMax->write(state.DVdcMax);
    txtVdcMin->write(state.DCinputVoltMin);
    txtVdcMax->write(dcBusVoltage(state.AcinputVoltMax, 0));
}

} // namespace brimvex
