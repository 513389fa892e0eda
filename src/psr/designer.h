/*
 * Declares a form whose widgets are its working data: the input boxes hold the figures to design
 * from, and the result boxes hold what the last calculation wrote. The initial texts allow a first
 * design as soon as the form is built; later, activate overwrites some of them from the shared
 * state. Apart from the widgets, the form itself keeps only calculated between calls, for the
 * report.
 */
#pragma once

#include "toolkit/report_panel.h"
#include "toolkit/shield_options.h"
#include "toolkit/step_window.h"

namespace brimvex {

// Used here only by reference, so its header is needed just where the methods are defined.
class Dravone;

/// The one-page designer for supplies with primary-side regulation or quasi-resonant control.
class frmPsr : public StepWindow {
public:
    // The panel is made before the delegated constructor runs, because StepWindow and Web1 both
    // need the same one.
    explicit frmPsr(const Context& context) : frmPsr(context, new ReportPanel("Web1", context)) {}

private:
    frmPsr(const Context& context, ReportPanel* panel);

    ReportPanel* Web1;

    TextBox* txtVinacmin = new TextBox("txtVinacmin", "85");
    TextBox* txtVinacmax = new TextBox("txtVinacmax", "265");
    TextBox* txtEff = new TextBox("txtEff", "75");
    TextBox* txtVo = new TextBox("txtVo", "5.5");
    TextBox* txtIo = new TextBox("txtIo", "0.4");

    Link* lb_IcModel = new Link("lb_IcModel");
    Label* licCj = new Label("licCj", "#");
    Button* icButton = new Button("Command2", "设定IC");
    // This and txtVa serve the first calculation; activate replaces both with the IC's figures.
    TextBox* txtFsw = new TextBox("txtFsw", "50");
    TextBox* txtVa = new TextBox("txtVa", "15");
    OptionButton* peakByRatio = new OptionButton("Option3", "峰值电流比K");
    TextBox* txtK = new TextBox("txtK", "4");
    OptionButton* peakPreset = new OptionButton("Option4", "预设峰值电流");
    // Empty and disabled until the preset option is chosen.
    TextBox* txtipk = new TextBox("txtipk");

    OptionButton* safetyCore = new OptionButton("Option1", "带安规磁芯");
    OptionButton* plainCore = new OptionButton("Option2", "无安规磁芯");
    // Written by setAp, not by Calculate.
    TextBox* areaProduct = new TextBox("Text1", Role::Disabled);
    TextBox* txtCoretype = new TextBox("txtCoretype", "EE1614");
    TextBox* txtCoreAe = new TextBox("txtCoreAe", "19.2");
    // While this is empty, fluxDensity chooses the value, and Calculate shows it as a placeholder.
    TextBox* txtBm = new TextBox("txtBm");
    TextBox* txtBst = new TextBox("txtBst", Role::Result);
    TextBox* txtGap = new TextBox("txtGap", Role::Result);

    PowerLabel* Lpo = new PowerLabel("Lpo", "输出功率");
    Button* backButton = new Button("Command3", "返回");
    Button* printButton = new Button("Command4", "打印");
    Button* calculateButton = new Button("Command1", "计算");

    TextBox* txtN = new TextBox("txtN", Role::ReadOnly);
    TextBox* txtIpkp = new TextBox("txtIpkp", Role::ReadOnly);
    TextBox* txtRcs = new TextBox("txtRcs", Role::ReadOnly);
    TextBox* txtLp = new TextBox("txtLp", Role::ReadOnly);
    TextBox* txtNp = new TextBox("txtNp", Role::ReadOnly);
    TextBox* txtwp = new TextBox("txtwp", Role::ReadOnly);
    TextBox* txtNs = new TextBox("txtNs", Role::ReadOnly);
    TextBox* txtws = new TextBox("txtws", Role::ReadOnly);
    TextBox* txtNa = new TextBox("txtNa", Role::ReadOnly);
    TextBox* txtwa = new TextBox("txtwa", Role::ReadOnly);
    // An input among the results, like txtVda; a change counts from the next calculation.
    TextBox* txtVd = new TextBox("txtVd", "0.4");
    TextBox* txtVdr = new TextBox("txtVdr", "0", Role::ReadOnly);
    TextBox* txtVda = new TextBox("txtVda", "1");
    TextBox* txtVdar = new TextBox("txtVdar", Role::ReadOnly);
    TextBox* txtVdc_max = new TextBox("txtVdc_max", Role::ReadOnly);
    ShieldOptions* shields = new ShieldOptions(QBoxLayout::LeftToRight);
    PictureBox* PCT = new PictureBox("PCT");
    PictureBox* img = new PictureBox("img");

    /// What the results shown were calculated for.
    struct {
        // Goes into the report as PoutMax.
        double watts = 0;
        // Compared, together with Ae, with the core in state to decide whether step 5's part
        // details still apply.
        QString coreType;
        double Ae = 0; ///< mm²
    } calculated;

    QLayout* supplyFrames();
    QGroupBox* controllerFrame();
    QGroupBox* coreFrame();
    QLayout* buttons();
    QGroupBox* resultsFrame();
    void connectHandlers();

    void activate() override;
    void copySupply();
    void usePeakRatio();
    void usePresetPeak();
    void showCore();
    // Returns false after a message to the user.
    bool checkFrequency();

    void storeInputs(Dravone& design) const;
    double fluxDensity() const;
    void Calculate();
    void setAp();
    void setPct();
    void setShc();
    void report();
};

} // namespace brimvex
