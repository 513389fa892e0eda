#include "services/closing_page.h"

#include "toolkit/step_window.h"
#include "toolkit/update_notice.h"

#include <QMenuBar>

namespace brimvex {

tips::tips(const Context& context) : Window(context, "tips", "更新提示") {
    auto* Web1 = new WebPanel("Web1");
    auto* menu = new QMenuBar;
    menu->setNativeMenuBar(false);
    setLayout(column({Web1}));
    layout()->setMenuBar(menu);
    layout()->setContentsMargins({});
    resizeWithinScreen(usualStepSize);
    centre();

    const auto addItem = [this, menu](const QString& name, const QString& caption, const Handler& onClick) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, onClick);
        return item;
    };
    addItem("goback", "Back_返回", [this] { goTo(WindowId::Step7); });
    QAction* updata =
        addItem("updata", "Download_下载更新", [this, Web1] { Web1->openSitePage(site.downloadPage()); });
    addItem("CLOSEED", "Close_关闭", [this] { windows.show(askToExit(WindowId::Step9)); });

    Web1->openSitePage(site.page("/html/softtongji.asp?type=zvktip"));
    ShowUpdateState(updata, state.LatestRev);
}

void tips::closing() {
    goTo(askToExit(WindowId::Step9));
}

} // namespace brimvex
