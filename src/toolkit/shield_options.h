#pragma once

#include "drawing/build_up.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"

namespace brimvex {

/// The choice of shield layers for a build-up drawing.
class ShieldOptions : public QWidget {
public:
    explicit ShieldOptions(QBoxLayout::Direction direction);
    Event onClick;

    Shields chosen() const;

    /// Goes back to "no shield" without raising `onClick`.
    void reset();

private:
    OptionButton* optNs0 = new OptionButton("optNs0", "无屏蔽");
    OptionButton* OPTNs2 = new OptionButton("OPTNs2", "加2层屏蔽");
    OptionButton* optNs4 = new OptionButton("optNs4", "加4层屏蔽");
};

} // namespace brimvex
