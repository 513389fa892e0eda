#include "wizard/step4_inductance.h"

#include "core/formulas.h"
#include "core/step_formulas.h"
#include "toolkit/theme.h"

namespace brimvex {
namespace {

/// The catalogue's value for a timing part that the IC does not use.
constexpr double notUsed = 1;

Label* caption(int index, const QString& text) {
    return new Label(indexed("Label1", index), text);
}

} // namespace

frm4::frm4(const Context& context)
    : StepWindow(context, {"frm4", "确定变压器初级感量(Lm)", "zvkfrm4", WindowId::Step3},
                 new WebPanel("web1")) {
    layOutForm();

    for (TextBox* input : {txtFs, txtKRF})
        input->onChange([this] { JsLm(); });
    for (TextBox* input : {txtFconst, txtRT, txtCT})
        input->onChange([this] { showOscillatorFrequency(); });
    equalsButton->onClick([this] { showOscillatorFrequency(); });
    txtFic->onEnter([this] { txtFs->write(txtFic->number()); });
}

void frm4::layOutForm() {
    setBold(txtLm);
    setColour(txtLm, QPalette::Text, theme::alert);
    txtCCMvdcMax->setToolTip(
        "满载时，DC输入高于此电压即进入断续模式；\n负值表示在任何输入电压下都是连续模式。");
    txtFic->setToolTip("按回车，将此频率用作开关频率");
    img->showResource("figure102");
    oscillatorFrame = frame("部分芯片开关频率计算", oscillatorFormula(), "Frame1");

    QGridLayout* figures = grid({
        {caption(0, "开关频率FS(KHZ)"), txtFs},
        {caption(1, "纹波因数KRF"), txtKRF},
        {caption(2, "初级电感Lm(uH)"), txtLm},
        {caption(3, "MOS管最大漏极峰值电流(A)"), txtIdsPeak},
        {caption(4, "漏极有效电流(A)"), txtIdsrms},
        {caption(5, "IEDC (A)"), txtIEDC},
        {caption(6, "△I (A)"), txtDI},
        {caption(7, "TON (uS)"), txtTon},
        {caption(8, "TOFF (uS)"), txtOff},
        {"CCM/DCM临界DC电压(V)", txtCCMvdcMax},
    });
    QBoxLayout* aside = column({img, row({gap, asIcButton(icButton, IcQuery::ByPeakCurrent)}), gap});
    layOut({row({figures, aside}), oscillatorFrame}, backAndNext({lbPower}));
}

QLayout* frm4::oscillatorFormula() {
    auto* fractionBar = new QFrame;
    fractionBar->setFrameStyle(QFrame::HLine | QFrame::Plain);
    equalsButton->setFixedWidth(36);
    txtFic->setAccessibleName("振荡频率");
    txtFconst->setAccessibleName("振荡常数K");

    QBoxLayout* fraction = column({
        row({gap, txtFconst, gap}),
        fractionBar,
        row({gap, rtCaption, txtRT, timesSign, ctCaption, txtCT, gap}),
    });
    return row({txtFic, "kHz", equalsButton, fraction, gap});
}

void frm4::activate() {
    lbPower->showWatts(state.Pin);
    txtKRF->fill(state.KRF);
    txtFs->fill(state.IcFs);
    setUpOscillator();
    JsLm();
}

/// Shows the calculator for an IC that has an oscillator constant or a timing part.
void frm4::setUpOscillator() {
    const bool hasConstant = state.IcFconst > 0;
    const bool hasRt = state.IcRT != notUsed;
    const bool hasCt = state.IcCT != notUsed;

    if (hasConstant)
        txtFconst->write(state.IcFconst);
    txtRT->write(state.IcRT);
    txtCT->write(state.IcCT);

    txtFconst->setVisible(hasConstant);
    rtCaption->setVisible(hasRt);
    txtRT->setVisible(hasRt);
    timesSign->setVisible(hasRt && hasCt);
    ctCaption->setVisible(hasCt);
    txtCT->setVisible(hasCt);
    oscillatorFrame->setVisible(hasConstant || hasRt || hasCt);
}

void frm4::next() {
    state.WorkPinlv = txtFs->number();
    state.KRF = txtKRF->number();
    state.PriLm = txtLm->number();
    state.IEDC = txtIEDC->number();
    state.IdsPeak = txtIdsPeak->number();
    state.IcFs = state.WorkPinlv; // so that a typed frequency survives later activations
    goTo(WindowId::Step5);
}

void frm4::showOscillatorFrequency() {
    txtFic->write(CalcFic(txtFconst->number(), txtRT->number(), txtCT->number()));
}

void frm4::JsLm() {
    const double fs = state.WorkPinlv = txtFs->number();
    const double duty = state.Zhankongbi;
    const double vdcMin = state.DCinputVoltMin;
    state.KRF = txtKRF->number();

    txtTon->write(switchingTime(duty, fs), 3);
    txtOff->write(switchingTime(1 - duty, fs), 3);
    txtLm->write(primaryInductance(vdcMin, duty, state.Pin, fs, state.KRF));

    state.PriLm = txtLm->number();
    state.IEDC = midRampCurrent(state.Pin, vdcMin, duty);
    state.DI = rippleCurrent(vdcMin, duty, state.PriLm, fs).value_or(state.DI);
    state.IdsPeak = peakDrainCurrent(state.IEDC, state.DI);
    state.Idsrms = rmsDrainCurrent(state.IEDC, state.DI, duty);
    state.CCMvdcMax = ccmBoundary(state.PriLm, fs, state.Pin, state.Vro).value_or(state.CCMvdcMax);

    txtIEDC->write(state.IEDC, 3);
    txtDI->write(state.DI, 3);
    txtIdsPeak->write(state.IdsPeak, 3);
    txtIdsrms->write(state.Idsrms, 3);
    txtCCMvdcMax->write(state.CCMvdcMax);
    img->showResource(state.KRF < 1 ? "figure102" : "figure103");
}

} // namespace brimvex
