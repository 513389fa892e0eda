/*
 * Turns the figures of a ferrite, a core and a bobbin into primary turns, saturation current,
 * current density and net winding area. Material figures are written to the boxes, whose change
 * handlers run CalcCore; that copies the boxes to the shared state, recomputes the turns and ends
 * in showSaturationAndDensity. Turns typed by the user take a shorter path that leaves the minimum
 * alone. On activation the boxes must be filled from the state before CalcCore reads them back.
 */
#include "wizard/step5_core.h"

#include "core/formulas.h"
#include "core/numbers.h"
#include "core/step_formulas.h"
#include "toolkit/theme.h"

namespace brimvex {
namespace {

/// Saturation flux density (T) that the area product is reckoned with, before any material is chosen.
constexpr double nominalBs = 0.42;

/// The calculation divides the current density by this; merely typing the turns does not.
constexpr double densityAllowance = 0.9;

// The catalogue gives flux densities in millitesla and the boxes hold tesla, so 390 becomes 0.39.
constexpr double teslaPerMillitesla = 0.001;

/// Three pairs of caption and combo box to a line, in the same columns for the core and the bobbin.
QGridLayout* comboGrid(const std::vector<Items>& lines) {
    QGridLayout* layout = grid(lines);
    for (const int captions : {0, 2, 4})
        layout->setColumnMinimumWidth(captions, captions == 0 ? 60 : 76);
    return layout;
}

} // namespace

frm5::frm5(const Context& context)
    : StepWindow(context,
                 {"frm5", "确定合适的磁芯和最小初级匝数", "zvkfrm5", WindowId::Step4, twips(12060, 8985)},
                 new WebPanel("web1")) {
    // The handlers are connected after the form is built, so that setting up the boxes cannot
    // start a calculation.
    layOut({materialFrame(), coreFrame(), bobbinFrame()}, backAndNext({lbPower}));
    connectMaterial();
    connectTurns();
    connectCores();
    connectBobbins();
}

QGroupBox* frm5::materialFrame() {
    mnZnOption->deselectOnDoubleClick();
    ltCz->setFixedWidth(100);
    // With its vertical size hint ignored, the list takes the height of the figures beside it
    // instead of stretching the frame.
    ltCz->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    ltCz->setAccessibleName("材质");
    gradeFilter->setToolTip("查找磁心时所用的材质");

    QGridLayout* figures = grid({
        {span(3, row({gradeFilter, materialButton, gap})), "磁芯厂家", span(2, CMBcJ->stretching())},
        {"饱和磁通密度(Bs)", txtBs, "T", "初始导磁率Ui", txtUi},
        {"剩余磁通密度(Br)", txtBr, "T", "材质损耗PL(kw/m3)", txtPL},
        {"最大工作磁通密度Bm", txtDB, "T", "磁芯AP", txtAP, "mm4"},
        {"最大初级电流", txtICImax, "A", gap, addCoreButton},
    });
    figures->setColumnMinimumWidth(2, 40);
    return frame("磁心基本参数设定", row({column({mnZnOption, ltCz}), figures}));
}

QGroupBox* frm5::coreFrame() {
    search->setToolTip("查找磁心");
    search->emptyOnFocus();
    cmbLe->setEnabled(false);
    txtNp->setAccessibleName("最少初级匝数");
    txtIsat->setAccessibleName("饱和电流");
    chosenTurns->setAccessibleName("选定的初级匝数");

    QBoxLayout* turns = row({txtNp, "Ts ->", chosenTurns, "Ts", gap});
    QGridLayout* figures = comboGrid({
        {"磁芯规格", cmbsize, "材质", cmbCz, "AL:", cmbAL},
        {"磁芯AE", cmbae, "窗口面积AE", cmbAW, "磁路长度LE", cmbLe},
        {"窗口宽", cmbD, "窗口高", cmbCF},
        {"中柱宽", cmbE, "中柱厚", cmbC},
        {"初级匝数", span(3, turns), "饱和电流", row({txtIsat, "A", gap})},
    });
    return frame({}, column({row({findCoresButton, search->stretching(), corePageLink}), figures}));
}

QGroupBox* frm5::bobbinFrame() {
    searchBobbin->setToolTip("查找磁心");
    setBold(netArea);
    netArea->setMinimumWidth(56);

    QBoxLayout* matching = row({automaticMatching, manualMatching, searchBobbin->stretching(), matchButton});
    QGridLayout* figures = comboGrid({
        {"骨架型号", cmbBType, "材质", cmbBcz, "供应商", cmbBcj},
        {"骨架针数", cmbBPin, "针距", cmbBp1, "排距", cmbBp2},
        {"窗宽", cmbBc, "窗高", cmbBh, "绕线面积", cmbBaw},
        {"平均匝长", cmbBlave, gap, gap, span(2, row({gap, bobbinPageLink, addBobbinLink}))},
    });
    QBoxLayout* room =
        row({"爬电净空距离mm", txtMargin, "mm", gap, "电流密度J(A/mm2)", txtj, gap, "实际绕线面积", netArea});
    return frame("配套骨架", column({matching, figures, room}));
}

void frm5::connectMaterial() {
    mnZnOption->onClick([this] { listMaterials(); });
    ltCz->onClick([this] {
        // The core row's grade box is the key that loadMaterial looks up, so it has to be written
        // before the load.
        cmbCz->write(ltCz->text());
        gradeFilter->write(ltCz->text());
        loadMaterialAndMaker();
    });
    materialButton->onClick([this] { loadMaterialAndMaker(); });

    // The working flux density is the span between remanence and saturation: 0.39 T less 0.06 T
    // gives 0.33 T. A value typed into txtDB stands until one of the two limits changes.
    for (TextBox* limit : {txtBs, txtBr})
        limit->onChange([this] { txtDB->write(txtBs->number() - txtBr->number(), 3); });
    for (TextBox* input : {txtBs, txtDB, txtICImax, txtMargin})
        input->onChange([this] { CalcCore(); });
}

void frm5::connectTurns() {
    // A new minimum displaces typed turns. The turns box must be filled without raising its own
    // change, or the handler below would set turnsTyped again.
    txtNp->onChange([this] {
        turnsTyped = false;
        state.Np = Round(txtNp->number(), 0);
        chosenTurns->fill(state.Np);
    });
    chosenTurns->onChange([this] {
        turnsTyped = true;
        state.Np = chosenTurns->number();
        showSaturationAndDensity(1);
    });
    txtj->onChange([this] { state.DianliuMidu = txtj->number(); });
}

void frm5::activate() {
    if (state.CtrlType == Scheme::PWM) // the one-page designer brings an area product of its own
        state.AP = areaProduct(state.PriLm, state.IdsPeak, state.Idsrms, nominalBs);

    lbPower->showWatts(state.Pin);
    // CalcCore reads this box back into the state, so the fill comes first. takeRows calls
    // CalcCore just when the core area or net window differs, which would miss a new inductance or
    // peak current; hence the separate call after it.
    txtICImax->fill(state.IdsPeak);
    txtj->write(state.DianliuMidu);
    takeRows();
    CalcCore();
    if (materials.rows().isEmpty()) // a reload would replace the chosen core's grade and maker
        mnZnOption->select();
}

void frm5::next() {
    // CalcCore puts an unrounded minimum into state.Np, so the number on view is the one stored on
    // leaving.
    state.Np = chosenTurns->number(); // all else is stored as it changes
    state.Isat = txtIsat->number();
    goTo(state.CtrlType == Scheme::PWM ? WindowId::Step6 : WindowId::PsrDesigner);
}

// Outside the PWM scheme the page was opened from the one-page designer, so closing it returns
// there instead of taking the base class's way out.
void frm5::closing() {
    if (state.CtrlType == Scheme::PWM)
        StepWindow::closing();
    else
        goTo(WindowId::PsrDesigner);
}

void frm5::listMaterials() {
    const QString maker = CMBcJ->text(); // stays if there are no materials to be had
    CMBcJ->showColumn(materials, MaterialColumn::Maker);
    // Emptied before the query, so that a failed or empty answer does not leave the previous list
    // standing.
    materials.setRows({});
    CMBcJ->write(maker);
    const Rows found = rowsOrReport(catalogue.mnZnMaterials()).value_or(Rows());
    if (found.isEmpty())
        return;

    materials.setRows(found);
    cmbCz->write(found.text(0, MaterialColumn::Grade));
    // This must precede showMaterial, which skips missing figures. A saturation of 0 then makes
    // CalcCore keep the earlier turns instead of dividing by it.
    for (const auto& [box, column] : {std::pair(txtBr, MaterialColumn::Remanence),
                                      {txtBs, MaterialColumn::Saturation},
                                      {txtUi, MaterialColumn::Permeability}}) {
        if (found.text(0, column).isEmpty())
            box->write("0"); // not the figure of some earlier material
    }
    showMaterial(found);
    CMBcJ->write(found.shown(0, MaterialColumn::Maker));
    ltCz->choose(0);
}

// Used where the maker box belongs to the materials. adoptCoreGrade calls loadMaterial directly,
// because there the box shows the core's maker.
void frm5::loadMaterialAndMaker() {
    if (const Rows found = loadMaterial(); !found.isEmpty())
        CMBcJ->write(found.shown(0, MaterialColumn::Maker));
}

/// Shows the figures of the grade in the core row, if the catalogue knows it.
Rows frm5::loadMaterial() {
    // A failed query and an unknown grade look alike to the callers: no rows, and the boxes
    // untouched.
    Rows found = rowsOrReport(catalogue.material(cmbCz->text())).value_or(Rows());
    if (!found.isEmpty())
        showMaterial(found);
    return found;
}

/// Shows the first row. A figure that the catalogue lacks leaves its box as it is.
void frm5::showMaterial(const Rows& found) {
    const auto figure = [&found](int column, double unit) {
        const QString text = found.text(0, column);
        return text.isEmpty() ? std::nullopt : std::optional(toNumber(text) * unit);
    };
    txtBr->write(figure(MaterialColumn::Remanence, teslaPerMillitesla));
    txtBs->write(figure(MaterialColumn::Saturation, teslaPerMillitesla));
    txtUi->write(figure(MaterialColumn::Permeability, 1));
    txtPL->write(found.shown(0, MaterialColumn::Loss));
    // Taken from the catalogue row, not from the typed text. listCores uses it to pick the
    // starting row, and adoptCoreGrade to tell whether a load is needed.
    loadedGrade = found.text(0, MaterialColumn::Grade);
}

/// The turns must be those for the ferrite that the chosen core is made of.
void frm5::adoptCoreGrade() {
    // The order matters: an unchanged grade is not reloaded, which would overwrite typed figures,
    // and a successful loadMaterial has already updated loadedGrade for the lines below.
    if (cmbCz->text().compare(loadedGrade, Qt::CaseInsensitive) == 0 || loadMaterial().isEmpty())
        return;
    gradeFilter->write(loadedGrade);
    ltCz->follow(materials.rows().rowWith(MaterialColumn::Grade, loadedGrade).value_or(noEntry));
    ltCz->scrollTo(ltCz->currentIndex());
}

void frm5::CalcCore() {
    state.Bm = txtDB->number();
    state.Bs = txtBs->number();
    state.ICImax = txtICImax->number();
    state.Margin = txtMargin->number();
    // takeRows compares its boxes with this area and with state.AWnet, so both must be stored here
    // for it to notice the next change.
    state.Ae = cmbae->number();

    // Zero means that there is no area product yet; one supplied by activate or by the one-page
    // designer is kept.
    if (state.Bs > 0 && state.AP == 0)
        state.AP = areaProduct(state.PriLm, state.IdsPeak, state.Idsrms, state.Bs);
    txtAP->write(Round(state.AP, 0));

    // Without a core area or a saturation figure the previous turns stay.
    if (state.Ae * state.Bs > 0)
        state.Np = CalcNpMin(state.PriLm, state.ICImax, state.Bm, state.Ae);
    // Writing a different minimum runs the handler that clears turnsTyped, so the test below must
    // come afterwards. Typed turns thus survive a recalculation that leaves the minimum as it was.
    txtNp->write(Round(state.Np, 1));
    if (turnsTyped)
        state.Np = chosenTurns->number();

    state.AWnet = netWindow();
    netArea->setText(toText(state.AWnet));
    // The alert colour marks a net area of zero or less, where no room is left for the winding.
    setColour(netArea, QPalette::WindowText, state.AWnet > 0 ? theme::ink : theme::alert);
    showSaturationAndDensity(densityAllowance);
}

void frm5::showSaturationAndDensity(double allowance) {
    // If no saturation current can be worked out, the last one remains.
    state.Isat = saturationCurrent(state.Np, state.Bs, state.Ae, state.PriLm).value_or(state.Isat);
    txtIsat->write(state.Isat, 3);

    const std::optional<double> density = primaryCurrentDensity(state.Idsrms, state.Np, netWindow());
    // An allowance below 1 raises the figure: 4.5 A/mm2 is shown as 5 with 0.9, but as 4.5 with 1.
    // Without a window area the density box is left alone.
    if (density && cmbAW->number() > 0)
        txtj->write(*density / allowance, 2);
}

// Reads the boxes, not the state, so that takeRows can compare the present area with the stored
// one.
double frm5::netWindow() const {
    return netWindingArea(cmbAW->number(), cmbD->number(), cmbE->number(), txtMargin->number());
}

} // namespace brimvex
