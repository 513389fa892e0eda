#include "services/browser_window.h"

#include "toolkit/layout.h"

namespace brimvex {

frmWeb::frmWeb(const Context& context) : Window(context, "frmWeb", {}) {
    cmbWeb->write(site.base());
    cmbWeb->setAccessibleName("网址");
    setLayout(column({row({homeButton, cmbWeb->stretching()}), Web1}));
    resizeWithinScreen(twips(14400, 9600));
    centre();

    homeButton->onClick([this] { Web1->openSitePage(site.page({})); });
    cmbWeb->onEnter([this] { Web1->open(QUrl::fromUserInput(cmbWeb->text())); });
}

} // namespace brimvex
