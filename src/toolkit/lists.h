#pragma once

#include "core/catalogue.h"
#include "toolkit/controls.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QListView>

/// Lists and combo boxes. Those that stand side by side are columns of one `RowTable`, so entry k of
/// each belongs to row k.
namespace brimvex {

inline constexpr int noEntry = -1;

class RowTable : public QAbstractTableModel {
public:
    explicit RowTable(int columns) : columns_(columns) {}

    /// Leaves every list and combo box of the table empty of text and choice, and raises no handler.
    void setRows(Rows rows);
    const Rows& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int columns_;
    Rows rows_;
};

/// The row pressed is the row chosen: the mouse neither scrolls the list nor drags the choice along.
class ListBox : public QListView {
public:
    ListBox(const QString& name, RowTable& table, int column);

    /// Raised when another entry becomes the current one, and when the user clicks the current one.
    Event onClick;
    Event onDoubleClick;

    int entry() const;
    QString text() const;

    void choose(int entry);
    /// As `choose`, without raising `onClick`.
    void follow(int entry);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* /*event*/) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int knownEntry_ = noEntry;
};

/// A drop-down list that can be typed into. Its text is either that of its current entry, or one that
/// was typed or written, and then it has no current entry.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(const QString& name);
    ComboBox(const QString& name, RowTable& table, int column);

    /// Raised when another entry becomes the current one, and when the user picks the current one again.
    Event onClick;
    /// Raised when the text is typed or written, not when an entry is chosen.
    Event onChange;
    Event onEnter;
    /// Adds one handler to both `onClick` and `onChange`.
    void onChosenOrTyped(const Handler& handler);

    int entry() const { return currentIndex(); }
    QString text() const { return currentText(); }
    double number() const;

    void choose(int entry);
    /// As `choose`, without raising `onClick`.
    void follow(int entry);
    void write(const QString& text);
    /// As `write`, without raising `onChange`.
    void fill(const QString& text);

    /// Lets the box take the width that its layout has to spare.
    ComboBox* stretching();

    /// Lists a column of a table. Keeps the text, leaves no current entry and raises no handler.
    void showColumn(RowTable& table, int column);
    /// Gives a box without a table its list. Leaves it empty of text and choice, and raises no handler.
    void setEntries(const QStringList& entries);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void entryMoved();
    void textAltered();
    void keepingText(const Handler& change);
    void watchModel();

    int knownEntry_ = noEntry;
    bool silent_ = false;
    bool pickingAgain_ = false;
};

/// Puts all the combo boxes of a catalogue row on one entry, without raising their handlers. A box
/// that loses its entry is emptied; a typed text stays.
void followAll(const std::vector<ComboBox*>& combos, int entry);

} // namespace brimvex
