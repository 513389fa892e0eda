/*
 * Renders the transformer drawings and inspects them as placed texts and as pixels. textsOf and
 * expectReadable work on the texts, while sizes and single pixels show what text cannot, such as
 * the length of the core and the colour of a tape. Small designs give exact wording and
 * crowdedDesign tests the space.
 */
#include "psr/designer_drawings.h"
#include "support/printing.h"
#include "wizard_output/step7_drawings.h"

namespace brimvex {
namespace {

QString textsOf(const Drawing& drawing) {
    QStringList texts;
    for (const PlacedText& placed : drawing.render().texts)
        texts << placed.text;
    // The texts stay in the order of rendering, so one comparison checks wording, order and count.
    return texts.join(u'|');
}

/// Every text is whole, inside the picture, and clear of the others.
void expectReadable(const Drawing& drawing) {
    const QList<PlacedText> texts = drawing.render().texts;
    for (const PlacedText& placed : texts) {
        // An ellipsis would mean that a text had been shortened to fit.
        EXPECT_FALSE(placed.text.contains(u'…')) << placed.text;
        EXPECT_TRUE(QRectF({}, drawing.size).contains(placed.ink)) << placed.text;
        // Comparing addresses skips only the text itself; an equal text elsewhere is still checked
        // for overlap.
        for (const PlacedText& other : texts)
            EXPECT_TRUE(&other == &placed || !other.ink.intersects(placed.ink))
                << placed.text << " " << other.text;
    }
}

/// Six outputs with the longest figures that a real design has.
Tarq crowdedDesign() {
    Tarq state{.OutQ = 6,
               .DCinputVoltMin = 245,
               .DCinputVoltMax = 375,
               .Np = 347,
               .Margin = 12.5,
               .CoreSize = "EER25.5",
               .CoreCz = "DMR95",
               .Na = 120,
               .Va = 18.5,
               .VccOn = true,
               .Wire_Pri = 0.44,
               .P_Pri = 12,
               .Wire_Vcc = 0.18,
               .P_Vcc = 12};
    state.Vo.fill(100.5);
    state.Ns.fill(123.4);
    state.Wire_Sec.fill(0.52);
    state.P_Sec.fill(24);
    return state;
}

} // namespace

TEST(Schematic, StatesEveryWinding) {
    const Tarq state{.OutQ = 1,
                     .Vo = {12},
                     .DCinputVoltMin = 82,
                     .DCinputVoltMax = 375,
                     .Np = 45,
                     .Ns = {6.5},
                     .Na = 8.4,
                     .Va = 15,
                     .Wire_Pri = 0.4,
                     .P_Pri = 2,
                     .Wire_Vcc = 0.16,
                     .P_Vcc = 1,
                     .Wire_Sec = {0.6},
                     .P_Sec = {3}};
    // 45 turns split into 22 and 23, so the odd turn goes to the second half. 8.4 is shown as 8T
    // while 6.5 keeps its half, and a single strand has no x1P.
    EXPECT_EQ(textsOf(transformerSchematic(state)), "0|Np1/2: 22T|0.40mm x2P|Np2/2: 23T|0.40mm x2P|82-375V|"
                                                    "0.16mm|15v/8T|Vcc|12v|Ns1|0.60mm x3P/6.5Ts|0");
    EXPECT_EQ(transformerSchematic(state).size, QSize(253, 116));
}

TEST(Schematic, GrowsItsCoreWithTheOutputs) {
    const QImage image = transformerSchematic(crowdedDesign()).render().image;
    // Five outputs more than in the test above add 240 pixels to 116, 48 each. A wrong size ends
    // the test before pixels are read at places that may not exist.
    ASSERT_EQ(image.size(), QSize(253, 356));
    // Turns drawing units, 3000 by 5400, into pixels: y 4650 is row 306 and 4780 is row 315, so
    // the core must end between them.
    const auto onCoreAt = [&](int y) { return image.pixelColor(1200 * 253 / 3000, y * 356 / 5400); };
    EXPECT_EQ(onCoreAt(4650), Qt::black);
    EXPECT_EQ(onCoreAt(4780), Qt::white);
}

TEST(BuildUp, HasItsLayersInWindingOrder) {
    const auto wizard = [](Shields shields, bool vcc) {
        return wizardBuildUp({.OutQ = 2, .VccOn = vcc}, shields).layers.join(u'|');
    };
    // The halves of the primary enclose the secondaries, Vcc follows the second half, and a fourth
    // shield goes outside everything. The spelling of a half varies with shields and Vcc and is
    // compared as it stands.
    EXPECT_EQ(wizard(Shields::None, false), "Np 1/2|Ns 1|Ns 2|Np1 /2");
    EXPECT_EQ(wizard(Shields::None, true), "Np 1/2|Ns 1|Ns 2|Np 2/2|Vcc");
    EXPECT_EQ(wizard(Shields::Two, false), "Np 1/2|SH1|Ns 1|Ns 2|SH2|Np2 /2");
    EXPECT_EQ(wizard(Shields::Two, true), "Np 1/2|SH1|Ns 1|Ns 2|SH2|Np2/2|Vcc");
    EXPECT_EQ(wizard(Shields::Four, false), "SH1|Np1/2|SH2|Ns 1|Ns 2|SH3|NP2/2|SH4");
    EXPECT_EQ(wizard(Shields::Four, true), "SH1|NP1/2|SH2|Ns 1|Ns 2|SH3|Np2/2|Vcc|SH4");
}

TEST(BuildUp, ShowsTheMarginByFigureAndColour) {
    // 3.25 goes to the even digit, 3.2. A margin above zero gives green tape, zero or less gives
    // yellow. The first entry is a full tuple so that the others can take its type.
    for (const auto& [margin, figure, colour] :
         {std::tuple(3.25, " 3.2 ", Qt::green), {0, " 0 ", Qt::yellow}, {-1, "-1 ", Qt::yellow}}) {
        const Drawing drawing = buildUpDrawing(wizardBuildUp({.OutQ = 1, .Margin = margin}, Shields::None));
        EXPECT_TRUE(textsOf(drawing).startsWith(QString("Core:|Bobbin Wall|Np 1/2|%1|%1|").arg(figure)));
        const QImage image = drawing.render().image;
        EXPECT_EQ(image.size(), QSize(161, 241));
        EXPECT_EQ(image.pixelColor(1, 199), colour); // the first layer's left tape
    }
}

TEST(Drawings, TheSameFiguresGiveTheSamePicture) {
    for (const Drawing& drawing : {annotatedSchematic({}), transformerSchematic(crowdedDesign())}) {
        const QImage first = drawing.render().image;
        // The second rendering must not depend on anything left behind by the first.
        EXPECT_EQ(drawing.render().image, first);
    }
}

TEST(Drawings, KeepTheirTextsReadable) {
    expectReadable(transformerSchematic(crowdedDesign()));
    for (const Shields shields : {Shields::None, Shields::Four}) {
        expectReadable(buildUpDrawing(wizardBuildUp(crowdedDesign(), shields)));
        expectReadable(buildUpDrawing(designerBuildUp(shields, true)));
    }
    expectReadable(
        annotatedSchematic({{"1234", 0.3}, {"123", 0.3}, {"123", 1.25}, "12.25", 12345, "EER25.5"}));
}

} // namespace brimvex
