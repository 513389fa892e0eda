/*
 * Plays a user who clicks, types and opens windows at random, and checks the program after every
 * action. Each round of the test lets act() do one thing, waits for the program to settle,
 * compares step 7's verdict with the boxes of step 5 and searches the visible texts for broken
 * numbers. At intervals the state is reset to a design that can reach step 7. Every choice is
 * drawn from one seeded generator, so a seed repeats a run as long as the program reacts alike and
 * the draws keep their order.
 */
#include "core/numbers.h"
#include "support/program_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <random>

namespace brimvex::test {
namespace {

// Plain figures are mixed with the edges of parsing: a lone sign or point, 1E999, which overflows
// a double, 32768 and 2147483648, each one past a signed integer range, then markup, a quote and
// non-ASCII text.
const QStringList typedTexts{
    "",
    "0",
    "1",
    "2",
    "6",
    "12",
    "0.45",
    "65",
    "-1",
    "-0x",
    "-",
    ".",
    "0.001",
    "1E999",
    "1E308",
    "-1E308",
    "1E-308",
    "1E154",
    "0.9999999999999999",
    "abc",
    "'; --",
    "<b>&%",
    "二十 W",
    "1.2.3",
    "EE",
    "32768",
    "2147483648",
};

// A variable that is set but does not hold a number gives 0, not the fallback.
int fromEnvironment(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// Someone who types anything anywhere and presses whatever there is, but never says Yes to leaving.
/// For a long run, set BRIMVEX_RANDOM_ACTIONS and BRIMVEX_RANDOM_SEED.
class RandomUser : public ProgramTest {
protected:
    // Yields 0 to count - 1. The count must not be zero, because the remainder would then be
    // undefined.
    int below(qsizetype count) { return static_cast<int>(random() % count); }

    // Returns a copy, so the result outlives a temporary list. An empty list is not allowed, as
    // below(0) has no answer.
    template <typename List>
    auto anyOf(const List& list) {
        return list[below(list.size())];
    }

    QWidget* anyShownWindow() { return shownWindow(anyOf(shownWindows())); }

    // The name must belong to a window that is visible now: the search result is dereferenced
    // without a test for the end.
    static QWidget* shownWindow(const QString& name) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return *std::ranges::find_if(windows,
                                     [&](QWidget* w) { return w->objectName() == name && w->isVisible(); });
    }

    // Of 100 throws, 0 to 3 open a window and 4 or 5 try to close one; the rest use a control.
    void act() {
        const int dice = below(100);
        if (dice < 4) { // as if he had found the way there, so that every window gets its share
            // Only values below Exit are drawn, so Exit itself is never opened, and neither is an
            // enumerator added after it.
            const auto id = static_cast<WindowId>(below(static_cast<int>(WindowId::Exit)));
            program().windows.show(id, id == WindowId::BusyNotice ? nullptr : otherShownWindowThan(id));
            return;
        }
        QWidget* window = anyShownWindow();
        Form(window).comeTo();
        // A lone window that is not a plain Qt::Window, such as a dialog, gets one of its controls
        // used instead, since closing it could leave nothing on the screen for the next action.
        if (dice < 6 && (window->windowType() == Qt::Window || shownWindows().size() > 1))
            window->close();
        else
            use(anyControlOf(window));
    }

    /// From where he is to step 7 with a sound design, since chance alone would seldom earn a verdict.
    void startOnASoundDesign() {
        // Hidden rather than closed, because hide() sends no close event and so raises no question
        // about leaving.
        for (const QString& name : shownWindows())
            shownWindow(name)->hide();
        // Written straight into the shared state, which spares a walk through the steps before
        // step 5.
        state().OutQ = 1;
        state().Vo = {12};
        state().KL = {100};
        state().Zhankongbi = 0.45;
        state().Vro = 74.5;
        state().WorkPinlv = 65;
        state().PriLm = 1075;
        state().IdsPeak = 1.026;
        state().Idsrms = 0.504;
        const Form step5 = show(WindowId::Step5);
        step5.type({{"txtDB", "0.3"}, {"txtMargin", "3.2"}, {"search", "EE28"}});
        step5.press("search", Qt::Key_Return);
        step5.window()->hide();
        show(WindowId::Step6).next();
    }

    // The window is drawn before the id is looked at, so the generator advances by one draw in
    // either case. The cast needs every shown top-level widget to be a Window.
    Window* otherShownWindowThan(WindowId id) {
        auto* window = static_cast<Window*>(anyShownWindow());
        const bool opensBeside = id == WindowId::IcDialog || id == WindowId::Browser || id == WindowId::About;
        return opensBeside || window == program().windows.find(id) ? nullptr : window;
    }

    // Names starting with "qt_" are Qt's own inner widgets. A menu bar is admitted even without a
    // name, as its entries are reached by position.
    QWidget* anyControlOf(const QWidget* window) {
        QWidgetList controls = window->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) {
            const bool named = !control->objectName().isEmpty() && !control->objectName().startsWith("qt_");
            const bool leavesTheMachine =
                control->objectName() == "cmbWeb" || control->objectName() == "lb_IcModel";
            return !(named || control->inherits("QMenuBar")) || leavesTheMachine || !control->isVisible() ||
                   !control->isEnabled();
        });
        return anyOf(controls);
    }

    // A line edit is always typed into, a combo box in about half the cases and otherwise moved by
    // keys like a list or scroll bar. Anything else is clicked.
    void use(QWidget* control) {
        const bool isCombo = control->inherits("QComboBox");
        if (control->inherits("QLineEdit") || (isCombo && below(2) == 0)) {
            control->setFocus(Qt::MouseFocusReason);
            // Clearing first makes the drawn text the whole content instead of an addition to the
            // old one.
            QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(control, Qt::Key_Delete);
            typeKeys(control, anyOf(typedTexts));
            if (below(4) == 0)
                QTest::keyClick(control, Qt::Key_Return);
        } else if (isCombo || control->inherits("QListView") || control->inherits("QScrollBar")) {
            QTest::keyClick(control, anyOf(std::array{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}));
        } else {
            const int x = control->inherits("QMenuBar") ? below(300) : 8;
            // Read before the click, because the click may destroy the control.
            const bool printsStep7 = control->property("text") == "打印变压器报告";
            QTest::mouseClick(control, Qt::LeftButton, {}, {x, control->height() / 2});
            if (printsStep7)
                expectThePrintedSchematicToBeFresh();
        }
    }

    void expectThePrintedSchematicToBeFresh() {
        // The image is loaded into memory before the click on the schematic, which may write the
        // same file again; equal pictures mean the printed one was up to date.
        const QImage printed(reportFile("Designshc.bmp"));
        form(WindowId::Step7).click("img");
        EXPECT_EQ(printed, QImage(reportFile("Designshc.bmp")));
    }

    void expectTheVerdictToRestOnStep5() {
        const Form step5 = form(WindowId::Step5);
        const Form step7 = form(WindowId::Step7);
        if (!step5.exists())
            return;
        const auto in = [&](const char* box) { return toNumber(step5.text(box)); };
        // With 70, 20, 10 and a margin of 3.2 the net is 70 - (20 - 10) × 3.2 = 38. Rounding
        // removes binary noise, so that the state can be compared exactly.
        const double net = Round(in("cmbAW") - (in("cmbD") - in("cmbE")) * in("txtMargin"), 9);
        EXPECT_EQ(state().AWnet, net);
        // Only an active step 7 has to agree with step 5; one lying behind another window may
        // still show earlier figures.
        if (step7.isShown() && step7.window() == QApplication::activeWindow() && step7.text("lbkd") != "#") {
            EXPECT_GT(net, 0);
            EXPECT_TRUE(step7.text("lbkd").startsWith(Format(toNumber(step7.text("TXTCA")) / net, 2)));
        }
    }

    static QString brokenFigure() {
        // Catches "nan" and "inf" at the start of a word but lets "Info" pass. It also catches a
        // negative zero such as "-0.00", while "-0.5" passes and so does "-0x", which is among the
        // typed texts.
        static const QRegularExpression broken(R"(\b(nan|inf)(?!o)|(^|[： ])-0(\.0*)?(?![.\dx]))",
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QWidget* widget : QApplication::allWidgets()) {
            // The description is split into lines so that the pattern's ^ matches at the start of
            // each one.
            const QStringList texts = widget->accessibleDescription().split(u'\n')
                                      << widget->property("text").toString();
            for (const QString& text : texts) {
                if (widget->isVisible() && text.contains(broken))
                    return widget->objectName() + ": " + text;
            }
        }
        return {};
    }

    std::mt19937 random{static_cast<unsigned>(fromEnvironment("BRIMVEX_RANDOM_SEED", 1))};
};

} // namespace

TEST_F(RandomUser, NeverBreaksTheProgram) {
    show(WindowId::Step1);
    const int actions = fromEnvironment("BRIMVEX_RANDOM_ACTIONS", 2000);
    for (int action = 0; action < actions; ++action) {
        // With 2000 actions this happens ten times, at 100, 300 and so on up to 1900.
        if (action % 200 == 100)
            startOnASoundDesign();
        act();
        settle();
        expectTheVerdictToRestOnStep5();
        // The EXPECT checks in the helpers do not stop the test, so this ends it at the first
        // action that failed one and names its number.
        ASSERT_FALSE(HasFailure()) << "after action " << action;
        ASSERT_FALSE(shownWindows().isEmpty()) << "after action " << action;
        ASSERT_EQ(brokenFigure(), "") << "after action " << action;
    }
    messages.take();
}

} // namespace brimvex::test
