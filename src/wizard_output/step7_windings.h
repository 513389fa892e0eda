#pragma once

#include "toolkit/report_panel.h"
#include "toolkit/shield_options.h"
#include "toolkit/step_window.h"
#include "wizard_output/step7_winding_table.h"

namespace brimvex {

/// Step 7: the wires, the two drawings that a winding shop works from, and the report.
class frm7 : public StepWindow {
public:
    explicit frm7(const Context& context) : frm7(context, new ReportPanel("web1", context)) {}

private:
    frm7(const Context& context, ReportPanel* panel);

    ReportPanel* web1;
    WindingTable* windings = new WindingTable(state);
    PictureBox* img = new PictureBox("img");
    PictureBox* PCT = new PictureBox("PCT");
    ShieldOptions* shields = new ShieldOptions(QBoxLayout::TopToBottom);
    PowerLabel* lbPower = new PowerLabel;
    Button* printButton = new Button("Command3", "打印变压器报告");

    /// The table has changed since the schematic and the report were made.
    bool drawingIsStale = false;

    void activate() override;
    void back() override;
    void next() override;
    void DrawBuildUp();
    void drawSchematicAndReport();
    void redrawIfStale();
};

} // namespace brimvex
