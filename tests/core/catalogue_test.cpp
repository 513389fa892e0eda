#include "core/catalogue.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/starter_catalogue.h"
#include "support/loopback_site.h"
#include "support/server_catalogue.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace brimvex::test {
namespace {

QStringList column(const Answer& answer, int column) {
    EXPECT_EQ(answer.failure, "");
    QStringList texts;
    for (int row = 0; row < answer.rows.count(); ++row)
        texts << answer.rows.shown(row, column);
    return texts;
}

/// The starter rows, in the embedded file and on a server.
class CatalogueOn : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "Embedded") {
            settings.file = home.filePath("Transformer.sqlite");
            createStarterCatalogue(settings.file);
        } else if (ServerCatalogue::isAvailable()) {
            settings = server.emplace().settings();
        } else {
            GTEST_SKIP() << "needs the server that test.sh starts";
        }
    }
    void TearDown() override { EXPECT_EQ(QSqlDatabase::connectionNames(), QStringList()); }

    Catalogue catalogue() const { return Catalogue(settings); }
    void sql(const QString& statement) const { OpenCatalogue(settings).run(statement); }

    QTemporaryDir home;
    std::optional<ServerCatalogue> server;
    CatalogueSettings settings;
};

INSTANTIATE_TEST_SUITE_P(Both, CatalogueOn, testing::Values("Embedded", "Server"),
                         [](const auto& info) { return info.param; });

} // namespace

TEST_P(CatalogueOn, IcsComeByRankThenPowerFromListedSuppliers) {
    EXPECT_EQ(column(catalogue().icsByPower(" qr ", 90), IcColumn::Model),
              (QStringList{"L6565", "FSCQ0765RT", "FSCQ0965RT", "FSCQ1265RT"}));

    sql("UPDATE gongyongshang SET vipclass = NULL WHERE gysname = 'STMicroelectronics'");
    sql("UPDATE iclist SET checked = 0 WHERE model = 'FSCQ0965RT'");
    EXPECT_EQ(column(catalogue().icsByPower("QR", 90), IcColumn::Model),
              (QStringList{"FSCQ0765RT", "FSCQ1265RT", "L6565"}));

    sql("UPDATE gongyongshang SET total_fee = 0 WHERE gysname = 'onsemi'");
    EXPECT_EQ(column(catalogue().icsByPower("QR", 90), IcColumn::Model), QStringList{"L6565"});
    EXPECT_EQ(column(catalogue().icsByText("fscq"), IcColumn::Model),
              (QStringList{"FSCQ0565RT", "FSCQ0765RT", "FSCQ1265RT"}));
}

TEST_P(CatalogueOn, IcsByPeakCurrentIncludeBothBounds) {
    sql("UPDATE iclist SET zhuangtai = 0 WHERE model = 'TOP245Y'");
    EXPECT_EQ(column(catalogue().icsByPeakCurrent("PWM", 1), IcColumn::Model),
              (QStringList{"TOP244P", "TOP243Y", "TOP244Y", "TOP224Y", "TOP246Y", "TOP227Y"}));
    EXPECT_TRUE(
        column(catalogue().icsByPeakCurrent("PWM", 1.5), IcColumn::Model).contains("TOP244Y")); // 1.35 A
}

TEST_P(CatalogueOn, ATypedTextMatchesOnlyItself) {
    sql("INSERT INTO iclist (model, cj) VALUES ('A%_[x]!''B', 'NXP')");
    for (const char* text : {"%", "_", "[X]", "!", "'b"})
        EXPECT_EQ(column(catalogue().icsByText(text), IcColumn::Model), QStringList{"A%_[x]!'B"}) << text;
    EXPECT_EQ(column(catalogue().icsByText("' OR 1=1 --"), IcColumn::Model), QStringList());
    EXPECT_EQ(column(catalogue().icsByText(" 昂宝 "), IcColumn::Model), QStringList{"OB2263"});
}

TEST_P(CatalogueOn, ASupplierIsKnownInEitherCase) {
    sql("INSERT INTO iclist (model, cj) VALUES ('X1', 'ONSEMI')");
    sql("INSERT INTO gongyongshang (gysname) VALUES ('Onsemi')"); // and is not listed twice for it
    EXPECT_EQ(column(catalogue().icsByText("X1"), IcColumn::Model), QStringList{"X1"});
}

TEST_P(CatalogueOn, AClickIsCountedForThatIcAlone) {
    constexpr int clicks = 18;
    catalogue().CountIcClick(" UC3843 ");
    catalogue().CountIcClick("no such IC");
    const Answer ics = catalogue().icsByText("UC384");
    EXPECT_EQ(column(ics, clicks), (QStringList{"0", "1", "0", "0"}));
    EXPECT_EQ(column(ics, IcColumn::TimingCapacitor), (QStringList{"0.0033", "0.0033", "0.0015", "0.0015"}));
}

TEST_P(CatalogueOn, MaterialsComeByRank) {
    EXPECT_EQ(column(catalogue().mnZnMaterials(), MaterialColumn::Grade).join(u' '),
              "PC40 PC44 PC47 PC95 DMR40 DMR44 DMR95 TP4A N87 N97 3C90 3C94 3C95");
    EXPECT_EQ(column(catalogue().material("dmr44"), MaterialColumn::Maker), QStringList{"横店东磁"});
}

TEST_P(CatalogueOn, CoresAreFoundByAreaProductOrByName) {
    const Answer cores = catalogue().coresByAreaProduct(790, "pc40");
    EXPECT_EQ(column(cores, CoreColumn::Size), (QStringList{"EE16", "EF16", "RM6", "EE19", "EFD20", "EF20"}));
    EXPECT_EQ(column(cores, CoreColumn::AL).value(0), "~1150");

    sql("INSERT INTO core (name, ap, cj) VALUES ('EE5', 1, 'unknown maker')");
    const Answer byName = catalogue().coresByName("ee");
    EXPECT_EQ(byName.rows.count(), 25);
    EXPECT_EQ(column(byName, CoreColumn::Size).mid(0, 2), (QStringList{"EE5", "EE8.3"}));
    EXPECT_EQ(column(byName, CoreColumn::Grade).value(0), "N/A");
}

TEST_P(CatalogueOn, EveryStarterCoreGetsItsOwnBobbinFirst) {
    QStringList shapes;
    for (double ap = 80; ap < 200'000; ap *= 3) {
        const Rows cores = catalogue().coresByAreaProduct(ap, "PC40").rows;
        for (int row = 0; row < cores.count(); ++row) {
            const auto mm = [&](int column) { return toNumber(cores.text(row, column)); };
            const QString name = shapes.emplace_back(cores.text(row, CoreColumn::Size));
            const Answer bobbins = catalogue().bobbinsFitting(
                name.left(4), {mm(CoreColumn::LegWidth), mm(CoreColumn::LegThickness),
                               mm(CoreColumn::WindowHeight), mm(CoreColumn::WindowWidth)});
            EXPECT_EQ(column(bobbins, BobbinColumn::Type).value(0).remove(u'~').section(u' ', 0, 0), name);
        }
    }
    EXPECT_EQ(shapes.size(), 58);
}

TEST_P(CatalogueOn, DiodesMustExceedBothRatings) {
    sql("INSERT INTO diode (note, vrrmv, io, cj) SELECT note, 999, 99, cj FROM diode WHERE type = 'SS16'");
    QStringList parts = column(catalogue().diodes("肖特基", 100, 20), 0);
    parts.sort();
    EXPECT_EQ(parts, (QStringList{"MBR30200PT", "MBR40200PT"}));
}

TEST(CatalogueFile, IsMadeAtFirstUseAndNeverReplaced) {
    const QTemporaryDir home;
    const QDir folder(home.filePath("brimvex"));
    const Catalogue catalogue({.file = folder.filePath("Transformer.sqlite")});
    EXPECT_EQ(catalogue.mnZnMaterials().rows.count(), 13);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Transformer.sqlite"});

    ASSERT_TRUE(replaceFiles(folder, {{"Transformer.sqlite", "the user's parts, damaged"}}));
    EXPECT_TRUE(catalogue.mnZnMaterials().failure.contains("已损坏"));
    EXPECT_EQ(readFile(folder.filePath("Transformer.sqlite")), "the user's parts, damaged");
}

TEST(CatalogueFile, SaysWhereItCouldNotBeWritten) {
    const QTemporaryDir home;
    const QString file = home.filePath("Transformer.sqlite");
    const Catalogue catalogue({.file = file});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{8192, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const QString failure = catalogue.mnZnMaterials().failure;
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(failure.contains(file + " 无法写入") && !failure.contains("draft")) << failure;
    EXPECT_EQ(catalogue.mnZnMaterials().rows.count(), 13);
}

TEST(CatalogueServer, AQueryThatWaitsForALockIsGivenUpOn) {
    if (!ServerCatalogue::isAvailable())
        GTEST_SKIP() << "needs the server that test.sh starts";
    const ServerCatalogue server;
    const Catalogue catalogue(server.settings());
    const CatalogueConnection someoneElse = OpenCatalogue(server.settings());
    someoneElse.inTransaction([&] {
        someoneElse.run("LOCK TABLE iclist");
        const QString failure = catalogue.icsByText("UC").failure;
        EXPECT_TRUE(failure.contains("未能完成查询")) << failure;
    });
    EXPECT_EQ(catalogue.icsByText("UC").failure, "");
}

TEST(CatalogueServer, ARefusedLoginIsExplainedWithoutThePassword) {
    if (!ServerCatalogue::isAvailable())
        GTEST_SKIP() << "needs the server that test.sh starts";
    CatalogueSettings settings = ServerCatalogue::administrator();
    settings.user = settings.password = "sesame"; // the server repeats the user's name
    const QString failure = Catalogue(settings).mnZnMaterials().failure;
    EXPECT_TRUE(failure.startsWith("无法读取元件数据库") && failure.contains("拒绝登录")) << failure;
    EXPECT_FALSE(failure.contains("sesame")) << failure;
}

TEST(CatalogueServer, ASilentServerIsGivenUpOn) {
    const LoopbackSite silent(LoopbackSite::Manner::Silent);
    for (const char* driver : {"FreeTDS", "PostgreSQL Unicode"}) {
        const Catalogue catalogue(
            {.server = "127.0.0.1", .port = silent.port(), .user = "u", .driver = driver});
        const QString failure = catalogue.mnZnMaterials().failure;
        EXPECT_TRUE(failure.contains("没有响应")) << failure;
    }
}

} // namespace brimvex::test
