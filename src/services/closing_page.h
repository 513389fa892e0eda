#pragma once

#include "toolkit/window.h"

namespace brimvex {

/// Where the wizard ends: a page of the site under a menu of Back, Download and Close.
class tips : public Window {
public:
    explicit tips(const Context& context);

private:
    void closing() override;
};

} // namespace brimvex
