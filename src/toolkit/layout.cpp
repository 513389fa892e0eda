#include "toolkit/layout.h"

#include "toolkit/controls.h"
#include "toolkit/theme.h"

namespace brimvex {
namespace {

QBoxLayout* box(QBoxLayout::Direction direction, const Items& items) {
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(theme::spacing);
    for (const Item& item : items) {
        if (item.widget)
            layout->addWidget(item.widget);
        else if (item.layout)
            layout->addLayout(item.layout);
        else
            layout->addStretch(1);
    }
    return layout;
}

QString captionOf(const Item& item) {
    const auto* label = qobject_cast<QLabel*>(item.widget);
    return label ? label->text().trimmed() : QString();
}

void nameForScreenReaders(const Item& item, const QString& name) {
    const bool hasOwnCaption =
        qobject_cast<QLabel*>(item.widget) || qobject_cast<QAbstractButton*>(item.widget);
    if (item.widget && !hasOwnCaption && item.widget->accessibleName().isEmpty())
        item.widget->setAccessibleName(name);
}

void nameByCaptions(const Items& items) {
    for (size_t i = 1; i < items.size(); ++i)
        nameForScreenReaders(items[i], captionOf(items[i - 1]));
}

} // namespace

Item::Item(const QString& caption) : widget(new Label({}, caption)) {}

Item span(int columns, Item item) {
    item.columns = columns;
    return item;
}

QBoxLayout* row(const Items& items) {
    nameByCaptions(items);
    return box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column(const Items& items) {
    nameByCaptions(items);
    return box(QBoxLayout::TopToBottom, items);
}

QGridLayout* grid(const std::vector<Items>& lines) {
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(theme::spacing);
    layout->setVerticalSpacing(theme::rowSpacing);
    layout->setAlignment(Qt::AlignTop);
    for (int line = 0; const Items& items : lines) {
        nameByCaptions(items);
        for (int place = 0; const Item& item : items) {
            if (item.widget)
                layout->addWidget(item.widget, line, place, 1, item.columns);
            else if (item.layout)
                layout->addLayout(item.layout, line, place, 1, item.columns);
            place += item.columns;
        }
        ++line;
    }
    layout->setColumnStretch(layout->columnCount(), 1); // spare width stays right of the last column
    return layout;
}

QGridLayout* table(const Items& heads, std::vector<Items> lines) {
    for (const Items& cells : lines) {
        for (size_t i = 1; i < std::min(cells.size(), heads.size()); ++i)
            nameForScreenReaders(cells[i], captionOf(cells[0]) + u' ' + captionOf(heads[i]));
    }
    lines.insert(lines.begin(), heads);
    return grid(lines);
}

QGroupBox* frame(const QString& caption, QLayout* content, const QString& name) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    content->setContentsMargins(8, theme::spacing, 8, theme::spacing);
    group->setLayout(content);
    return group;
}

} // namespace brimvex
