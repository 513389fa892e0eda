/*
 * Checks what is read from an ini file and which web addresses are built. settingsFrom writes the
 * given bytes to a temporary file and passes it to readSettings, so the tests control the input
 * down to the byte. Site and icPage give an empty address when they have nothing fit to open.
 */
#include "core/files.h"
#include "core/settings.h"
#include "core/site.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace brimvex {
namespace {

Settings settingsFrom(const QByteArray& ini) {
    const QTemporaryDir folder;
    EXPECT_TRUE(replaceFiles(folder.path(), {{"brimvex.ini", ini}}));
    return readSettings(folder.filePath("brimvex.ini"));
}

} // namespace

TEST(Settings, AreReadAsTheyAreWritten) {
    // The input mixes a byte order mark, two kinds of line end, a comment line, quoted spaces, a
    // semicolon inside a value and single backslashes, none of which may spoil a value.
    const Settings settings = settingsFrom("\xEF\xBB\xBF[site]\r\nbase = example.com\r\n;base=old\r\n"
                                           R"(
        tips_text=" 提示 "
        latest_revision=46
        [catalogue]
        server=PC1\SQLEXPRESS,1433
        password=a;b=c
        [report]
        folder=D:\reports\new)");
    EXPECT_EQ(settings.SiteBase, "example.com");
    EXPECT_EQ(settings.TipsText, " 提示 ");
    EXPECT_EQ(settings.LatestRev, 46);
    EXPECT_EQ(settings.catalogue.server, R"(PC1\SQLEXPRESS,1433)");
    EXPECT_EQ(settings.catalogue.password, "a;b=c");
    EXPECT_EQ(settings.reportFolder, R"(D:\reports\new)");
}

TEST(Settings, AGarbledFileGivesTheDefaults) {
    // The length is given because the zero byte would otherwise end the array early.
    const Settings settings =
        settingsFrom(QByteArray("\xff\xfe\0[[=\n", 7) + "[site]\nlatest_revision=new\n"
                                                        "base=@Variant(\\0\\0\\0\\x7f)\n\"");
    EXPECT_EQ(Site(settings.SiteBase).base(), "");
    EXPECT_EQ(settings.LatestRev, 0);
    EXPECT_TRUE(settings.catalogue.file.endsWith("brimvex/Transformer.sqlite"));
    EXPECT_FALSE(settings.reportFolder.isEmpty());
}

TEST(Site, AValueCannotChangeTheRequest) {
    // 电 becomes its two GBK bytes B5 E7, while the emoji, which GBK lacks, becomes a numeric
    // character reference, 128512, that is then escaped. The slash after the port is not doubled.
    EXPECT_EQ(Site("example.com:81/").usagePage("zvkstart", "a&b#c 电😀").toEncoded().toStdString(),
              "http://example.com:81/html/admin/loginok.asp?type=zvkstart&zhangtai=1&ip="
              "a%26b%23c%20%B5%E7%26%23128512%3B");
    EXPECT_TRUE(Site("").downloadPage().isEmpty());
}

TEST(Site, OnlyAWebAddressFromTheCatalogueIsOpened) {
    // A bare host gets http in front. "c:\\windows" looks like an address with the scheme c, so
    // having a scheme is not enough.
    const std::vector<std::pair<QString, QString>> cases{
        {"https://ic.example/", "https://ic.example/?find=A%2FB"},
        {"HTTP://ic.example/p", "http://ic.example/p?find=A%2FB"},
        {" ic.example:8080/p", "http://ic.example:8080/p?find=A%2FB"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"c:\\windows", ""},
        {"/etc/passwd", ""},
        {"N/A", ""},
        {"", ""},
    };
    for (const auto& [given, opened] : cases)
        EXPECT_EQ(QString(icPage(given, "A/B").toEncoded()), opened) << given;
}

} // namespace brimvex
