/*
 * Checks which actions on the toolkit's text box, option buttons, combo box and list are reported
 * to their handlers. The fixture puts them into one window and has each handler append a line to a
 * shared log. A test acts through the form or calls a control directly, then compares the log,
 * which taken empties, so that every comparison covers only what happened since the last.
 */
#include "support/form.h"
#include "toolkit/layout.h"
#include "toolkit/lists.h"

#include <QTest>

namespace brimvex::test {
namespace {

class Controls : public testing::Test {
protected:
    Controls() {
        window.setLayout(column({box, first, second, combo, list}));
        window.show();
        form.comeTo();
        box->onChange([this] { events << "box " + box->text(); });
        first->onClick([this] { events << "first"; });
        second->onClick([this] { events << "second"; });
        combo->onClick([this] { events << "chosen " + combo->text(); });
        combo->onChange([this] { events << "typed " + combo->text(); });
        list->onClick([this] { events << "list " + list->text(); });
        // Two rows of two columns. The combo box shows the first column, a and b; the list shows
        // the second, where the missing value appears as N/A.
        table.setRows({2, {"a", "1", "b", QVariant()}});
    }

    QString taken() { return std::exchange(events, {}).join(u'|'); }

    QStringList events;
    // Declared before the window, so that it outlives the controls that read it.
    RowTable table{2};
    QWidget window;
    Form form{&window};
    TextBox* box = new TextBox("box");
    OptionButton* first = new OptionButton("first", "1");
    OptionButton* second = new OptionButton("second", "2");
    ComboBox* combo = new ComboBox("combo", table, 0);
    ListBox* list = new ListBox("list", table, 1);
};

} // namespace

TEST_F(Controls, ABoxReportsOnlyADifferentText) {
    box->write(5.0);
    box->write("5");
    form.type("box", "5");
    // Must stay silent, or the log would hold "box 6". The 5 typed next differs from the 6 and is
    // reported again.
    box->fill(6.0);
    form.type("box", "5");
    EXPECT_EQ(taken(), "box 5|box 5");
}

TEST_F(Controls, RewritingABoxKeepsTheCursorOfSomeoneTyping) {
    box->onChange([this] { box->write(box->text().toUpper()); });
    form.type("box", "ad");
    form.press("box", Qt::Key_Left);
    // Goes around form.type, which would select the whole text. The b makes ABD; had the rewrite
    // sent the cursor to the end, the c would give ABDC.
    typeKeys(box, "bc");
    EXPECT_EQ(box->text(), "ABCD");
}

TEST_F(Controls, AnOptionReportsEverySelectionOnce) {
    form.click("first");
    form.click("first");
    first->select();
    first->setFocus();
    form.press("first", Qt::Key_Down);
    // Two clicks and select make three reports of the first button, the arrow key makes the one of
    // the second, and the focus alone adds none.
    EXPECT_EQ(taken(), "first|first|first|second");
}

TEST_F(Controls, AComboTellsChoosingFromTyping) {
    EXPECT_EQ(combo->entry(), noEntry);
    EXPECT_EQ(combo->text(), "");

    form.pick("combo", "b");
    form.pick("combo", "b");
    combo->choose(1);
    EXPECT_EQ(taken(), "chosen b|chosen b");

    // A typed text stays a typed text, even when it equals an entry.
    form.type("combo", "a");
    form.press("combo", Qt::Key_Return);
    box->setFocus();
    EXPECT_EQ(combo->entry(), noEntry);
    form.type("combo", "xy");
    form.press("combo", Qt::Key_Return);
    // Return has not added the typed xy to the entries, as a stock editable combo box would.
    EXPECT_EQ(form.entries("combo"), (QStringList{"a", "b"}));
    EXPECT_EQ(taken(), "typed a|typed x|typed xy");

    table.setRows({});
    EXPECT_EQ(combo->text(), "");
    EXPECT_EQ(taken(), "");
}

TEST_F(Controls, AWheelPassingOverAComboChoosesNothing) {
    combo->follow(0);
    box->setFocus();
    // One notch downwards, which would take a stock combo box from a to b.
    QWheelEvent notch({8, 8}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &notch);
    EXPECT_EQ(combo->text(), "a");
}

TEST_F(Controls, AListChoosesNothingByTheFocusAlone) {
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->entry(), noEntry);
    form.pick("list", "N/A");
    form.pick("list", "N/A");
    list->follow(0);
    EXPECT_EQ(taken(), "list N/A|list N/A");
}

} // namespace brimvex::test
