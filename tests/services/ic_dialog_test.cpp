#include "support/loopback_site.h"
#include "support/program_test.h"

#include <QLabel>
#include <QListView>

namespace brimvex::test {
namespace {

using enum WindowId;

class IcDialogTest : public ProgramTest {
protected:
    /// Opens the dialog from step 3 of a PWM design.
    Form open(double watts) {
        state().CtrlName = "PWM";
        state().PoutMax = watts;
        show(Step3).click("Command3");
        return form(IcDialog);
    }

    QString clicksOf(const QString& model) { return program().catalogue.icsByText(model).rows.text(0, 18); }
};

} // namespace

TEST_F(IcDialogTest, AClickTakesTheWholeRowAndADoubleClickCloses) {
    const Form dialog = open(48);
    EXPECT_FALSE(state().Loading);
    EXPECT_EQ(dialog.text("Text1"), "输入型号、厂家查询");

    dialog.pick("List1(21)", "DIP-8");
    EXPECT_EQ(dialog.find<QListView>("List1(2)")->currentIndex().data().toString(), "Texas Instruments");
    const Tarq& s = state();
    EXPECT_EQ((QStringList{s.IcModel, s.IcCj, s.IcChipType, s.IcPackage, s.IcUrl}.join(u'|')),
              "UC3842|Texas Instruments|电流模式PWM|DIP-8|https://www.ti.com/");
    EXPECT_EQ((std::vector{s.IcFs, s.IcDmax, s.IcVcc, s.IcFconst, s.IcRT, s.IcCT}),
              (std::vector<double>{52, 0.45, 15, 1.72, 10, 0.0033}));

    dialog.doubleClickEntry("List1(1)", "NCP1271A");
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(clicksOf("NCP1271A"), "1");
    EXPECT_TRUE(form(Step3).shows({{"lb_IcModel", "NCP1271A"}, {"LicCj", "onsemi"}, {"txtDmax", "0.45"}}));
}

TEST_F(IcDialogTest, KeepsItsListUntilItIsSearchedOrOpenedAnew) {
    const Form dialog = open(200);
    const Form step4 = show(Step4);
    state().IdsPeak = 0.15;
    state().Loading = true;
    show(IcDialog);
    EXPECT_EQ(dialog.entries("List1(1)"), (QStringList{"TOP248Y", "TOP249Y"}));
    EXPECT_FALSE(state().Loading);

    dialog.click("Text1");
    EXPECT_EQ(dialog.text("Text1"), "");
    dialog.type("Text1", "nxp");
    dialog.press("Text1", Qt::Key_Return);
    EXPECT_EQ(dialog.entries("List1(1)"), QStringList{"TEA1733T"});

    dialog.close();
    state().IdsPeak = 0.15;
    step4.click("Command3");
    EXPECT_EQ(form(IcDialog).entries("List1(1)"), (QStringList{"VIPER16LN", "TOP242P"}));
}

TEST_F(IcDialogTest, LeadsToThePagesOfTheSite) {
    const LoopbackSite site;
    settings.SiteBase = site.address();
    messages.answer = QMessageBox::Yes;
    const Form dialog = open(1000);
    EXPECT_EQ(messages.take(),
              QStringList{"暂时没有合适的芯片数据，请尝试使用其它系列芯片,或者自行添加芯片参数！"});
    EXPECT_TRUE(form(Browser).isShown());
    EXPECT_TRUE(site.receives("/html/admin/addic.asp"));

    state().IcModel = " UC3842 ";
    dialog.click("Command3");
    EXPECT_TRUE(site.receives("/html/PDF/ic/icfig.asp?ictype=UC3842"));
    EXPECT_EQ(clicksOf("UC3842"), "1");
    dialog.click("Command4");
    EXPECT_FALSE(dialog.find("Fr1")->isVisible());
}

TEST_F(IcDialogTest, AnUnreadableCatalogueIsSaidOnceAndNotTakenForAnEmptyOne) {
    sql("DROP TABLE iclist");
    EXPECT_TRUE(open(24).isShown());
    const QStringList said = messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("无法读取元件数据库"));
    EXPECT_FALSE(state().Loading);
}

TEST_F(IcDialogTest, OddCatalogueRowsLeaveTheStepUsable) {
    const QString model = "<b>X</b>" + QString(5000, u'x');
    sql("INSERT INTO iclist (model, cj, type, icpower230, url) VALUES ('" + model +
        "', 'NXP', 'PWM', 900, '<i>u</i>')");
    open(900).doubleClickEntry("List1(1)", model);

    const Form step = form(Step3);
    EXPECT_EQ(state().IcPackage, "N/A");
    EXPECT_TRUE(step.shows({{"lb_IcModel", model}, {"txtDmax", "0"}}));
    EXPECT_EQ(step.find<QLabel>("lb_IcModel")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(step.find("lb_IcModel")->toolTip().contains("<i>"));
    EXPECT_LT(step.window()->width(), 1000);
}

} // namespace brimvex::test
