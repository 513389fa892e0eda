/*
 * Writes reports into a temporary folder with WriteReport and reads the files back. The page must
 * match a stored copy byte for byte, a second report must replace the pictures of the first, and a
 * failed one must leave the folder as it was.
 */
#include "core/files.h"
#include "core/report.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace brimvex {
namespace {

QImage picture(int width, Qt::GlobalColor colour) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class Report : public testing::Test {
protected:
    bool write(Qt::GlobalColor colour) {
        // The widths tell the two pictures apart, the colour tells one report from the next.
        return WriteReport(state, Site("example.com"), folder, picture(30, colour), picture(20, colour));
    }

    QTemporaryDir home;
    // None of these folders exists at first, so WriteReport has to create them. home must be
    // declared earlier, as its path is used here.
    QDir folder{home.filePath("not/made/yet")};
    Tarq state{.CtrlName = "PWM",
               .PoutMax = 24.5,
               .MosVds = 650,
               .PriLm = 3,
               .IcModel = "A<B&\"C\"",
               .IcCj = "昂宝",
               .IcPackage = "{IcCj}😀",
               .CoreSize = "EE25",
               .CoreCz = "PC40",
               .CoreCj = "TDK",
               .BobbinType = "PQ2020 (PQ0020)",
               .BobbinPin = "14",
               .BobbinCz = "N/A",
               .BobbinCj = "通用"};
};

} // namespace

TEST_F(Report, ThePageIsRightToTheByte) {
    ASSERT_TRUE(write(Qt::red));
    EXPECT_EQ(readFile(folder.filePath("design.html")).toStdString(),
              readFile(TEST_SUPPORT_DIR "/../core/expected_report.html").toStdString());

    state.CoreCj = "two\r\nlines";
    ASSERT_TRUE(write(Qt::red));
    EXPECT_EQ(readFile(folder.filePath("design.html")).count('\n'), 68);
}

TEST_F(Report, EveryNameThatThePageUsesHoldsTheLatestPicture) {
    ASSERT_TRUE(write(Qt::red));
    ASSERT_TRUE(write(Qt::blue));
    EXPECT_EQ(QImage(folder.filePath("Designshc.bmp"), "BMP"), picture(30, Qt::blue));
    EXPECT_EQ(QImage(folder.filePath("SHC.bmp"), "BMP"), picture(20, Qt::blue));
    // Where file names are case-sensitive this is a second file, and both must be current.
    EXPECT_EQ(QImage(folder.filePath("shc.bmp"), "BMP"), picture(20, Qt::blue));
}

TEST_F(Report, AFailureLeavesTheOldFilesWholeAndNoOthers) {
    ASSERT_TRUE(write(Qt::red));
    // A folder with the page's name makes writing the page fail.
    ASSERT_TRUE(folder.remove("design.html") && folder.mkdir("design.html"));
    const QStringList before = folder.entryList();

    EXPECT_FALSE(write(Qt::blue));
    EXPECT_EQ(QImage(folder.filePath("Designshc.bmp")), picture(30, Qt::red));
    // QDir keeps its listing, so without this the comparison would see the old one.
    folder.refresh();
    EXPECT_EQ(folder.entryList(), before);
}

} // namespace brimvex
