#include "services/ic_dialog.h"

#include "core/numbers.h"
#include "toolkit/layout.h"

#include <QStackedLayout>

namespace brimvex {
namespace {

struct ColumnSpec {
    const char* caption = "";
    int width = 0; ///< 0 for a column that is filled but never shown
};

constexpr int firstLowerColumn = 12;
constexpr int captionedColumns = 24;
constexpr int listHeight = 190;

/// In the order of the IC table.
// clang-format off
constexpr std::array<ColumnSpec, IcColumn::Count> columnSpecs{{
    {"No.", 50}, {"型号", 130}, {"厂商/代理商", 160}, {"芯片类型", 120}, {"频率(kHz)", 80},
    {"初始频率"}, {"谐振频率"}, {"开关管", 110}, {}, {}, {"固定电压功率(w)", 115}, {"全电压功率(w)", 115},

    {"最大占空比", 88}, {"供电电压(v)", 88}, {"供电电流(A)", 88}, {"功耗(mW)", 88}, {"驱动电流(A)", 88},
    {"VDS(v)", 80}, {"活跃度", 80}, {"图形"}, {"价格(元)", 80}, {"封装", 110}, {"视图"}, {"库存(pcs)", 90},
}};
// clang-format on

} // namespace

frmICset::frmICset(const Context& context)
    : Window(context, "frmICset", "Qelvan助手为您推荐以下适用规格", Kind::Dialog) {
    layOut();
    connectHandlers();
    columnLists[IcColumn::Model]->setFocus(); // not the search box, which would lose its hint
}

void frmICset::layOut() {
    searchBox->setFixedWidth(220);
    searchBox->emptyOnFocus();

    auto* lists = new QWidget;
    lists->setLayout(column({
        columnsOfLists(),
        row({new Label("Label2", "查询关键字"), searchBox, searchButton, gap, addIcButton, circuitButton}),
    }));
    QGroupBox* circuitFrame = frame({}, column({Web, row({gap, closeCircuitButton})}), "Fr1");

    auto* pages = new QStackedLayout(this);
    pages->addWidget(lists);
    pages->addWidget(circuitFrame);
    setFixedSize(sizeHint());
    centre();

    circuitButton->onClick([this, pages, circuitFrame] {
        Web->openSitePage(site.page("/html/PDF/ic/icfig.asp?ictype=", state.IcModel.trimmed()));
        pages->setCurrentWidget(circuitFrame);
        catalogue.CountIcClick(state.IcModel);
    });
    closeCircuitButton->onClick([this, pages, lists] {
        pages->setCurrentWidget(lists);
        circuitButton->setFocus();
    });
}

/// Two bands of lists, each list under its caption.
QLayout* frmICset::columnsOfLists() {
    const std::array bands{row({}), row({})};
    for (int position = 0; const auto& [caption, width] : columnSpecs) {
        auto* heading =
            new Label(position < captionedColumns ? indexed("Label1", position) : QString(), caption);
        auto* list = columnLists.emplace_back(new ListBox(indexed("List1", position), ics, position));
        const bool endsBand = position == firstLowerColumn - 1 || position == captionedColumns - 1;
        list->setVerticalScrollBarPolicy(endsBand ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        list->setFocusPolicy(position == IcColumn::Model ? Qt::StrongFocus : Qt::ClickFocus);
        list->setFixedSize(width, listHeight);
        if (width == 0) {
            heading->hide();
            list->hide();
        }
        bands[position < firstLowerColumn ? 0 : 1]->addLayout(column({heading, list}));
        ++position;
    }
    for (QBoxLayout* band : bands)
        band->setSpacing(0);
    return column({bands[0], bands[1]});
}

void frmICset::connectHandlers() {
    for (ListBox* list : columnLists) {
        list->onClick([this, list] { chooseIc(list->entry()); });
        list->onDoubleClick([this] {
            catalogue.CountIcClick(state.IcModel);
            close();
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int firstRow) {
            for (ListBox* other : columnLists)
                other->verticalScrollBar()->setValue(firstRow);
        });
    }
    searchBox->onEnter([this] { search(); });
    searchButton->onClick([this] { search(); });
    addIcButton->onClick([this] { openAddIcPage(); });
}

void frmICset::activate() {
    state.Loading = false;
    if (isFirstActivation())
        FindIc();
}

void frmICset::search() {
    state.IcQueryMode = IcQuery::ByText;
    FindIc();
}

void frmICset::FindIc() {
    ics.setRows({});
    std::optional<Rows> found = rowsOrReport(query());
    if (!found)
        return;
    ics.setRows(std::move(*found));
    if (ics.rows().isEmpty() && ask(noSuitableChip))
        openAddIcPage();
}

Answer frmICset::query() const {
    switch (state.IcQueryMode) {
    case IcQuery::ByPeakCurrent: return catalogue.icsByPeakCurrent(state.CtrlName, state.IdsPeak);
    case IcQuery::ByText: return catalogue.icsByText(searchBox->text());
    default: return catalogue.icsByPower(state.CtrlName, state.PoutMax);
    }
}

void frmICset::chooseIc(int row) {
    for (ListBox* list : columnLists)
        list->follow(row);

    const auto text = [&](int column) { return ics.rows().shown(row, column); };
    state.IcModel = text(IcColumn::Model);
    state.IcCj = text(IcColumn::Maker);
    state.IcChipType = text(IcColumn::ChipType);
    state.IcFs = toNumber(text(IcColumn::Frequency));
    state.IcDmax = toNumber(text(IcColumn::MaxDuty));
    state.IcVcc = toNumber(text(IcColumn::SupplyVoltage));
    state.IcUrl = text(IcColumn::Url);
    state.IcPackage = text(IcColumn::Package);
    state.IcFconst = toNumber(text(IcColumn::OscillatorConstant));
    state.IcRT = toNumber(text(IcColumn::TimingResistor));
    state.IcCT = toNumber(text(IcColumn::TimingCapacitor));
}

void frmICset::openAddIcPage() {
    windows.get(WindowId::Browser).findChild<WebPanel*>()->openSitePage(site.page("/html/admin/addic.asp"));
    windows.show(WindowId::Browser);
}

} // namespace brimvex
