#include "wizard_output/step8_diodes.h"

#include "core/formulas.h"

#include <algorithm>

namespace brimvex {
namespace {

const QStringList diodeTypes{"肖特基整流二极管",    "快恢复整流二极管", "超快恢复塑封二极管",
                             "高速开关二极管",      "塑封整流二极管",   "快恢复塑封整流二极管",
                             "快恢复塑封阻尼二极管"};
constexpr int schottky = 0;
constexpr int fastRecovery = 1;

QStringList partNumbers(const Rows& found) {
    QStringList numbers;
    for (int row = 0; row < found.count(); ++row)
        numbers << found.text(row, 0);
    return numbers;
}

} // namespace

Frm8::Frm8(const Context& context)
    : StepWindow(context,
                 {"Frm8", "次级整流二极管设计", "zvkfrm8", WindowId::Step7, usualStepSize,
                  Centring::OnEveryActivation},
                 new WebPanel("Web1")) {
    beginBusy();

    setUpRow(vcc, DiodeRows::Vcc, "figure122");
    for (const DiodeRow& output : outputs)
        setUpRow(output, DiodeRows::Outputs, "figure123");
    Pic_117->showResource("figure122");
    findButton->setToolTip("为最近选过二极管类型的一方查找：VCC，或所有输出组");
    findButton->onClick([this] { find(); });

    layOut(
        {
            table({gap, new Label("Label2", "反向电压V"), new Label("Label3", "电流有效值A"), "类型", "型号"},
                  outputs.lines({vcc.cells()})),
            row({Pic_117, gap, column({findButton, gap})}),
        },
        backAndNext({lbPower}));
    findButton->setFocus();
}

void Frm8::setUpRow(const DiodeRow& diode, DiodeRows kind, const QString& picture) {
    diode.DioType->setMinimumWidth(fontMetrics().horizontalAdvance(diodeTypes.last()) + 40);
    diode.DioType->setEntries(diodeTypes);
    diode.DioType->onChosenOrTyped([this, kind] { state.DioSel = kind; });
    diode.parts->onClick([this, &diode] { openDiodePage(diode.parts); });
    diode.name->onClick([this, picture] { Pic_117->showResource(picture); });
}

void Frm8::activate() {
    lbPower->showWatts(state.Pin);
    fillRow(vcc, state.Va, state.Vda, state.Ia, fastRecovery);
    for (const DiodeRow& output : outputs)
        fillRow(output, state.Vo[output.k], state.VF[output.k], state.Irms_sec[output.k], schottky);
    outputs.showFirst(state.OutQ);
    state.DioSel = DiodeRows::Outputs;
    state.Loading = false;
}

void Frm8::fillRow(const DiodeRow& diode, double voltage, double drop, double current, int defaultType) {
    bool changed = diode.DioVr->fill(CalcDiodeVr(voltage, drop, state.DCinputVoltMax, state.Vro));
    changed |= diode.DioId->fill(current);
    changed |= diode.DioType->text().trimmed() != diodeTypes[defaultType];
    diode.DioType->follow(defaultType);
    if (changed) // its parts were found for other needs
        diode.parts->setEntries({});
}

/// Looks for the VCC diode or for those of the outputs, whichever had a type chosen last.
void Frm8::find() {
    if (state.DioSel == DiodeRows::Vcc) {
        vcc.parts->setEntries({});
        listParts({&vcc});
        return;
    }
    std::vector<const DiodeRow*> inUse;
    for (const DiodeRow& output : outputs) {
        output.parts->setEntries({});
        if (output.k < state.OutQ)
            inUse.push_back(&output);
    }
    listParts(inUse);
}

void Frm8::listParts(const std::vector<const DiodeRow*>& rows) {
    for (const DiodeRow* diode : rows) {
        const std::optional<Rows> found = rowsOrReport(catalogue.diodes(
            diode->DioType->text().trimmed(), diode->DioVr->number(), diode->DioId->number()));
        if (!found)
            return;
        diode->parts->setEntries(partNumbers(*found));
        diode->parts->follow(found->isEmpty() ? noEntry : 0);
    }

    const auto hasParts = [](const DiodeRow* diode) { return diode->parts->count() > 0; };
    if (const auto first = std::ranges::find_if(rows, hasParts); first != rows.end())
        openDiodePage((*first)->parts);
    if (!std::ranges::all_of(rows, hasParts))
        ask(noSuitableChip); // either answer only closes the box
}

void Frm8::openDiodePage(const ComboBox* parts) {
    web()->openSitePage(site.page("/html/DIODESELECT.asp?find=", parts->text()));
}

} // namespace brimvex
