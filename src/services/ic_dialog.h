#pragma once

#include "toolkit/lists.h"
#include "toolkit/web_panel.h"
#include "toolkit/window.h"

namespace brimvex {

/// Lists controller ICs from the catalogue, and copies the one clicked into the design state.
class frmICset : public Window {
public:
    explicit frmICset(const Context& context);

private:
    RowTable ics{IcColumn::Count};
    std::vector<ListBox*> columnLists;
    TextBox* searchBox = new TextBox("Text1", "输入型号、厂家查询");
    Button* searchButton = new Button("Command1", "查询");
    Button* addIcButton = new Button("Command2", " 新添加IC");
    Button* circuitButton = new Button("Command3", "查看基本应用电路");
    WebPanel* Web = new WebPanel("Web");
    Button* closeCircuitButton = new Button("Command4", "关闭");

    void layOut();
    QLayout* columnsOfLists();
    void connectHandlers();

    void activate() override;
    void search();
    void FindIc();
    Answer query() const;
    void chooseIc(int row);
    void openAddIcPage();
};

} // namespace brimvex
