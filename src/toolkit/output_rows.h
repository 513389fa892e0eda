#pragma once

#include "core/design_state.h"
#include "toolkit/layout.h"

namespace brimvex {

/// "输出组Ns1" to "输出组Ns6".
inline QString outputCaption(int k) {
    return "输出组Ns" + QString::number(k + 1);
}

/// As `outputCaption`, but saying that the first output is the regulated one.
inline QString regulatedOutputCaption(int k) {
    return (k == 0 ? "基准稳压" : "") + outputCaption(k);
}

/// A table's row for each of the six outputs, in use or not. `Row` is an aggregate of its output's
/// index `k` and its controls, which `cells()` lists from left to right.
template <typename Row>
class OutputRows {
public:
    const Row& operator[](int k) const { return rows_.at(k); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// The lines for `table`, after any that stand above them.
    std::vector<Items> lines(std::vector<Items> above = {}) const {
        for (const Row& row : rows_)
            above.push_back(row.cells());
        return above;
    }

    void showFirst(int count) const {
        for (const Row& row : rows_) {
            for (const Item& cell : row.cells())
                cell.widget->setVisible(row.k < count);
        }
    }

private:
    std::array<Row, maxOutputs> rows_{{{0}, {1}, {2}, {3}, {4}, {5}}};
};

} // namespace brimvex
