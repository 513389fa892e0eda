#include "wizard_output/step7_windings.h"

#include "wizard_output/step7_drawings.h"

namespace brimvex {

frm7::frm7(const Context& context, ReportPanel* panel)
    : StepWindow(
          context,
          {"frm7", "绕组参数", "zvkfrm7", WindowId::Step6, twips(15180, 9240), Centring::OnEveryActivation},
          panel),
      web1(panel) {
    img->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);

    layOut({windings, row({column({img, gap}), column({PCT, gap}), column({shields, gap}), gap})},
           backAndNext({lbPower, printButton}));

    windings->onChange([this] { drawingIsStale = true; });
    printButton->onClick([this] { redrawIfStale(); });
    web1->printOnClick(printButton);
    img->onClick([this] { drawSchematicAndReport(); });
    shields->onClick([this] {
        DrawBuildUp();
        drawSchematicAndReport();
    });
}

void frm7::activate() {
    lbPower->showWatts(state.Pin);
    windings->js();
    shields->reset();
    DrawBuildUp();
    drawSchematicAndReport();
}

void frm7::back() {
    redrawIfStale();
    StepWindow::back();
}

void frm7::next() {
    redrawIfStale();
    state.Ia = windings->auxiliaryCurrent(); // the table stores its other figures as they change
    goTo(WindowId::Step8);
}

void frm7::DrawBuildUp() {
    PCT->setDrawing(buildUpDrawing(wizardBuildUp(state, shields->chosen())));
}

void frm7::drawSchematicAndReport() {
    img->setDrawing(transformerSchematic(state));
    web1->publish(state, *img, *PCT);
    drawingIsStale = false;
}

void frm7::redrawIfStale() {
    if (drawingIsStale)
        drawSchematicAndReport();
}

} // namespace brimvex
