#pragma once

#include "toolkit/window.h"

namespace brimvex {

/// Shows the site's sign-off page. Closing it is the one way to end the program.
class frmExit : public Window {
public:
    explicit frmExit(const Context& context);

private:
    void closing() override;
};

} // namespace brimvex
