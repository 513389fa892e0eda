#include "wizard/step5_core.h"

namespace brimvex {

/// Lists the rows of an answer and chooses the first, or says why there is none.
void frm5::offer(Answer answer, RowTable& table, ComboBox* leader, const QString& noneFound) {
    std::optional<Rows> found = rowsOrReport(std::move(answer));
    if (!found)
        return;
    table.setRows(std::move(*found));
    if (table.rows().isEmpty())
        inform(noneFound);
    else
        leader->choose(0);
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
    addCoreButton->onClick([this] { web()->open(site.page("/html/Baddcore.asp")); });

    for (ComboBox* leader : {cmbsize, cmbae, cmbAL})
        leader->onChosenOrTyped([this, leader] { coreRowMoved(leader); });
    cmbAW->onChosenOrTyped([this] { CalcCore(); });
    cmbD->onChosenOrTyped([this] { state.CoreD = cmbD->number(); });
    cmbCF->onChosenOrTyped([this] { state.CoreCF = cmbCF->number(); });
    cmbE->onChosenOrTyped([this] { state.CoreE = cmbE->number(); });
    cmbC->onChosenOrTyped([this] { state.CoreC = cmbC->number(); });
    CMBcJ->onChange([this] {
        state.CoreCz = cmbCz->text();
        state.CoreCj = CMBcJ->text();
    });
}

void frm5::listCores(Answer answer) {
    CMBcJ->showColumn(cores, CoreColumn::Maker);
    cores.setRows({});
    coreRow = noEntry;
    offer(std::move(answer), cores, cmbsize, "暂时还没有该磁心数据，请尝试使用其它系列");
}

/// Puts the whole row on the entry of `leader`. Typing into the leader leaves the catalogue's row, and
/// with it the figures that came from there.
void frm5::coreRowMoved(const ComboBox* leader) {
    const int row = leader->entry();
    if (row != noEntry)
        CMBcJ->showColumn(cores, CoreColumn::Maker);
    followAll({cmbsize, cmbCz, cmbae, cmbAW, cmbLe, cmbAL, cmbD, cmbCF, cmbE, cmbC, CMBcJ}, row);
    const bool anotherCore = std::exchange(coreRow, row) != row || cmbsize->text() != state.CoreSize;
    storeCore();

    if (anotherCore)
        dropBobbin();
    else if (row != noEntry && !cmbBaw->text().isEmpty())
        cmbAW->write(cmbBaw->number());
    CalcCore();
}

void frm5::storeCore() {
    state.CoreSize = cmbsize->text();
    state.CoreCz = cmbCz->text();
    state.CoreCj = CMBcJ->text();
    state.CoreAL = cmbAL->text();
    state.Ae = cmbae->number();
    state.CoreD = cmbD->number();
    state.CoreCF = cmbCF->number();
    state.CoreE = cmbE->number();
    state.CoreC = cmbC->number();
}

void frm5::openCorePage() {
    web()->open(site.page("/html/loo.asp?look=", state.CoreSize));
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
    searchBobbin->onChange([this] { state.BobbinType = searchBobbin->text(); });
    bobbinPageLink->onClick([this] { openBobbinPage(); });
    addBobbinLink->onClick([this] { web()->open(site.page("/html/BaddBobbin.asp")); });

    for (const auto& [leader, field] : {std::pair(cmbBType, &state.BobbinType),
                                        {cmbBPin, &state.BobbinPin},
                                        {cmbBcz, &state.BobbinCz},
                                        {cmbBcj, &state.BobbinCj}}) {
        leader->onChosenOrTyped([this, leader = leader, field = field] {
            *field = leader->text();
            bobbinRowMoved(leader);
        });
    }
    for (ComboBox* side : {cmbBc, cmbBh}) {
        side->onChosenOrTyped([this] {
            cmbBaw->write(cmbBc->number() * cmbBh->number());
            cmbAW->write(cmbBaw->number());
        });
    }
    cmbBaw->onClick([this] { cmbAW->write(cmbBaw->number()); });
}

void frm5::matchBobbins() {
    beginBusy();
    bobbins.setRows({});
    if (!automaticMatching->isChecked() && !manualMatching->isChecked()) {
        state.Loading = false;
        return;
    }

    const CoreOutline core{.legWidth = state.CoreE,
                           .legThickness = state.CoreC,
                           .windowHeight = state.CoreCF,
                           .windowWidth = state.CoreD};
    const QString key = searchBobbin->text();
    offer(automaticMatching->isChecked() ? catalogue.bobbinsFitting(key, core) : catalogue.bobbinsByName(key),
          bobbins, cmbBType, "暂时还没有找到与磁心相匹配的骨架，请尝试手动匹配方式");
}

/// Puts the whole row on the entry of `leader`, and makes its winding area the window to wind in.
void frm5::bobbinRowMoved(const ComboBox* leader) {
    if (followAll({cmbBType, cmbBPin, cmbBc, cmbBh, cmbBlave, cmbBcz, cmbBp1, cmbBp2, cmbBaw, cmbBcj},
                  leader->entry())) {
        storeBobbin();
        cmbAW->write(cmbBaw->number());
    }
}

/// Forgets the bobbin of an earlier core, and the window that it gave.
void frm5::dropBobbin() {
    if (coreRow == noEntry && !cmbBaw->text().isEmpty())
        cmbAW->write("");
    bobbins.setRows({});
    storeBobbin();
    searchBobbin->write(cmbsize->text().left(4));
    state.BobbinType = searchBobbin->text();
}

void frm5::storeBobbin() {
    state.BobbinType = cmbBType->text();
    state.BobbinPin = cmbBPin->text();
    state.BobbinCz = cmbBcz->text();
    state.BobbinCj = cmbBcj->text();
}

void frm5::openBobbinPage() {
    web()->open(site.page("/html/bobbin.asp?look=", state.BobbinType));
}

} // namespace brimvex
