#pragma once

#include "toolkit/window.h"

#include <QEventLoop>

namespace brimvex {

/// Says that the catalogue is at work. It closes itself at the first tick that finds `Loading` cleared.
class frmJd : public Window {
public:
    explicit frmJd(const Context& context);

private:
    void place();
    void activate() override;
    void paintEvent(QPaintEvent* event) override;

    QEventLoop untilPainted_;
};

} // namespace brimvex
