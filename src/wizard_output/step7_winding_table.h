#pragma once

#include "toolkit/controls.h"
#include "toolkit/output_rows.h"

namespace brimvex {

/// One winding's row, with the rules that lead from left to right in it.
struct WindingRow {
    /// `suffix` ends the names of the cells, as in "txtWire_Pri".
    WindingRow(Label* name, const QString& suffix, const QString& currentName, const QString& turnsName);

    Label* name;
    TextBox* current; ///< rms, A
    TextBox* density; ///< A/mm²
    TextBox* wire;    ///< of one strand, mm
    TextBox* strands;
    TextBox* area; ///< copper of the whole winding, mm²
    TextBox* turns;

    Items cells() const { return {name, current, density, wire, strands, area, turns}; }

    /// Chooses wire and strands afresh, none thicker than the skin effect allows.
    void size(double skinLimitMm) const;
    /// Keeps the strands, and gives them the copper that the current needs.
    void resplit() const;
    void showArea() const;

    /// Whether it has turns, strands, and a wire that the report does not round to nothing.
    bool canBeWound() const;
};

/// The copper of every winding and whether it fits the window. Any figure can be typed over, and
/// those that depend on it follow as in a spreadsheet.
class WindingTable : public QWidget {
public:
    explicit WindingTable(Tarq& state);

    /// Raised when a current, a wire or a number of strands has changed.
    Event onChange;

    /// Computes the whole table from the design state.
    void js();

    double auxiliaryCurrent() const { return auxiliary.current->number(); }

private:
    struct OutputRow : WindingRow {
        OutputRow(int k);
        int k;
    };

    WindingRow primary{new Label("Label2(0)", "初级Np"), "_Pri", "txtIrms_pri", "txtNp"};
    WindingRow auxiliary{new Label("Label2(1)", "VCC Nb"), "_Vcc", "txtIrms_Vcc", "txtNc"};
    OutputRows<OutputRow> outputs;
    Label* lbkd = new Label("lbkd", "#");
    TextBox* TXTCA = new TextBox("TXTCA", Role::Result);

    void connectGroup(const std::vector<const WindingRow*>& group);
    void connectHandlers();

    void sizePrimaryAndAuxiliary();
    void showOutputCurrent(const OutputRow& output);
    void storeCells();
    void showTotal();
    void showVerdict();
    QStringList obstaclesToVerdict(double fill) const;

    Tarq& state;
};

} // namespace brimvex
