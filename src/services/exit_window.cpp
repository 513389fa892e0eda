#include "services/exit_window.h"

#include "toolkit/layout.h"
#include "toolkit/web_panel.h"

namespace brimvex {

frmExit::frmExit(const Context& context) : Window(context, "frmExit", context.state.TipsText) {
    auto* Web1 = new WebPanel("Web1");
    setLayout(column({Web1}));
    layout()->setContentsMargins({});
    resizeWithinScreen(twips(8400, 5400));
    centre();

    Web1->showNote("关闭此窗口即退出软件。");
    Web1->open(site.page("/html/admin/exitok.asp?zhangtai=0&ip=", state.UserID));
}

void frmExit::closing() {
    emit windows.finished();
}

} // namespace brimvex
