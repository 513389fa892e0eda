#include "wizard/step5_core.h"

#include "core/numbers.h"

namespace brimvex {
namespace {

/// What the names of a core's bobbins are likely to contain.
QString bobbinKey(const QString& coreSize) {
    return coreSize.left(4);
}

} // namespace

/// Stores the core and the bobbin as their rows show them, and the window and net area that they give.
/// Every change in either row ends here.
void frm5::takeRows() {
    state.CoreSize = cmbsize->text();
    state.CoreCz = cmbCz->text();
    state.CoreCj = CMBcJ->text();
    state.CoreAL = cmbAL->text();
    state.CoreD = cmbD->number();
    state.CoreCF = cmbCF->number();
    state.CoreE = cmbE->number();
    state.CoreC = cmbC->number();

    state.BobbinType = cmbBType->text().isEmpty() ? bobbinKey(state.CoreSize) : cmbBType->text();
    state.BobbinPin = cmbBPin->text();
    state.BobbinCz = cmbBcz->text();
    state.BobbinCj = cmbBcj->text();

    cmbAW->fill(windowArea());
    if (cmbae->number() != state.Ae || netWindow() != state.AWnet) // else a typed density stands
        CalcCore();
}

QString frm5::windowArea() const {
    if (bobbinGivesWindow && !cmbBaw->text().isEmpty())
        return toText(cmbBaw->number());
    return typedWindow.value_or(cmbAW->itemText(cmbsize->entry()));
}

/// Lists the rows of an answer and chooses row `start`, or leaves the row empty and says why.
void frm5::offer(Answer answer, RowTable& table, ComboBox* leader, const QString& noneFound, int start) {
    table.setRows(std::exchange(answer.rows, {}));
    if (table.rows().isEmpty())
        leader->onChange.raise();
    else
        leader->choose(start);
    if (rowsOrReport(std::move(answer)) && table.rows().isEmpty())
        inform(noneFound);
}

// The core row

void frm5::connectCores() {
    findCoresButton->onClick([this] {
        beginBusy();
        listCores(catalogue.coresByAreaProduct(state.AP, gradeFilter->text()));
        openCorePage();
    });
    search->onEnter([this] { listCores(catalogue.coresByName(search->text())); });
    corePageLink->onClick([this] { openCorePage(); });
    addCoreButton->onClick([this] { web()->openSitePage(site.page("/html/Baddcore.asp")); });

    for (ComboBox* leader : {cmbsize, cmbae, cmbAL})
        leader->onChosenOrTyped([this, leader] { coreRowMoved(leader); });
    cmbCz->onClick([this] { coreRowMoved(cmbCz); });
    cmbCz->onChange([this] { takeRows(); });
    for (ComboBox* figure : {cmbD, cmbCF, cmbE, cmbC, CMBcJ})
        figure->onChosenOrTyped([this] { takeRows(); });
    cmbAW->onChosenOrTyped([this] {
        typedWindow = cmbAW->text();
        bobbinGivesWindow = false;
        takeRows();
    });
}

void frm5::listCores(Answer answer) {
    CMBcJ->showColumn(cores, CoreColumn::Maker);
    typedWindow.reset();
    bobbins.setRows({});
    // Passing through another grade would load its figures over a typed Bm.
    const int start = answer.rows.rowWith(CoreColumn::Grade, loadedGrade).value_or(0);
    offer(std::move(answer), cores, cmbsize, "暂时还没有该磁心数据，请尝试使用其它系列", start);
}

/// Puts the whole row on the entry of `leader`. Typing into the leader leaves the catalogue's row, and
/// with it the figures that came from there.
void frm5::coreRowMoved(const ComboBox* leader) {
    const int row = leader->entry();
    if (row != noEntry) {
        CMBcJ->showColumn(cores, CoreColumn::Maker);
        typedWindow.reset();
        bobbinGivesWindow = true;
    }
    followAll({cmbsize, cmbCz, cmbae, cmbAW, cmbLe, cmbAL, cmbD, cmbCF, cmbE, cmbC, CMBcJ}, row);
    const bool anotherSize = cmbsize->text() != state.CoreSize;
    if (anotherSize) // a bobbin fits one size of core
        bobbins.setRows({});
    if (anotherSize || row != noEntry) {
        searchBobbin->fill(bobbinKey(cmbsize->text()));
        noteBobbinToLookUp();
    }
    takeRows();
    if (row != noEntry)
        adoptCoreGrade();
}

void frm5::openCorePage() {
    web()->openSitePage(site.page("/html/loo.asp?look=", state.CoreSize));
}

// The bobbin row

void frm5::connectBobbins() {
    for (OptionButton* option : {automaticMatching, manualMatching}) {
        option->onClick([this] {
            matchBobbins();
            openBobbinPage();
        });
    }
    matchButton->onClick([this] { matchBobbins(); });
    searchBobbin->onEnter([this] { matchBobbins(); });
    searchBobbin->onChange([this] { bobbinToLookUp = searchBobbin->text(); });
    bobbinPageLink->onClick([this] { openBobbinPage(); });
    addBobbinLink->onClick([this] { web()->openSitePage(site.page("/html/BaddBobbin.asp")); });

    for (ComboBox* leader : {cmbBType, cmbBPin, cmbBcz, cmbBcj}) {
        leader->onClick([this, leader] { bobbinRowMoved(leader->entry()); });
        leader->onChange([this] { takeRows(); }); // typing only describes the bobbin: its window stays
    }
    cmbBType->onChange([this] { noteBobbinToLookUp(); });
    for (ComboBox* side : {cmbBc, cmbBh})
        side->onChosenOrTyped([this] { cmbBaw->write(toText(cmbBc->number() * cmbBh->number())); });
    cmbBaw->onChosenOrTyped([this] {
        bobbinGivesWindow = true;
        takeRows();
    });
}

void frm5::matchBobbins() {
    beginBusy();
    const CoreOutline core{.legWidth = state.CoreE,
                           .legThickness = state.CoreC,
                           .windowHeight = state.CoreCF,
                           .windowWidth = state.CoreD};
    const QString key = searchBobbin->text();
    const QString noneFound = "暂时还没有找到与磁心相匹配的骨架，请尝试手动匹配方式";
    if (automaticMatching->isChecked()) {
        offer(catalogue.bobbinsFitting(key, core), bobbins, cmbBType, noneFound);
    } else if (manualMatching->isChecked()) {
        offer(catalogue.bobbinsByName(key), bobbins, cmbBType, noneFound);
    } else {
        bobbins.setRows({});
        takeRows();
        state.Loading = false;
    }
}

/// Puts the whole row on a catalogue entry, in place of whatever was typed there.
void frm5::bobbinRowMoved(int row) {
    followAll({cmbBType, cmbBPin, cmbBc, cmbBh, cmbBlave, cmbBcz, cmbBp1, cmbBp2, cmbBaw, cmbBcj}, row);
    bobbinGivesWindow = true;
    noteBobbinToLookUp();
    takeRows();
}

void frm5::noteBobbinToLookUp() {
    bobbinToLookUp = cmbBType->text().isEmpty() ? searchBobbin->text() : cmbBType->text();
}

void frm5::openBobbinPage() {
    web()->openSitePage(site.page("/html/bobbin.asp?look=", bobbinToLookUp));
}

} // namespace brimvex
