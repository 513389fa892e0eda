/*
 * Builds a one-page form, works out a transformer design from its boxes and publishes the result
 * as a report. Input flows from the boxes through storeInputs into a temporary Dravone, whose
 * methods give the figures that Calculate writes into the result boxes. The schematic is then
 * drawn from those boxes, and report sends it with the layer picture to the report panel. state is
 * shared with the wizard's steps: activate reads the supply, IC and core from it, while Calculate,
 * setAp and report store figures there. With a frequency of zero, Calculate only warns.
 */
#include "psr/designer.h"

#include "core/numbers.h"
#include "psr/designer_drawings.h"
#include "psr/dravone.h"

namespace brimvex {
namespace {

constexpr QColor lightCyan(0xCC, 0xF7, 0xF7);
constexpr QColor lightRed(0xFF, 0xDA, 0xDA);

/// Flux density (mT) for a design that was given none. The rule of thumb behind `Bo` suits only small
/// cores: elsewhere it saturates the core, or asks for so many turns that the gap is absurd.
double usableFluxDensity(Dravone& trial) {
    constexpr double usualMt = 250;
    constexpr double highestMt = 350;
    constexpr double widestGapMm = 1;

    // Ns and Gap are consulted only when Bo is below 250. So 380 becomes 250, 300 stays, and 200
    // stays unless Ns is not positive or the gap exceeds 1 mm.
    const double best = trial.Bo();
    const bool tooLow = best < usualMt && (trial.Ns() <= 0 || trial.Gap() > widestGapMm);
    return best > highestMt || tooLow ? usualMt : best;
}

} // namespace

frmPsr::frmPsr(const Context& context, ReportPanel* panel)
    : StepWindow(context, {"frmPsr", "初级反馈Vormelt", "zvkpsr", WindowId::Step1, twips(19500, 10335)},
                 panel),
      Web1(panel) {
    layOut({supplyFrames(), row({controllerFrame(), coreFrame(), buttons()}), resultsFrame()});
    setWindowState(Qt::WindowMaximized);
    peakByRatio->setChecked(true);
    txtipk->setEnabled(false);
    // Connected after the layout and the first settings, so that no handler runs on a half-built
    // form.
    connectHandlers();
    icButton->setFocus();

    // A first design, with the form's own frequency, feedback voltage and core.
    copySupply();
    setPct();
    Calculate();
}

QLayout* frmPsr::supplyFrames() {
    txtVinacmax->setAccessibleName("最大输入电压AC");
    QGridLayout* input = grid({
        {"输入电压AC(Input voltage):", txtVinacmin, "----", txtVinacmax, "V"},
        {"效率%(Efficiency ):", txtEff, "%"},
    });
    QGridLayout* output = grid({
        {"输出电压DC(Output voltage):", txtVo, "V"},
        {"输出电流DC(Output Current):", txtIo, "A"},
    });
    return row({frame("输入", input, "Frame2"), frame("输出", output, "Frame4")});
}

QGroupBox* frmPsr::controllerFrame() {
    setBold(lb_IcModel);
    // These rows are captioned by option buttons, so the boxes take their accessible names from
    // them.
    txtK->setAccessibleName(peakByRatio->text());
    txtipk->setAccessibleName(peakPreset->text());
    // With its width hint ignored, a long text here cannot widen the form.
    licCj->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QGridLayout* figures = grid({
        {"开关频率fsw", txtFsw, "kHz"},
        {"反馈电压Va", txtVa, "V"},
        {peakByRatio, txtK},
        {peakPreset, txtipk, "A"},
    });
    return frame("控制IC 反馈", column({row({lb_IcModel, gap, icButton}), licCj, figures}), "Frame6");
}

QGroupBox* frmPsr::coreFrame() {
    auto* fluxCaption = new Label({}, "工作磁通密度Bm(FLux):");
    fluxCaption->setToolTip("将此参数增大或减小，将会改变变压器的匝数");
    txtBm->setToolTip(fluxCaption->toolTip());
    safetyCore->deselectOnDoubleClick();
    plainCore->deselectOnDoubleClick();

    QGridLayout* figures = grid({
        {"磁芯AP", areaProduct, "mm4"},
        {"磁心型号(Core type):", txtCoretype},
        {"磁心截面积(Core Area):", txtCoreAe, "mm2"},
        {fluxCaption, txtBm, "mT"},
        {"最佳磁通密度(Best Bm)", txtBst, "mT"},
        {" 磁心气隙参考量(Airgap)", txtGap, "mm"},
    });
    return frame("1.选择磁心",
                 row({column({frame("选择磁芯", column({safetyCore, plainCore}), "Frame3"), gap}), figures}),
                 "Fr1");
}

QLayout* frmPsr::buttons() {
    Lpo->setAlignment(Qt::AlignCenter);
    setBold(calculateButton);
    Items items{gap, Lpo};
    for (Button* button : {backButton, printButton, calculateButton}) {
        button->setMinimumSize(twips(1455, 615));
        items.emplace_back(button);
    }
    return column(items);
}

QGroupBox* frmPsr::resultsFrame() {
    setColour(txtLp, QPalette::Base, lightCyan);
    for (TextBox* turns : {txtNp, txtNs, txtNa})
        setColour(turns, QPalette::Base, lightRed);

    QGridLayout* transformer = grid({
        {"2.1最大匝数比", txtN},
        {"2.2初级峰值电流Ipkp", txtIpkp, "A"},
        {"2.3感应电流电阻Rcs", txtRcs, "Ω"},
        {"初级电感量Lp", txtLp, "uH"},
        {"2.5初级匝数Np", txtNp, "Ts"},
        {"2.6初级线径", txtwp, "mm"},
        {"2.7次级匝数Ns", txtNs, "Ts"},
        {"2.8次级线径", txtws, "mm"},
        {"2.9 反馈绕组匝数Nb", txtNa, "Ts"},
        {"3.0 反馈绕组线径", txtwa, "mm"},
    });
    const auto volts = [](const char* caption, TextBox* box) {
        box->setAccessibleName(caption);
        return row({caption, gap, box, "V"});
    };
    QBoxLayout* semiconductors = column({
        frame("输出二极管", column({volts("正向压降Vd", txtVd), volts("反向电压(Vr)", txtVdr)}), "Frame5"),
        frame("反馈二极管", column({volts("正向压降Vd", txtVda), volts("反向电压Vr", txtVdar)}), "Frame7"),
        frame("开关管", column({"初级晶体管(Transistor)", row({gap, txtVdc_max, "V"})}), "Frame8"),
    });
    QBoxLayout* drawings = column({shields, row({column({PCT, gap}), column({img, gap})})});
    return frame("变压器参数", row({transformer, semiconductors, drawings}), "F2");
}

// Flux density, core area, K and Va recalculate everything at once; output voltage and current
// refresh just the area product. A new frequency is only stored. Boxes without a handler here,
// such as the input voltages, efficiency and diode drops, count from the next calculation.
void frmPsr::connectHandlers() {
    for (TextBox* input : {txtBm, txtCoreAe, txtK, txtVa})
        input->onChange([this] { Calculate(); });
    for (TextBox* input : {txtVo, txtIo})
        input->onChange([this] { setAp(); });
    txtFsw->onChange([this] { state.WorkPinlv = txtFsw->number(); });

    peakByRatio->onClick([this] { usePeakRatio(); });
    peakPreset->onClick([this] { usePresetPeak(); });
    for (OptionButton* option : {safetyCore, plainCore})
        option->onClick([this] { showCore(); });
    shields->onClick([this] {
        // Comes before Calculate, whose report publishes the layer picture as it stands.
        setPct();
        Calculate();
    });

    lb_IcModel->onClick([this] { Web1->open(icPage(state.IcUrl, state.IcChipType)); });
    icButton->onClick([this] { chooseIc(IcQuery::ByPower); });
    backButton->onClick([this] { back(); });
    Web1->printOnClick(printButton);
    calculateButton->onClick([this] { Calculate(); });
}

// Takes over what the wizard's steps have stored. The IC's frequency replaces the one typed here,
// while core type and area keep their boxes' values if state has none. The shields are reset
// before setPct, which draws the chosen ones.
void frmPsr::activate() {
    copySupply();
    Lpo->showWatts(state.PoutMax);
    lb_IcModel->setText(state.IcModel + " /" + state.IcPackage);
    licCj->setText(state.IcCj);
    txtFsw->fill(state.WorkPinlv = state.IcFs);
    txtVa->fill(state.IcVcc);
    if (!state.CoreSize.isEmpty())
        txtCoretype->fill(state.CoreSize);
    if (state.Ae > 0)
        txtCoreAe->fill(state.Ae);
    shields->reset();

    setPct();
    setAp();
    Calculate();
}

// Takes just the first output, as the form has boxes for one.
void frmPsr::copySupply() {
    txtVinacmin->fill(state.AcinputVoltMin);
    txtVinacmax->fill(state.AcinputVoltMax);
    txtVo->fill(state.Vo[0]);
    txtIo->fill(state.Io[0]);
    txtEff->fill(state.Eff);
}

// storeInputs reads both boxes whichever is enabled, so the preset current is cleared and not
// merely disabled.
void frmPsr::usePeakRatio() {
    txtipk->clear();
    txtipk->setEnabled(false);
    txtK->setEnabled(true);
    txtK->write("4");
}

void frmPsr::usePresetPeak() {
    txtK->setEnabled(false);
    txtipk->setEnabled(true);
    // Four times the input power over the lowest AC voltage: 10 W at 85 V gives 0.4706 A.
    txtipk->write(Round(state.Pin * 4 / state.AcinputVoltMin, 4));
}

/// Opens step 5 in front of this window, on the area product of the safety class just chosen.
void frmPsr::showCore() {
    if (!checkFrequency())
        return;
    // Stores the area product in state, so it has to run before step 5 opens.
    setAp();
    state.WorkPinlv = txtFsw->number();
    windows.show(WindowId::Step5);
}

// Zero counts as a frequency not set yet. The user is told, and the callers return before they
// change anything.
bool frmPsr::checkFrequency() {
    if (txtFsw->number() != 0)
        return true;
    inform("没有设定好芯片参数");
    return false;
}

// Leaves Ia and Citongmidu to the callers, which set them afterwards; the trial in fluxDensity
// goes without either.
void frmPsr::storeInputs(Dravone& design) const {
    design.AcinputVoltMax = txtVinacmax->number();
    design.AcinputVoltMin = txtVinacmin->number();
    design.DCoutputVolt = txtVo->number();
    design.DCoutputCurrent = txtIo->number();
    design.XiaoLv(txtEff->number() * 0.01);
    design.WorkPinlv = txtFsw->number();
    design.Ipkp = txtipk->number();
    design.Vd = txtVd->number();
    design.Vda = txtVda->number();
    design.Va = txtVa->number();
    design.K = txtK->number();
    design.Ae = txtCoreAe->number();
    design.coreType = txtCoretype->text();
    design.DianluType = 1;
    // With neither option chosen, the class is VDE.
    design.AnGuiLeibie = plainCore->isChecked() ? "No" : "VDE";
}

// A positive typed value wins. Otherwise a separate trial design finds one, so that the defaults
// its methods store do not leak into the caller's design.
double frmPsr::fluxDensity() const {
    if (txtBm->number() > 0)
        return txtBm->number();
    Dravone trial;
    storeInputs(trial);
    return usableFluxDensity(trial);
}

void frmPsr::Calculate() {
    if (!checkFrequency())
        return;
    state.Calculated = true;

    Dravone design;
    storeInputs(design);
    design.Ia = 0.006;
    design.Citongmidu = fluxDensity();
    // A placeholder is not text: the box still counts as empty, and the next calculation chooses
    // afresh.
    txtBm->setPlaceholderText(toText(design.Citongmidu));

    // In this order: each method sees the defaults that those before it have stored.
    txtN->write(design.N());
    txtIpkp->write(design.Ipk());
    txtRcs->write(design.Rcs());
    // An inductance that cannot be determined is shown as 0.
    txtLp->write(Round(design.PriLm().value_or(0), 0));
    txtNp->write(design.Np());
    txtNs->write(design.Ns());
    txtNa->write(design.Na());
    txtwp->write(design.Wp());
    txtws->write(design.Ws());
    txtwa->write(design.Wa());
    txtVdr->write(design.Vdr());
    txtVdar->write(design.Vdar());
    txtVdc_max->write(design.MosVds());
    txtBst->write(design.Bo());
    txtGap->write(design.Gap());

    // Must be set before report, which takes the watts and the core from here and not from the
    // boxes.
    calculated = {.watts = design.Po(), .coreType = design.coreType, .Ae = design.Ae};
    setShc();
    report();
}

/// Refreshes the area product, and leaves the other results as they are.
void frmPsr::setAp() {
    Dravone design;
    storeInputs(design);
    design.Ia = 0.01;
    design.Citongmidu = fluxDensity();

    areaProduct->write(design.AP());
    // A product of zero or less leaves the last positive one in state for step 5.
    if (areaProduct->number() > 0)
        state.AP = areaProduct->number();
    report();
}

// The picture also depends on state.Calculated, which Calculate sets, so it may change after the
// first calculation.
void frmPsr::setPct() {
    PCT->setDrawing(buildUpDrawing(designerBuildUp(shields->chosen(), state.Calculated)));
}

// Reads the result boxes, so it has to follow the writes in Calculate. Turns and gap go in as the
// text shown.
void frmPsr::setShc() {
    img->setDrawing(annotatedSchematic({.primary = {txtNp->text(), txtwp->number()},
                                        .feedback = {txtNa->text(), txtwa->number()},
                                        .secondary = {txtNs->text(), txtws->number()},
                                        .gapMm = txtGap->text(),
                                        .inductanceUh = txtLp->number(),
                                        .coreType = txtCoretype->text()}));
}

/// Writes the report of the last Calculate, whatever has been typed or chosen since.
void frmPsr::report() {
    // Every time, since the wizard's steps store these two as well.
    state.PriLm = txtLp->number();
    state.MosVds = txtVdc_max->number();

    // A copy, so that the substitutions below reach the report but not the wizard's steps.
    Tarq sheet = state;
    sheet.PoutMax = calculated.watts;
    sheet.CoreSize = calculated.coreType;
    // The part details in state belong to step 5's core and would be reported beside a different
    // one. A mismatch in either type or area is enough to drop them.
    if (calculated.coreType != state.CoreSize || calculated.Ae != state.Ae) { // not step 5's core
        for (QString* part : {&sheet.CoreCz, &sheet.CoreCj, &sheet.BobbinType, &sheet.BobbinPin,
                              &sheet.BobbinCz, &sheet.BobbinCj})
            part->clear();
    }
    Web1->publish(sheet, *img, *PCT);
}

} // namespace brimvex
