#include "core/report.h"

#include "core/code_page.h"
#include "core/files.h"
#include "core/numbers.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>

#include <array>

namespace brimvex {
namespace {

/// The page's established form, byte for byte, its oddities included.
/// {name} stands for a value as text, {?name} for a value inside a link address.
// clang-format off
constexpr std::array pageLines{
    R"(<html>)",
    R"(<head>)",
    R"(<title>{watts}W ,{CtrlName}电源设计基础书---Qelvan助手</title>)",
    R"(<meta http-equiv="Content-Type" content="Text / html; Charset = gb2312">)",
    R"(</head>)",
    R"(<body widht="210">)",
    R"(<Table border="0"  > )",
    R"(<tr>)",
    R"(<td><a href ="{SiteBase}" > <img src="{SiteBase}/images/logo.png"alt=" image" border="0"  /> </a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td colspan="3" align="center">{watts}W ,{CtrlName}电源设计书 </td>)",
    R"(</tr>)",
    R"(<tr>)",
    R"(<td colspan="3"><a href ="{SiteBase}/html/icselect.asp?find={?IcModel}"  > <img src= "{IcPicUrl}" alt=" image" border="0"  /> </a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">材料 </td>)",
    R"(<td  align="center">规格 </td>)",
    R"(<td  align="center">供应商 </td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td align="center" >磁心 </td>)",
    R"(<td><a href ="{SiteBase}/html/loo.asp?look={?CoreSize}" >{CoreSize}</a> / {CoreCz}</td>)",
    R"(<td><a href ="{SiteBase}/html/loo.asp?look={?CoreCj}" >{CoreCj}</a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">骨架 </td>)",
    R"(<td><a href ="{SiteBase}/html/bobbin.asp?look={?BobbinType}" >{BobbinType}/{BobbinPin}</a> / {BobbinCz}</td>)",
    R"(<td><a href ="{SiteBase}/html/bobbin.asp?look={?BobbinCj}" >{BobbinCj}</a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">芯片 </td>)",
    R"(<td><a href ="{SiteBase}/html/icselect.asp?find={?IcModel}" >{IcModel}</a> & {IcPackage}</td>)",
    R"(<td><a href ="{SiteBase}/html/icselect.asp?find={?IcCj}" >{IcCj}</a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">开关管 </td>)",
    R"(<td><a href ="{SiteBase}/html/mosfetselect.asp?find={?MosVds}" > 耐压 {voltage} </a> </td>)",
    R"(<td><a href ="{SiteBase}/html/mosfetselect.asp?find=" ></a></td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">电感量 </td>)",
    R"(<td align="center" >{inductance}uH +/-5% </td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">漏感量 </td>)",
    R"(<td align="center" >{leakage}uH max.</td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td align="center" >气隙 </td>)",
    R"(<td align="center" > </td>)",
    R"(</tr>)",
    R"(<tr bgcolor="#EFEFEF">)",
    R"(<td  align="center">温升： </td>)",
    R"(<td align="center" > </td>)",
    R"(</tr>)",
    R"(<tr>)",
    R"(<td colspan="3" align="center" >)",
    R"(<img src="Designshc.bmp"alt="Header image" border="0"  /> </td>)",
    R"(</tr>)",
    R"(<tr>)",
    R"(<td colspan="3" align="center" >)",
    R"(<img src="shc.bmp"alt=" image" border="0"  /> </td>)",
    R"(</tr>)",
    R"(</TABLE>)",
    R"(</BODY>)",
    R"(</HTML>)",
};
// clang-format on

using Values = QHash<QString, QString>;

Values valuesOf(const Tarq& state, const Site& site) {
    return {
        {"SiteBase", site.base()},
        {"watts", toText(Round(state.PoutMax, 0))},
        {"CtrlName", state.CtrlName},
        {"IcModel", state.IcModel},
        {"IcCj", state.IcCj},
        {"IcPackage", state.IcPackage},
        {"IcPicUrl", state.IcPicUrl},
        {"CoreSize", state.CoreSize},
        {"CoreCz", state.CoreCz},
        {"CoreCj", state.CoreCj},
        {"BobbinType", state.BobbinType},
        {"BobbinPin", state.BobbinPin},
        {"BobbinCz", state.BobbinCz},
        {"BobbinCj", state.BobbinCj},
        {"MosVds", toText(state.MosVds)},
        {"voltage", toPaddedText(state.MosVds)},
        {"inductance", toPaddedText(state.PriLm)},
        {"leakage", toPaddedText(state.PriLm * 0.1)},
    };
}

/// A value that can change neither the page's mark-up nor its lines.
QString asText(const QString& value) {
    return value.toHtmlEscaped().replace(u'\r', "&#13;").replace(u'\n', "&#10;");
}

QByteArray page(const Values& values) {
    static const QRegularExpression placeholder(R"(\{(\??)(\w+)\})");
    QString text;
    for (const QString line : pageLines) {
        qsizetype copied = 0;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(line)) {
            const QString value = values[match.captured(2)];
            text += line.mid(copied, match.capturedStart() - copied);
            text += match.capturedLength(1) > 0 ? percentEncoded(value) : asText(value);
            copied = match.capturedEnd();
        }
        text += line.mid(copied) + "\r\n";
    }
    return toCodePage936(text);
}

QByteArray bitmap(const QImage& picture) {
    QBuffer buffer;
    picture.save(&buffer, "BMP");
    return buffer.data();
}

} // namespace

bool WriteReport(Tarq& state, const Site& site, const QDir& folder, const QImage& schematic,
                 const QImage& buildUp) {
    state.IcPicUrl = site.base() + "/html/PDF/ic/" + percentEncoded(state.IcModel) + ".jpg";

    const QByteArray buildUpBitmap = bitmap(buildUp);
    if (!replaceFiles(folder, {{"Designshc.bmp", bitmap(schematic)},
                               {"SHC.bmp", buildUpBitmap},
                               {reportPageName, page(valuesOf(state, site))}}))
        return false;

    // The page asks for "shc.bmp", which is another file where names are case-sensitive.
    return readFile(folder.filePath("shc.bmp")) == buildUpBitmap ||
           replaceFiles(folder, {{"shc.bmp", buildUpBitmap}});
}

} // namespace brimvex
