/*
 * Works out the turns of the outputs and the auxiliary winding, with the turns ratio, the air gap
 * and the real duty cycle. CalcFromNp starts from the primary turns and JS1 from the reference
 * output's; both go through primaryTurnsChanged and showFurtherTurns, which store their results in
 * the shared state. settledNp and settledNs hold the last accepted turns. Edits of a voltage or
 * drop start again from settledNp, so a run of edits does not drift from one snapped primary to
 * the next.
 */
#include "wizard/step6_turns.h"

#include "core/formulas.h"
#include "core/numbers.h"

namespace brimvex {
namespace {

constexpr double usualAuxiliaryDrop = 1.2;

} // namespace

frm6::frm6(const Context& context)
    : StepWindow(context, {"frm6", "6、确定每个输出的匝数", "zvkfrm6", WindowId::Step5, twips(10260, 6930)},
                 new WebPanel("Web1")) {
    QGridLayout* windings =
        table({gap, "Vo(V)", "VF(V)", "Turns(T)"}, outputs.lines({{"Vcc起始电压", txtVcc, txtVFC, txtNc}}));
    QGridLayout* primary = grid({
        {"初级圈数", txtNp, "AL值(无气隙)", txtAL},
        {"圈比n", txtN, "中柱气隙mm", txtGap},
    });
    // Both grids get the same column widths, so that their boxes line up across the two frames.
    for (QGridLayout* aligned : {windings, primary}) {
        aligned->setColumnMinimumWidth(0, reference.name->sizeHint().width());
        aligned->setColumnMinimumWidth(2, txtVFC->width());
    }
    layOut({frame({}, column({windings, manualTurns})), frame({}, column({primary, lbSjD}))},
           backAndNext({lbPower}));
    enableTurns();
    connectHandlers();
}

void frm6::connectHandlers() {
    txtVcc->onChange([this] {
        state.Va = txtVcc->number();
        CalcFromNp();
    });
    txtVFC->onChange([this] { CalcFromNp(); });
    for (const OutputRow& output : outputs) {
        output.txtVo->onChange([this] { CalcFromNp(); });
        output.txtVF->onChange([this] { CalcFromNp(); });
    }
    reference.txtNs->onChange([this] {
        JS1();
        settleTurns();
    });
    // Typed primary turns leave the secondaries as they are; the stored turns and the gap change.
    txtNp->onChange([this] {
        primaryTurnsChanged();
        settleTurns();
    });
    manualTurns->onClick([this] {
        storeDropsAndTurns();
        settleTurns();
        enableTurns();
    });
}

void frm6::activate() {
    lbPower->showWatts(state.Pin);
    // A drop of zero counts as not yet set.
    if (state.Vda == 0)
        state.Vda = usualAuxiliaryDrop;

    bool inputsChanged = txtVFC->fill(state.Vda);
    // The compound assignment fills the box even when a change is already known; a
    // short-circuiting test would skip it.
    inputsChanged |= txtVcc->fill(state.IcVcc);
    for (const OutputRow& output : outputs) {
        inputsChanged |= output.txtVo->fill(state.Vo[output.k]);
        // On the first visit the boxes keep their initial drops, and the state does not overwrite
        // them.
        if (!isFirstActivation())
            inputsChanged |= output.txtVF->fill(state.VF[output.k]);
    }
    outputs.showFirst(state.OutQ);
    txtAL->write(state.CoreAL);

    // The exchange clears the flag as it is read, so leaving by next protects the turns for one
    // return visit.
    const bool keepsTurns = std::exchange(leftByNext, false) || manualTurns->isChecked();
    if (keepsTurns && !inputsChanged && txtNp->number() == state.Np) {
        // The turns stay, but the inductance or core area may have changed, so the gap is
        // recomputed.
        primaryTurnsChanged();
    } else {
        settledNp = Round(state.Np, 0);
        settledNs = {}; // so that the primary snaps to the ratio on every visit as on the first
        CalcFromNp();
    }
    settleTurns();
}

void frm6::back() {
    // Unticked so that the next visit recalculates the turns instead of keeping manual ones.
    manualTurns->setChecked(false);
    StepWindow::back();
}

void frm6::next() {
    storeDropsAndTurns();
    for (const OutputRow& output : outputs)
        state.Vo[output.k] = output.txtVo->number();
    state.Na = txtNc->number();
    state.Va = txtVcc->number();
    state.IcVcc = state.Va; // so that a typed voltage survives later activations
    state.VccOn = state.Va > 0;
    leftByNext = true;
    goTo(WindowId::Step7);
}

/// Either the reference output's turns are typed and the others follow, or the others are typed.
void frm6::enableTurns() {
    const auto typedIf = [](bool typed) { return typed ? Role::Input : Role::Disabled; };
    const bool manual = manualTurns->isChecked();
    txtNc->setRole(typedIf(manual));
    for (const OutputRow& output : outputs)
        output.txtNs->setRole(typedIf(output.k == 0 ? !manual : manual));
}

// Output voltages are not stored here; next does that on leaving.
void frm6::storeDropsAndTurns() {
    state.Vda = txtVFC->number();
    for (const OutputRow& output : outputs) {
        state.VF[output.k] = output.txtVF->number();
        state.Ns[output.k] = output.txtNs->number();
    }
}

void frm6::settleTurns() {
    settledNp = state.Np;
    for (const OutputRow& output : outputs)
        settledNs[output.k] = output.txtNs->number();
}

/// Recomputes from the primary turns. If an output gets other turns by it, the primary snaps to the
/// nearest whole number that fits the ratio.
void frm6::CalcFromNp() {
    txtNp->fill(settledNp);
    primaryTurnsChanged();
    const double ratio = showTurnsRatio();
    if (ratio != 0)
        reference.txtNs->fill(Round(settledNp / ratio, 1));
    showFurtherTurns();

    // showFurtherTurns has just stored state.Ns, so the comparison sees the new turns. With 40
    // settled primary turns and a ratio of 30, the reference output gets 1.3 turns, and JS1 then
    // moves the primary to 30 × 1.3 = 39.
    if (ratio != 0 && !manualTurns->isChecked() && state.Ns != settledNs)
        JS1();
}

/// Recomputes from the reference output's turns.
void frm6::JS1() {
    txtNp->fill(Round(showTurnsRatio() * reference.txtNs->number(), 0));
    primaryTurnsChanged();
    showFurtherTurns();
}

double frm6::showTurnsRatio() {
    txtN->write(CalcTurnsRatio(state.Vro, reference.txtVo->number(), reference.txtVF->number()));
    // Read back from the box, so that later steps use the ratio as shown. CalcFromNp takes 0 to
    // mean that there is none.
    return txtN->number();
}

void frm6::showFurtherTurns() {
    const auto turnsFor = [this](const TextBox* voltage, const TextBox* drop) {
        return CalcSecTurns(voltage->number(), drop->number(), reference.txtVo->number(),
                            reference.txtVF->number(), reference.txtNs->number());
    };
    txtNc->write(turnsFor(txtVcc, txtVFC));
    for (const OutputRow& output : outputs) {
        // The reference output is skipped because the other windings are scaled from its turns,
        // which must be set before this call.
        if (output.k > 0)
            output.txtNs->write(turnsFor(output.txtVo, output.txtVF));
    }
    // Must come before the duty cycle, which takes the reference output's turns and drop from the
    // state.
    storeDropsAndTurns();

    const auto duty = CalcRealDuty(state.Vo[0], state.Ns[0], state.Np, state.DCinputVoltMax, state.VF[0]);
    lbSjD->setText("开关管实际占空比为：" + (duty ? Format(*duty, 2) : QString()));
}

void frm6::primaryTurnsChanged() {
    state.Np = txtNp->number();
    txtGap->write(CalcGap(state.PriLm, state.Np, state.Ae), 2);
}

} // namespace brimvex
