/*
 * Builds the SQL for each catalogue question from shared fragments and returns either rows or a
 * message for the user. The public queries all go through ask, which opens a connection for one
 * statement, copies the values out and closes it, so the rows do not depend on an open connection.
 * Values are bound in the order of the question marks, and columns are found by position, so the
 * SQL must agree with the parameter lists here and the column enums in the header. Callers need to
 * check for failure before they take empty rows as no match.
 */
#include "core/catalogue.h"

#include "core/catalogue_connection.h"
#include "core/numbers.h"
#include "core/starter_catalogue.h"

#include <QFileInfo>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

// The SQL here is what SQL Server, PostgreSQL and SQLite all accept.
namespace brimvex {
namespace {

// Stands for no limit.
constexpr int allRows = std::numeric_limits<int>::max();

constexpr auto materialColumns = "SELECT materials.type, Factory, Remanence, FLUXDENSITY, "
                                 "InitialPermeability, PL100kHz200mT100c";
// The order must match CoreColumn: cz at position 1 is Grade, and core.cj at position 10 is Maker.
constexpr auto coreColumns = "SELECT core.name, cz, ae, AW, le, AL, d, f, e, C, core.cj";

/// The grouping makes one supplier of a name in either case, and lets the join use an index.
QString withSupplier(const QString& table) {
    // An inner join, so a part whose maker has no supplier row drops out of the result.
    return QString(" FROM %1 INNER JOIN"
                   " (SELECT LOWER(gysname) AS supplier, MAX(total_fee) AS total_fee,"
                   " MAX(vipclass) AS vipclass FROM gongyongshang GROUP BY LOWER(gysname)) suppliers"
                   " ON LOWER(%1.cj) = supplier")
        .arg(table);
}

/// The servers disagree on where a null sorts, so an unranked supplier is given rank 0.
QString bySupplierRankThen(const QString& order) {
    return " ORDER BY COALESCE(vipclass, 0) DESC, " + order;
}

// The column becomes part of the SQL, so it must be a fixed name; only the value is bound.
QString equals(const QString& column) {
    return "LOWER(" + column + ") = LOWER(?)";
}

/// Takes a parameter made by `substring`.
QString contains(const QString& column) {
    return "LOWER(" + column + ") LIKE LOWER(?) ESCAPE '!'";
}

QString substring(QString text) {
    // The escape mark comes first, or the marks set before the other characters would be escaped
    // again. The text 50%_a becomes %50!%!_a%. The bracket is a wildcard on SQL Server.
    for (const QString special : {"!", "%", "_", "["})
        text.replace(special, u'!' + special);
    return u'%' + text + u'%';
}

// The condition follows an AND, so one that contains OR needs its own parentheses, as in
// icsByText. IcColumn relies on the table's own column order.
QString icQuery(const QString& condition) {
    return "SELECT iclist.*" + withSupplier("iclist") + " WHERE checked = 1 AND " + condition +
           bySupplierRankThen("icpower230, model");
}

// The name pattern is the first parameter; those of the further conditions follow it.
QString bobbinQuery(const QString& furtherConditions) {
    return "SELECT bobbin.type, pins, c1, t, lav, Cz, p1, p2, aw, bobbin.cj" + withSupplier("bobbin") +
           " WHERE total_fee > 0 AND " + contains("bobbin.name") + furtherConditions +
           bySupplierRankThen("a20, a21, d DESC");
}

Rows readRows(QSqlQuery& query, int mostRows) {
    // Cuts the wide IC rows to the columns that have a use. An UPDATE has none, which makes
    // count() zero.
    const int columns = std::min<int>(query.record().count(), IcColumn::Count);
    std::deque<QVariant> values;
    for (int row = 0; row < mostRows && query.isSelect() && query.next(); ++row) {
        for (int column = 0; column < columns; ++column)
            values.push_back(query.value(column));
    }
    return {columns, std::move(values)};
}

Answer ask(const CatalogueSettings& settings, const QString& sql, const QVariantList& parameters,
           int mostRows = allRows) {
    try {
        // Only the embedded catalogue is created when it is missing; a server must already have
        // its own.
        if (settings.server.isEmpty() && !QFileInfo::exists(settings.file))
            createStarterCatalogue(settings.file);

        const CatalogueConnection connection = OpenCatalogue(settings);
        // Declared after the connection and so destroyed before it, as Qt requires.
        QSqlQuery query = connection.run(sql, parameters);
        Rows rows = readRows(query, mostRows);
        // Reading also stops on an error, so without this check a result cut short would pass for
        // a complete one.
        connection.check(query);
        return {.rows = std::move(rows)};
    } catch (const CatalogueError& error) {
        return {.failure = "无法读取元件数据库：" + error.reason};
    }
}

} // namespace

QString Rows::text(int row, int column) const {
    if (column >= columns_)
        return {};
    // Values lie row after row: with 11 columns, row 2, column 3 is element 25. A row past the end
    // makes at() throw.
    const QVariant& value = values_.at(static_cast<size_t>(row) * columns_ + column);
    if (value.isNull())
        return {};
    return value.typeId() == QMetaType::Double ? toText(value.toDouble()) : value.toString();
}

QString Rows::shown(int row, int column) const {
    const QString value = text(row, column);
    return value.trimmed().isEmpty() ? notAvailable : value;
}

// Compares what is shown, so a search for "N/A" finds the first row without a value.
std::optional<int> Rows::rowWith(int column, const QString& text) const {
    for (int row = 0; row < count(); ++row) {
        if (shown(row, column).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return std::nullopt;
}

Answer Catalogue::icsByPower(const QString& scheme, double poutW) const {
    return ask(settings_, icQuery("total_fee > 0 AND " + equals("iclist.type") + " AND icpower230 >= ?"),
               {scheme.trimmed(), poutW});
}

// Both bounds count: a peak of 2 A accepts ratings from 1.8 A to 6 A.
Answer Catalogue::icsByPeakCurrent(const QString& scheme, double peakA) const {
    // Rounded, so that a rating exactly on a bound is not lost to binary noise in the product.
    return ask(settings_,
               icQuery("total_fee > 0 AND zhuangtai > 0 AND " + equals("iclist.type") +
                       " AND idmax BETWEEN ? AND ?"),
               {scheme.trimmed(), Round(0.9 * peakA, 9), Round(3 * peakA, 9)});
}

Answer Catalogue::icsByText(const QString& text) const {
    const QString pattern = substring(text.trimmed());
    return ask(settings_,
               icQuery("zhuangtai > 0 AND (" + contains("model") + " OR " + contains("iclist.cj") + ")"),
               {pattern, pattern});
}

// COALESCE is needed because null plus 1 stays null, and a counter that starts as null would never
// move.
void Catalogue::CountIcClick(const QString& model) const {
    ask(settings_, "UPDATE iclist SET clicks = COALESCE(clicks, 0) + 1 WHERE " + equals("model"),
        {model.trimmed()});
}

Answer Catalogue::mnZnMaterials() const {
    return ask(settings_,
               materialColumns + withSupplier("materials") + " WHERE total_fee > 0 AND " + equals("mtype") +
                   bySupplierRankThen("COALESCE(vipid, 0) DESC"),
               {"mnzn"});
}

// Without the supplier join, a grade is found even if its maker has no supplier row.
Answer Catalogue::material(const QString& grade) const {
    return ask(settings_,
               materialColumns + (" FROM materials WHERE " + equals("type")) +
                   " ORDER BY COALESCE(vipid, 0) DESC",
               {grade});
}

// An area product of 5,000 mm⁴ accepts cores from 5,000 to 15,000 mm⁴.
Answer Catalogue::coresByAreaProduct(double apMm4, const QString& grade) const {
    return ask(settings_,
               coreColumns + withSupplier("core") + " WHERE total_fee > 0 AND ap BETWEEN ? AND ? AND " +
                   equals("cz") + bySupplierRankThen("ap"),
               {apMm4, finiteOrZero(3 * apMm4), grade});
}

// The limit of 25 is applied while reading, since the three servers share no clause for it. The
// sorting by ap makes those the smallest.
Answer Catalogue::coresByName(const QString& text) const {
    return ask(settings_, coreColumns + (" FROM core WHERE " + contains("name")) + " ORDER BY ap",
               {substring(text)}, 25);
}

Answer Catalogue::bobbinsByName(const QString& text) const {
    return ask(settings_, bobbinQuery({}), {substring(text)});
}

// The comparisons are strict: for a leg 10 mm wide, an a20 of exactly 10 is left out.
Answer Catalogue::bobbinsFitting(const QString& text, const CoreOutline& core) const {
    return ask(settings_, bobbinQuery(" AND a20 > ? AND a21 > ? AND d < ? AND f < ?"),
               {substring(text), core.legWidth, core.legThickness, core.windowHeight, core.windowWidth});
}

// The type is looked for inside the note, while diode.type supplies the part number.
Answer Catalogue::diodes(const QString& type, double reverseV, double currentA) const {
    return ask(settings_,
               "SELECT diode.type" + withSupplier("diode") + " WHERE diode.type IS NOT NULL AND " +
                   contains("note") + " AND vrrmv > ? AND io > ?",
               {substring(type), reverseV, currentA});
}

} // namespace brimvex
