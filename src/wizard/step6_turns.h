#pragma once

#include "toolkit/output_rows.h"
#include "toolkit/step_window.h"

namespace brimvex {

/// Step 6: the turns of every winding, and the air gap.
class frm6 : public StepWindow {
public:
    explicit frm6(const Context& context);

private:
    struct OutputRow {
        int k;
        Label* name = new Label(indexed("Label4", k), regulatedOutputCaption(k));
        TextBox* txtVo = new TextBox(indexed("txtVo", k));
        TextBox* txtVF = new TextBox(indexed("txtVF", k), k == 0 ? "0.5" : "1.2");
        TextBox* txtNs = new TextBox(indexed("txtNs", k));

        Items cells() const { return {name, txtVo, txtVF, txtNs}; }
    };

    TextBox* txtVcc = new TextBox("txtVcc", "15");
    TextBox* txtVFC = new TextBox("txtVFC", "1.2");
    TextBox* txtNc = new TextBox("txtNc");
    OutputRows<OutputRow> outputs;
    const OutputRow& reference = outputs[0];
    CheckBox* manualTurns = new CheckBox("Check1", "圈数优化", false);
    TextBox* txtNp = new TextBox("txtNp");
    TextBox* txtN = new TextBox("txtN", "0", Role::Result);
    TextBox* txtAL = new TextBox("txtAL", Role::Result);
    TextBox* txtGap = new TextBox("txtGap", Role::Result);
    Label* lbSjD = new Label("lbSjD", "#");
    PowerLabel* lbPower = new PowerLabel;

    /// The turns as last settled: at activation, or by typing turns. A changed voltage is fitted to
    /// these rather than to the turns shown, so that its half-typed forms leave no trace.
    double settledNp = 0;
    PerOutput settledNs{};
    /// The turns shown are those that step 7 has, and a return from there must not recompute them.
    bool leftByNext = false;

    void connectHandlers();
    void activate() override;
    void back() override;
    void next() override;
    void enableTurns();
    void storeDropsAndTurns();
    void settleTurns();

    void CalcFromNp();
    void JS1();
    double showTurnsRatio();
    void showFurtherTurns();
    void primaryTurnsChanged();
};

} // namespace brimvex
