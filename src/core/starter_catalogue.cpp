/*
 * Fills a new catalogue from the program's embedded resources. installStarterCatalogue runs the
 * schema and then inserts the CSV rows, all in one transaction; the core rows are computed by
 * pairing shapes with materials. createStarterCatalogue does this in a draft database beside the
 * target and then renames it, so a failure while filling leaves no partial file under the final
 * name.
 */
#include "core/starter_catalogue.h"

#include "core/files.h"
#include "core/numbers.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace brimvex {
namespace {

/// Values by column name.
using Record = QMap<QString, QString>;

QString resourceText(const QString& name) {
    return QString::fromUtf8(readFile(":/catalogue/" + name)).remove(u'\r');
}

/// The starter files quote nothing, and no value in them holds a comma.
QList<Record> readCsv(const QString& name) {
    QStringList lines = resourceText(name + ".csv").split(u'\n', Qt::SkipEmptyParts);
    // The first line names the columns. The file must have one, as takeFirst needs a list that is
    // not empty.
    const QStringList columns = lines.takeFirst().split(u',');
    QList<Record> records;
    for (const QString& line : lines) {
        const QStringList values = line.split(u',');
        Record& record = records.emplace_back();
        // A line with too few values gets empty strings for the rest, so all records of a file
        // have the same keys, as insert requires.
        for (qsizetype i = 0; i < columns.size(); ++i)
            record[columns[i]] = values.value(i);
    }
    return records;
}

/// Estimated inductance factor (nH) without gap; 0.00016 stands for the gap between the mating faces.
QString ungappedAl(const Record& shape, const Record& material) {
    // 1.2566 is µ0 in nH/mm, for ae in mm² and le in mm. With permeability 2400, ae 60 and le 50,
    // this is 1.508 / 0.000577, or about 2615, written as "~2610". A missing figure ends as "~0",
    // since roundAway turns infinity and NaN into 0.
    const double reluctivity = 1 / toNumber(material["InitialPermeability"]) + 0.00016;
    return u'~' + toText(roundAway(1.2566 * toNumber(shape["ae"]) / toNumber(shape["le"]) / reluctivity, -1));
}

QList<Record> everyShapeInEveryGrade() {
    const QList<Record> materials = readCsv("materials");
    QList<Record> cores;
    for (const Record& shape : readCsv("core_shapes")) {
        for (const Record& material : materials) {
            Record& core = cores.emplace_back(shape);
            core["cz"] = material["type"];
            core["cj"] = material["cj"];
            core["AL"] = ungappedAl(shape, material);
        }
    }
    return cores;
}

void insert(const CatalogueConnection& connection, const QString& table, const QList<Record>& records) {
    QList<QVariantList> rows;
    for (const Record& record : records) {
        QVariantList& row = rows.emplace_back();
        // An empty value is bound as a null string, so the column holds NULL and not an empty
        // text.
        for (const QString& value : record)
            row << (value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
    }
    // QMap iterates in key order, so the names here line up with the values gathered above. The
    // list must not be empty, and its first record speaks for all.
    const QStringList columns = records.first().keys();
    // Table and column names are joined into the statement because placeholders can stand only for
    // values.
    connection.runForEach("INSERT INTO " + table + " (" + columns.join(u',') + ") VALUES (" +
                              QStringList(columns.size(), "?").join(u',') + ")",
                          rows);
}

void createTables(const CatalogueConnection& connection) {
    static const QRegularExpression comment("--.*");
    // Comments go first, since a semicolon in one would split a statement. The schema must
    // therefore keep semicolons and double hyphens out of its string literals.
    for (const QString& statement : resourceText("schema.sql").remove(comment).split(u';')) {
        if (!statement.trimmed().isEmpty())
            connection.run(statement);
    }
}

void insertStarterRows(const CatalogueConnection& connection) {
    // Each name is both the table and its CSV file.
    for (const QString table : {"gongyongshang", "iclist", "materials", "bobbin", "diode"})
        insert(connection, table, readCsv(table));
    insert(connection, "core", everyShapeInEveryGrade());
}

bool writeDraft(const QString& draft) {
    try {
        installStarterCatalogue(OpenCatalogue({.file = draft}));
        return true;
    } catch (const CatalogueError&) { // which would speak of a file that the user never sees
        return false;
    }
}

} // namespace

void installStarterCatalogue(const CatalogueConnection& connection) {
    connection.inTransaction([&connection] {
        createTables(connection);
        insertStarterRows(connection);
    });
}

void createStarterCatalogue(const QString& file) {
    // The parent folder has to exist before the temporary one can be made in it; if this fails,
    // isValid reports it below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Placed beside the target so that the rename stays on one file system. The folder is deleted
    // on leaving the function, also by the exception, and takes an unused draft with it.
    const QTemporaryDir workshop(file + ".new");
    const QString draft = workshop.filePath("draft.sqlite");
    // The rename never overwrites: if another instance of the program was quicker, its file stands.
    if (!(workshop.isValid() && writeDraft(draft) && QFile::rename(draft, file)) && !QFileInfo::exists(file))
        throw CatalogueError{"文件 " + QDir::toNativeSeparators(file) + " 无法写入，请检查磁盘空间和权限。"};
}

} // namespace brimvex
