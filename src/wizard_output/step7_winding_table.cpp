#include "wizard_output/step7_winding_table.h"

#include "core/formulas.h"
#include "core/numbers.h"
#include "core/step_formulas.h"
#include "toolkit/theme.h"

#include <cmath>

namespace brimvex {
namespace {

constexpr double usualAuxiliaryCurrent = 0.1;

struct Verdict {
    Qt::GlobalColor colour;
    const char* text;
};

Verdict verdictOn(Fit fit) {
    switch (fit) {
    case Fit::Pass: return {Qt::green, "绕线设计通过 OK PASS"};
    case Fit::Tight: return {Qt::yellow, "绕线有些饱满，需要控制绕制工艺！Full"};
    default: return {Qt::red, "绕不下！！请修改设计！NG"};
    }
}

Label* head(int index, const QString& text) {
    return new Label(indexed("Label2", index), text);
}

} // namespace

// WindingRow

WindingRow::WindingRow(Label* name, const QString& suffix, const QString& currentName,
                       const QString& turnsName)
    : name(name), current(new TextBox(currentName)), density(new TextBox("txtJ" + suffix)),
      wire(new TextBox("txtWire" + suffix)), strands(new TextBox("txtP" + suffix)),
      area(new TextBox("txtWs" + suffix, Role::Result)), turns(new TextBox(turnsName, Role::Disabled)) {
    density->setFixedWidth(100); // as wide as its column head
    setColour(turns, QPalette::Text, theme::alert);
}

void WindingRow::size(double skinLimitMm) const {
    const double singleWire = CalcWireDia(current->number(), density->number());
    wire->write(singleWire, 2);
    if (skinLimitMm < singleWire) {
        strands->write(strandCount(singleWire, skinLimitMm));
        wire->write(skinLimitMm, 2);
    } else {
        strands->write("1");
    }
    showArea();
}

void WindingRow::resplit() const {
    if (strands->number() > 0)
        wire->write(strandDiameter(CalcWireDia(current->number(), density->number()), strands->number()), 2);
    showArea();
}

void WindingRow::showArea() const {
    area->write(CalcCuArea(wire->number(), strands->number()) * turns->number(), 2);
}

bool WindingRow::canBeWound() const {
    return turns->number() > 0 && roundAway(wire->number(), 2) > 0 && strands->number() > 0;
}

// WindingTable

WindingTable::OutputRow::OutputRow(int k)
    : WindingRow(new Label(indexed("Label5", k), outputCaption(k)), indexed("_Sec", k),
                 indexed("txtIrms_sec", k), indexed("txtNs", k)),
      k(k) {}

WindingTable::WindingTable(Tarq& state) : state(state) {
    lbkd->setMargin(2);
    setColour(lbkd, QPalette::WindowText, Qt::black);
    TXTCA->setAccessibleName("总铜面积");

    std::vector<Items> lines = outputs.lines({primary.cells(), auxiliary.cells()});
    lines.push_back({new Label("Label3", "制作程度警示"), span(4, row({lbkd, gap})), TXTCA});
    setLayout(table({gap, head(2, "电流有效值"), head(3, "电流密度A/mm2"), head(4, "线径(mm)"),
                     head(5, "并联根数"), head(6, "铜面积"), new Label("Label1", "匝数(TS)")},
                    lines));
    layout()->setContentsMargins({});
    outputs.showFirst(state.OutQ);
    connectHandlers();
}

/// A change in any row of a group is worked through all of the group's rows.
void WindingTable::connectGroup(const std::vector<const WindingRow*>& group) {
    const auto inEveryRow = [this, group](void (WindingRow::*rule)() const) {
        return [this, group, rule] {
            for (const WindingRow* winding : group)
                (winding->*rule)();
            storeCells();
            showVerdict();
            onChange.raise();
        };
    };
    for (const WindingRow* winding : group) {
        winding->current->onChange(inEveryRow(&WindingRow::resplit));
        winding->strands->onChange(inEveryRow(&WindingRow::resplit));
        winding->wire->onChange(inEveryRow(&WindingRow::showArea));
        winding->area->onChange([this] { showTotal(); });
    }
}

void WindingTable::connectHandlers() {
    std::vector<const WindingRow*> allOutputs;
    for (const OutputRow& output : outputs) {
        allOutputs.push_back(&output);
        output.density->onChange([this] {
            for (const OutputRow& each : outputs) {
                showOutputCurrent(each);
                each.size(CalcSkinDia(state.WorkPinlv));
            }
        });
    }
    connectGroup(allOutputs);

    for (const WindingRow* winding : {&primary, &auxiliary}) {
        connectGroup({winding});
        winding->density->onChange([this] { sizePrimaryAndAuxiliary(); });
    }
    TXTCA->onChange([this] { showVerdict(); });
}

void WindingTable::js() {
    primary.turns->write(state.Np);
    auxiliary.turns->write(state.Na);
    for (const OutputRow& output : outputs)
        output.turns->write(state.Ns[output.k]);
    outputs.showFirst(state.OutQ);

    if (state.Ia == 0)
        state.Ia = usualAuxiliaryCurrent;
    primary.current->write(state.Idsrms);
    auxiliary.current->write(state.Ia);
    for (const OutputRow& output : outputs) {
        showOutputCurrent(output);
        output.density->write(state.DianliuMidu);
        output.size(CalcSkinDia(state.WorkPinlv));
    }
    primary.density->write(state.DianliuMidu);
    auxiliary.density->write(state.DianliuMidu);
    sizePrimaryAndAuxiliary();

    // The window may have changed, or the total been typed over, although no cell has.
    showTotal();
    showVerdict();
}

void WindingTable::sizePrimaryAndAuxiliary() {
    primary.size(CalcSkinDia(state.WorkPinlv));
    auxiliary.size(CalcSkinDia(state.WorkPinlv));
}

void WindingTable::showOutputCurrent(const OutputRow& output) {
    const int k = output.k;
    output.current->write(
        CalcIrmsSec(state.Idsrms, state.Zhankongbi, state.Vro, state.KL[k], state.Vo[k], state.VF[k]));
}

void WindingTable::storeCells() {
    state.Wire_Pri = primary.wire->number();
    state.P_Pri = primary.strands->number();
    state.Wire_Vcc = auxiliary.wire->number();
    state.P_Vcc = auxiliary.strands->number();
    for (const OutputRow& output : outputs) {
        state.Irms_sec[output.k] = output.current->number();
        state.Wire_Sec[output.k] = output.wire->number();
        state.P_Sec[output.k] = output.strands->number();
    }
}

void WindingTable::showTotal() {
    double total = 0;
    for (const OutputRow& output : outputs)
        total += output.area->number();
    TXTCA->write(total + primary.area->number() + auxiliary.area->number());
}

void WindingTable::showVerdict() {
    const double fill = TXTCA->number() / state.AWnet;
    const QStringList obstacles = obstaclesToVerdict(fill);
    lbkd->setToolTip(obstacles.join(u'\n'));
    lbkd->setAutoFillBackground(obstacles.isEmpty());
    if (!obstacles.isEmpty()) {
        lbkd->setText("#");
        setColour(lbkd, QPalette::Window, palette().color(QPalette::Window));
        return;
    }
    const Verdict verdict = verdictOn(windowFit(fill));
    lbkd->setText(Format(fill, 2) + verdict.text);
    setColour(lbkd, QPalette::Window, verdict.colour);
}

QStringList WindingTable::obstaclesToVerdict(double fill) const {
    QStringList obstacles;
    if (state.AWnet <= 0 || !std::isfinite(fill))
        obstacles << "没有绕线空间：请检查磁心、骨架和实际绕线面积";

    const auto check = [&obstacles](const WindingRow& winding, bool isWound) {
        if (isWound && !winding.canBeWound())
            obstacles << winding.name->text() + "：匝数、线径和并联根数都须大于0";
    };
    check(primary, true);
    check(auxiliary, state.Va != 0);
    for (const OutputRow& output : outputs)
        check(output, output.k < state.OutQ && state.Vo[output.k] != 0);
    return obstacles;
}

} // namespace brimvex
