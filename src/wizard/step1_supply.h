#pragma once

#include "toolkit/output_rows.h"
#include "toolkit/step_window.h"

namespace brimvex {

/// Step 1: the mains, the outputs, the efficiency and the control scheme.
class frm1 : public StepWindow {
public:
    explicit frm1(const Context& context);

private:
    struct OutputRow {
        int k;
        Label* name = new Label(indexed("Label4", k), regulatedOutputCaption(k));
        TextBox* txtVo = new TextBox(indexed("txtVo", k));
        TextBox* txtIo = new TextBox(indexed("txtIo", k));
        TextBox* txtPo = new TextBox(indexed("txtPo", k), Role::ReadOnly);
        TextBox* txtKL = new TextBox(indexed("txtKL", k), Role::ReadOnly);

        Items cells() const { return {name, txtVo, txtIo, txtPo, txtKL}; }
    };

    std::array<OptionButton*, 3> opt110{
        new OptionButton("opt110(0)", "110V/115V"),
        new OptionButton("opt110(1)", "220/230V"),
        new OptionButton("opt110(2)", "85V~265V"),
    };
    TextBox* txtVlineMin = new TextBox("txtVlineMin", "85");
    TextBox* txtVlineMax = new TextBox("txtVlineMax", "265");
    TextBox* txtFl = new TextBox("txtFl", "50");
    ScrollBar* vlineMinBar = new ScrollBar("VScroll1", 0, 300, 85, txtVlineMin);
    ScrollBar* vlineMaxBar = new ScrollBar("VScroll2", 0, 300, 265, txtVlineMax);
    ScrollBar* flBar = new ScrollBar("VScroll3", 45, 65, 50, txtFl);

    std::array<OptionButton*, 3> schemeOptions{
        new OptionButton("Option1(0)", "SSR/PWM应用(付边)"),
        new OptionButton("Option1(1)", "PSR/PFM应用(原边)"),
        new OptionButton("Option1(2)", "QR/PFM应用(原边)"),
    };
    CheckBox* automaticScheme = new CheckBox("Check1", "自动模式选择", true);

    TextBox* txtOutQ = new TextBox("txtOutQ", "1");
    ScrollBar* outQBar = new ScrollBar("VScroll4", 1, maxOutputs, 1, txtOutQ);
    OutputRows<OutputRow> outputs;
    TextBox* txtPoutMax = new TextBox("txtPoutMax", Role::Disabled);
    TextBox* txtEff = new TextBox("txtEff", "80");
    TextBox* txtPin = new TextBox("txtPin", Role::Disabled);

    Button* CmdUpdata = new Button("CmdUpdata", "无需更新");
    Button* aboutButton = new Button("Command2", "关于Brimvex ");

    void layOutForm();
    void connectHandlers();

    void activate() override;
    void next() override;
    void chooseAcRange(int range);
    void chooseScheme(Scheme scheme);
    void enableOutputCount(bool enabled);
    void outputCountChanged();
    void currentEntered(int k);

    void Shuchu();
    void showPowers();
    void chooseSchemeByPower();
    void showInputPower();
};

} // namespace brimvex
