#pragma once

#include "toolkit/lists.h"
#include "toolkit/web_panel.h"
#include "toolkit/window.h"

namespace brimvex {

/// A plain browser, in whose panel other windows open pages of the site.
class frmWeb : public Window {
public:
    explicit frmWeb(const Context& context);

private:
    Button* homeButton = new Button("Command1", "Qelvan官网");
    ComboBox* cmbWeb = new ComboBox("cmbWeb");
    WebPanel* Web1 = new WebPanel("Web1");
};

} // namespace brimvex
