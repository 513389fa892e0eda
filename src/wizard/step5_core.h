#pragma once

#include "toolkit/lists.h"
#include "toolkit/step_window.h"

namespace brimvex {

/// Step 5: the ferrite, the core and the bobbin, and from them the primary turns and the room to wind
/// in. The one-page designer also opens it, to choose a core.
class frm5 : public StepWindow {
public:
    explicit frm5(const Context& context);

private:
    RowTable materials{MaterialColumn::Count};
    OptionButton* mnZnOption = new OptionButton("Option1", "锰锌铁氧体");
    ListBox* ltCz = new ListBox("ltCz", materials, MaterialColumn::Grade);
    TextBox* gradeFilter = new TextBox("Text2");
    Button* materialButton = new Button("Label6", "选择材质");
    TextBox* txtICImax = new TextBox("txtICImax", "2.2");
    TextBox* txtDB = new TextBox("txtDB", "0.35");
    TextBox* txtBs = new TextBox("txtBs", "0.42");
    TextBox* txtBr = new TextBox("txtBr", "0.1");
    TextBox* txtAP = new TextBox("txtAP", Role::Disabled);
    TextBox* txtUi = new TextBox("txtUi", "0.1", Role::Result);
    TextBox* txtPL = new TextBox("txtPL", "0.1", Role::Result);
    /// Lists the makers of the materials or of the cores, whichever were asked for last.
    ComboBox* CMBcJ = new ComboBox("CMBcJ", materials, MaterialColumn::Maker);
    Button* addCoreButton = new Button("Command3", "添加磁芯");

    RowTable cores{CoreColumn::Count};
    Button* findCoresButton = new Button("Label2", "选择磁心");
    TextBox* search = new TextBox("search", "输入自选磁心型号后，按回车开始查找!");
    Link* corePageLink = new Link("Label16", "查看详细资料》");
    ComboBox* cmbsize = new ComboBox("cmbsize", cores, CoreColumn::Size);
    ComboBox* cmbCz = new ComboBox("cmbCz", cores, CoreColumn::Grade);
    ComboBox* cmbae = new ComboBox("cmbae", cores, CoreColumn::Ae);
    ComboBox* cmbAW = new ComboBox("cmbAW", cores, CoreColumn::Window);
    ComboBox* cmbLe = new ComboBox("cmbLe", cores, CoreColumn::Le);
    ComboBox* cmbAL = new ComboBox("cmbAL", cores, CoreColumn::AL);
    ComboBox* cmbD = new ComboBox("cmbD", cores, CoreColumn::WindowWidth);
    ComboBox* cmbCF = new ComboBox("cmbCF", cores, CoreColumn::WindowHeight);
    ComboBox* cmbE = new ComboBox("cmbE", cores, CoreColumn::LegWidth);
    ComboBox* cmbC = new ComboBox("cmbC", cores, CoreColumn::LegThickness);
    TextBox* txtNp = new TextBox("txtNp", Role::Disabled);
    TextBox* chosenTurns = new TextBox("Text1");
    TextBox* txtIsat = new TextBox("txtIsat", "0", Role::Disabled);

    RowTable bobbins{BobbinColumn::Count};
    OptionButton* automaticMatching = new OptionButton("Option2(0)", "自动匹配");
    OptionButton* manualMatching = new OptionButton("Option2(1)", "手动匹配");
    TextBox* searchBobbin = new TextBox("searchBobbin", "输入磁心型号后，按回车开始查找!");
    Button* matchButton = new Button("Command4", "骨架匹配");
    Link* bobbinPageLink = new Link("Label17", "查询骨架》");
    Link* addBobbinLink = new Link("Label18", "添加骨架》");
    ComboBox* cmbBType = new ComboBox("cmbBType", bobbins, BobbinColumn::Type);
    ComboBox* cmbBPin = new ComboBox("cmbBPin", bobbins, BobbinColumn::Pins);
    ComboBox* cmbBc = new ComboBox("cmbBc", bobbins, BobbinColumn::Width);
    ComboBox* cmbBh = new ComboBox("cmbBh", bobbins, BobbinColumn::Depth);
    ComboBox* cmbBlave = new ComboBox("cmbBlave", bobbins, BobbinColumn::TurnLength);
    ComboBox* cmbBcz = new ComboBox("cmbBcz", bobbins, BobbinColumn::Material);
    ComboBox* cmbBp1 = new ComboBox("cmbBp1", bobbins, BobbinColumn::PinPitch);
    ComboBox* cmbBp2 = new ComboBox("cmbBp2", bobbins, BobbinColumn::RowSpacing);
    ComboBox* cmbBaw = new ComboBox("cmbBaw", bobbins, BobbinColumn::Area);
    ComboBox* cmbBcj = new ComboBox("cmbBcj", bobbins, BobbinColumn::Supplier);
    TextBox* txtMargin = new TextBox("txtMargin", "3.2");
    TextBox* txtj = new TextBox("txtj");
    Label* netArea = new Label("Label9", "#");

    PowerLabel* lbPower = new PowerLabel;

    /// The grade whose figures were last loaded from the catalogue.
    QString loadedGrade;
    /// A window area that the user has given the core, in place of the catalogue's.
    std::optional<QString> typedWindow;
    /// The bobbin row was worked on later than that, so its winding area, if it has one, is the window.
    bool bobbinGivesWindow = false;
    /// For the site's bobbin page: the bobbin's type or the search key, whichever changed last.
    QString bobbinToLookUp;
    /// The user has typed the turns, and the minimum has not changed since.
    bool turnsTyped = false;

    // step5_core.cpp: the form, the material and the calculation
    QGroupBox* materialFrame();
    QGroupBox* coreFrame();
    QGroupBox* bobbinFrame();
    void connectMaterial();
    void connectTurns();
    void activate() override;
    void next() override;
    void closing() override;
    void listMaterials();
    void loadMaterialAndMaker();
    Rows loadMaterial();
    void showMaterial(const Rows& found);
    void adoptCoreGrade();
    void CalcCore();
    void showSaturationAndDensity(double allowance);
    double netWindow() const;

    // step5_core_selection.cpp: the core row and the bobbin row
    void offer(Answer answer, RowTable& table, ComboBox* leader, const QString& noneFound, int start = 0);
    void connectCores();
    void connectBobbins();
    void listCores(Answer answer);
    void coreRowMoved(const ComboBox* leader);
    void matchBobbins();
    void bobbinRowMoved(int row);
    void noteBobbinToLookUp();
    void takeRows();
    QString windowArea() const;
    void openCorePage();
    void openBobbinPage();
};

} // namespace brimvex
