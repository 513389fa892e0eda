#pragma once

#include "toolkit/lists.h"
#include "toolkit/output_rows.h"
#include "toolkit/step_window.h"

namespace brimvex {

/// Step 8: what each rectifier must stand, and the catalogue's diodes that do. It stores nothing.
class Frm8 : public StepWindow {
public:
    explicit Frm8(const Context& context);

private:
    struct DiodeRow {
        int k;
        Link* name = new Link(indexed("Label4", k), QString("输出%1组").arg(k + 1));
        TextBox* DioVr = new TextBox(indexed("txtVd_Ns", k));
        TextBox* DioId = new TextBox(indexed("txtID_Ns", k));
        ComboBox* DioType = new ComboBox(indexed("cmbOdType", k));
        ComboBox* parts = new ComboBox(indexed("cmbOutDio", k));

        Items cells() const { return {name, DioVr, DioId, DioType, parts}; }
    };

    DiodeRow vcc{.name = new Link("Label1", "VCC"),
                 .DioVr = new TextBox("txtVD_Vcc"),
                 .DioId = new TextBox("txtID_Vcc"),
                 .DioType = new ComboBox("cmbVDtype"),
                 .parts = new ComboBox("cmbVccDio")};
    OutputRows<DiodeRow> outputs;
    PictureBox* Pic_117 = new PictureBox("Pic_117");
    Button* findButton = new Button("Command3", "选择整流二极管");
    PowerLabel* lbPower = new PowerLabel;

    void setUpRow(const DiodeRow& diode, DiodeRows kind, const QString& picture);
    void activate() override;
    void fillRow(const DiodeRow& diode, double voltage, double drop, double current, int defaultType);
    void next() override { goTo(WindowId::Step9); }

    void find();
    void listParts(const std::vector<const DiodeRow*>& rows);
    void openDiodePage(const ComboBox* parts);
};

} // namespace brimvex
