#include "toolkit/lists.h"

#include "core/numbers.h"
#include "toolkit/theme.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace brimvex {

// RowTable

void RowTable::setRows(Rows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int RowTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.count();
}

int RowTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant RowTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_.shown(index.row(), index.column());
}

// ListBox

ListBox::ListBox(const QString& name, RowTable& table, int column) {
    setObjectName(name);
    QListView::setModel(&table);
    setModelColumn(column);
    setUniformItemSizes(true);
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(&table, &RowTable::modelReset, this, [this] { knownEntry_ = noEntry; });
    connect(this, &QListView::doubleClicked, this, [this] { onDoubleClick.raise(); });
}

int ListBox::entry() const {
    return knownEntry_;
}

QString ListBox::text() const {
    return model()->index(knownEntry_, modelColumn()).data().toString();
}

void ListBox::choose(int entry) {
    setCurrentIndex(model()->index(entry, modelColumn()));
}

void ListBox::follow(int entry) {
    knownEntry_ = entry;
    choose(entry);
}

// The selection is watched rather than Qt's current index, which the focus alone puts on the first row.
void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (!selected.isEmpty() && std::exchange(knownEntry_, selected.first().top()) != selected.first().top())
        onClick.raise();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    QListView::keyPressEvent(event);
    if (event->isAccepted())
        scrollTo(currentIndex());
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const int clicked = indexAt(event->position().toPoint()).row();
    if (clicked != noEntry && clicked == knownEntry_ && event->button() == Qt::LeftButton)
        onClick.raise();
    QListView::mousePressEvent(event);
}

/// Counts only if the first click chose this row; it may instead have opened the list's window.
void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).row() == knownEntry_)
        QListView::mouseDoubleClickEvent(event);
}

// ComboBox

ComboBox::ComboBox(const QString& name) {
    setObjectName(name);
    setEditable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon); // measures no entry, however many
    setFixedHeight(theme::controlHeight);
    setMinimumWidth(theme::wideBoxWidth);
    setMaxVisibleItems(15);
    static_cast<QListView*>(view())->setUniformItemSizes(true);

    // Qt would choose an entry that happens to equal the text as soon as the focus leaves.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { onEnter.raise(); });

    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::entryMoved);
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::textAltered);
    connect(this, &QComboBox::activated, this, [this] {
        if (std::exchange(pickingAgain_, false))
            onClick.raise();
    });
}

ComboBox::ComboBox(const QString& name, RowTable& table, int column) : ComboBox(name) {
    showColumn(table, column);
}

void ComboBox::onChosenOrTyped(const Handler& handler) {
    onClick(handler);
    onChange(handler);
}

double ComboBox::number() const {
    return toNumber(text());
}

void ComboBox::choose(int entry) {
    setCurrentIndex(entry);
}

void ComboBox::follow(int entry) {
    if (entry == currentIndex()) // Qt would empty a typed text
        return;
    const QScopedValueRollback silence(silent_, true);
    choose(entry);
}

void ComboBox::write(const QString& text) {
    if (text == this->text())
        return;
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

void ComboBox::fill(const QString& text) {
    if (text == this->text())
        return;
    const QScopedValueRollback silence(silent_, true);
    setCurrentIndex(noEntry);
    write(text);
}

ComboBox* ComboBox::stretching() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return this;
}

void ComboBox::showColumn(RowTable& table, int column) {
    if (model() == &table)
        return;
    keepingText([&] {
        disconnect(model(), &QAbstractItemModel::modelAboutToBeReset, this, nullptr);
        disconnect(model(), &QAbstractItemModel::modelReset, this, nullptr);
        setModel(&table);
        setModelColumn(column);
    });
    watchModel();
}

void ComboBox::setEntries(const QStringList& entries) {
    const QScopedValueRollback silence(silent_, true);
    clear();
    addItems(entries);
    setCurrentIndex(knownEntry_ = noEntry);
    clearEditText();
}

void ComboBox::showPopup() {
    pickingAgain_ = true;
    QComboBox::showPopup();
}

/// A wheel that passes over the box scrolls the form; it does not choose another core.
void ComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ComboBox::entryMoved() {
    knownEntry_ = currentIndex();
    pickingAgain_ = false;
    lineEdit()->setCursorPosition(0);
    if (!silent_)
        onClick.raise();
}

void ComboBox::textAltered() {
    const bool showsNewEntry = currentIndex() != knownEntry_; // Qt reports the text before the entry
    if (silent_ || showsNewEntry)
        return;
    if (knownEntry_ != noEntry)
        keepingText([] {});
    onChange.raise();
}

/// Makes a change to the list silently, and ends with the old text and no current entry.
void ComboBox::keepingText(const Handler& change) {
    const QScopedValueRollback silence(silent_, true);
    const QString kept = text();
    const int cursor = lineEdit()->cursorPosition();
    change();
    setCurrentIndex(knownEntry_ = noEntry);
    setEditText(kept);
    lineEdit()->setCursorPosition(cursor);
}

/// Qt makes the first of any new rows current; here they arrive with none chosen.
void ComboBox::watchModel() {
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { silent_ = true; });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        setCurrentIndex(knownEntry_ = noEntry);
        clearEditText();
        silent_ = false;
    });
}

void followAll(const std::vector<ComboBox*>& combos, int entry) {
    for (ComboBox* combo : combos)
        combo->follow(entry);
}

} // namespace brimvex
