#include "wizard/step1_supply.h"

#include "core/formulas.h"
#include "core/step_formulas.h"
#include "toolkit/update_notice.h"

namespace brimvex {
namespace {

struct AcRangePreset {
    double vacMin;
    double vacMax;
    double rippleFactor;
    double duty;
};

constexpr std::array<AcRangePreset, 3> acRangePresets{{
    {85, 132, 0.4, 0.3},
    {195, 265, 0.6, 0.3},
    {85, 265, 0.4, 0.42},
}};

constexpr std::array schemeNames{"PWM", "PSR", "QR"};

/// Above this power (W) the automatic mode chooses PWM, up to it PSR.
constexpr double mostPsrPower = 20;

/// As Tab would, so that typing replaces the box's text.
void moveFocusTo(TextBox* box) {
    box->setFocus(Qt::TabFocusReason);
}

} // namespace

frm1::frm1(const Context& context)
    : StepWindow(context, {"frm1", "电源系统规格", "zvkstart", WindowId::Step2, twips(10770, 8370)},
                 new WebPanel("Web1")) {
    layOutForm();
    connectHandlers();

    state.OutQ = outQBar->value();
    outputs[2].txtVo->fill(state.Vo[2]);
    outputs[2].txtIo->fill(state.Io[2]);
    Shuchu();
    moveFocusTo(outputs[0].txtVo);
}

void frm1::layOutForm() {
    schemeOptions[0]->setToolTip("次级反馈脉宽调制应用");
    schemeOptions[1]->setToolTip("初级反馈频率调制应用");
    schemeOptions[2]->setToolTip("初级反馈频率调制应用");
    setUnderlined(CmdUpdata);
    for (const OutputRow& output : outputs)
        output.txtKL->setToolTip("占总输出功率的比例KL(%)");
    auto* shareHead = new Label({}, "KL");
    shareHead->hide();
    QGridLayout* outputTable = table({gap, "电压(V)", "电流(A)", "功率(W)", shareHead}, outputs.lines());
    outputTable->setColumnMinimumWidth(4, outputs[0].txtKL->width() + outputTable->horizontalSpacing());

    QBoxLayout* ranges = column({opt110[0], opt110[1], opt110[2]});
    QGridLayout* mains = grid({
        {"最小交流输入电压Vac min ", txtVlineMin, vlineMinBar},
        {"最大交流输入电压Vac max", txtVlineMax, vlineMaxBar},
        {"输入频率Fl(Hz)", txtFl, flBar},
    });
    layOut(
        {
            frame("交流输入电压", row({ranges, gap, mains})),
            frame("反馈控制电路结构",
                  column({row({schemeOptions[0], schemeOptions[1], schemeOptions[2]}), automaticScheme})),
            frame("次级输出", column({row({"输出组数", txtOutQ, outQBar, "组", gap}), outputTable})),
            grid({
                {"输出功率(W)", "输出效率(%)", "输入功率(W)"},
                {txtPoutMax->wide(), txtEff->wide(), txtPin->wide()},
            }),
        },
        row({aboutButton, CmdUpdata, gap, nextButton("Command1")}));

    outputs.showFirst(1);
    outputs[0].txtKL->hide(); // the shares appear with the first change of the count
}

void frm1::connectHandlers() {
    for (int i = 0; i < 3; ++i) {
        opt110[i]->onClick([this, i] { chooseAcRange(i); });
        schemeOptions[i]->onClick([this, i] { chooseScheme(static_cast<Scheme>(i)); });
    }
    for (const auto& [box, bar] :
         {std::pair(txtVlineMin, vlineMinBar), {txtVlineMax, vlineMaxBar}, {txtFl, flBar}}) {
        box->onChange([this, bar = bar] {
            bar->followBox();
            Shuchu();
        });
    }
    automaticScheme->onClick([this] { enableOutputCount(!automaticScheme->isChecked()); });

    txtOutQ->onChange([this] { outputCountChanged(); });
    txtOutQ->onEnter([this] { moveFocusTo(outputs[0].txtVo); });
    for (const OutputRow& output : outputs) {
        output.txtVo->onChange([this] { Shuchu(); });
        output.txtIo->onChange([this] { Shuchu(); });
        output.txtVo->onEnter([&output] { moveFocusTo(output.txtIo); });
        output.txtIo->onEnter([this, &output] { currentEntered(output.k); });
    }
    txtEff->onChange([this] { showInputPower(); });

    CmdUpdata->onClick([this] { web()->openSitePage(site.downloadPage()); });
    aboutButton->onClick([this] { windows.show(WindowId::About); });
}

void frm1::activate() {
    state.Loading = false;
    if (isFirstActivation())
        opt110.at(state.AcRange)->select(); // only now: later the presets would replace typed voltages
    else if (txtOutQ->isEnabled())
        moveFocusTo(txtOutQ);
    ShowUpdateState(CmdUpdata, state.LatestRev);
}

void frm1::next() {
    Shuchu();
    state.Cdc = bulkCapacitorEstimate(state.Pin, state.AcinputVoltMin, state.AcinputVoltMax, state.Fl);
    if (state.PoutMax <= 0)
        inform("请设定输出参数再继续！");
    else
        goTo(state.CtrlType == Scheme::PWM ? WindowId::Step2 : WindowId::PsrDesigner);
}

void frm1::chooseAcRange(int range) {
    const AcRangePreset& preset = acRangePresets.at(range);
    state.AcRange = range;
    state.KRF = preset.rippleFactor;
    state.Zhankongbi = preset.duty;
    txtVlineMin->write(preset.vacMin);
    txtVlineMax->write(preset.vacMax);
    if (txtOutQ->isEnabled())
        moveFocusTo(txtOutQ);
}

void frm1::chooseScheme(Scheme scheme) {
    state.CtrlType = scheme;
    state.CtrlName = schemeNames.at(static_cast<int>(scheme));
    enableOutputCount(scheme == Scheme::PWM);
}

void frm1::enableOutputCount(bool enabled) {
    txtOutQ->setEnabled(enabled);
    outQBar->setEnabled(enabled);
}

void frm1::outputCountChanged() {
    if (!outQBar->followBox()) {
        inform(state.TipsText + "***最大输出组设定为6组***");
        return;
    }
    state.OutQ = outQBar->value();
    outputs.showFirst(state.OutQ);
    growToFitForm();

    const double totalBefore = state.PoutMax;
    showPowers();
    if (state.PoutMax != totalBefore)
        chooseSchemeByPower();
}

void frm1::currentEntered(int k) {
    if (k + 1 < state.OutQ)
        moveFocusTo(outputs[k + 1].txtVo);
    else
        next();
}

/// The full recompute: powers, load shares, input power and, in automatic mode, the scheme.
void frm1::Shuchu() {
    showPowers();
    chooseSchemeByPower();
}

void frm1::showPowers() {
    state.AcinputVoltMin = txtVlineMin->number();
    state.AcinputVoltMax = txtVlineMax->number();
    state.Fl = txtFl->number();

    double total = 0;
    for (const auto& [k, name, txtVo, txtIo, txtPo, txtKL] : outputs) {
        state.Vo[k] = txtVo->number();
        state.Io[k] = txtIo->number();
        txtPo->write(k < state.OutQ ? CalcPo(state.Vo[k], state.Io[k]) : 0);
        total += txtPo->number();
    }
    txtPoutMax->write(total);
    state.PoutMax = txtPoutMax->number();

    for (const OutputRow& output : outputs) {
        output.txtKL->write(CalcKL(output.txtPo->number(), state.PoutMax));
        state.KL[output.k] = output.txtKL->number();
    }
    showInputPower();
    state.Pin = txtPin->number();
}

void frm1::chooseSchemeByPower() {
    if (automaticScheme->isChecked())
        schemeOptions[static_cast<int>(state.PoutMax > mostPsrPower ? Scheme::PWM : Scheme::PSR)]->select();
}

void frm1::showInputPower() {
    state.Eff = txtEff->number();
    txtPin->write(inputPower(state.PoutMax, state.Eff));
}

} // namespace brimvex
