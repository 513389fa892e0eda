#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include <vector>

/// Builds a form in code that reads like the form. Tab visits the controls in the order written.
namespace brimvex {

/// One place in a layout: a control, a nested layout, a caption, or nothing.
struct Item {
    Item() = default;
    Item(QWidget* widget) : widget(widget) {}
    Item(QLayout* layout) : layout(layout) {}
    Item(const QString& caption);
    Item(const char* caption) : Item(QString(caption)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int columns = 1;
};

using Items = std::vector<Item>;

/// Takes up the spare room of a row or column; in a grid it is an empty cell.
inline const Item gap;

/// Lets an item reach across several columns of a grid.
Item span(int columns, Item item);

QBoxLayout* row(const Items& items);
QBoxLayout* column(const Items& items);

/// Lines of caption, box and unit in aligned columns. A caption names the control after it for
/// screen readers.
QGridLayout* grid(const std::vector<Items>& lines);

/// A grid whose first line holds the column heads and whose first column holds the row names.
QGridLayout* table(const Items& heads, std::vector<Items> lines);

QGroupBox* frame(const QString& caption, QLayout* content, const QString& name = {});

} // namespace brimvex
