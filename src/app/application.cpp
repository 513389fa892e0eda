/*
 * Holds what one run of the program shares and makes its windows on request. The constructor
 * copies three settings into the design state and gives the navigator a callback to create, so a
 * window is built when the navigator asks for its id. Each one receives the same context, through
 * which they all reach one design state, one catalogue and one navigator.
 */
#include "app/application.h"

#include "psr/designer.h"
#include "services/about_box.h"
#include "services/browser_window.h"
#include "services/busy_notice.h"
#include "services/closing_page.h"
#include "services/exit_window.h"
#include "services/ic_dialog.h"
#include "wizard/step1_supply.h"
#include "wizard/step2_dc_input.h"
#include "wizard/step3_duty.h"
#include "wizard/step4_inductance.h"
#include "wizard/step5_core.h"
#include "wizard/step6_turns.h"
#include "wizard_output/step10_snubber.h"
#include "wizard_output/step7_windings.h"
#include "wizard_output/step8_diodes.h"
#include "wizard_output/step9_capacitors.h"

#include <QGuiApplication>

namespace brimvex {

// Members are initialised in the order of their declaration, so the callback is stored before
// context_ exists; it must not be called until construction is over. It also captures this, so the
// object has to stay where it is.
Application::Application(const Settings& settings)
    : state_{.UserID = settings.UserID, .TipsText = settings.TipsText, .LatestRev = settings.LatestRev},
      site_(settings.SiteBase), catalogue_(settings.catalogue),
      windows_([this](WindowId id) { return create(id); }), context_{state_, site_, catalogue_, windows_,
                                                                     settings.reportFolder} {
    QGuiApplication::setQuitOnLastWindowClosed(false); // only the exit window ends the program
}

// Each call makes a new window, which the caller must take charge of.
Window* Application::create(WindowId id) const {
    switch (id) {
    case WindowId::Step1: return new frm1(context_);
    case WindowId::Step2: return new frm2(context_);
    case WindowId::Step3: return new frm3(context_);
    case WindowId::Step4: return new frm4(context_);
    case WindowId::Step5: return new frm5(context_);
    case WindowId::Step6: return new frm6(context_);
    case WindowId::Step7: return new frm7(context_);
    case WindowId::Step8: return new Frm8(context_);
    case WindowId::Step9: return new Frm9(context_);
    case WindowId::Step10: return new Frm10(context_);
    case WindowId::ClosingPage: return new tips(context_);
    case WindowId::PsrDesigner: return new frmPsr(context_);
    case WindowId::IcDialog: return new frmICset(context_);
    case WindowId::BusyNotice: return new frmJd(context_);
    case WindowId::Browser: return new frmWeb(context_);
    case WindowId::About: return new frmAbout(context_);
    case WindowId::Exit: return new frmExit(context_);
    }
    // Getting here is undefined behaviour, so a new WindowId needs a case above before it is
    // shown.
    Q_UNREACHABLE();
}

} // namespace brimvex
