/*
 * Wraps one Qt SQL connection, to an embedded SQLite file when no server is named and through ODBC
 * otherwise. The constructor registers it under a fresh unique name and opens it or throws; the
 * other methods look it up by that name, and the destructor removes it. A statement passes through
 * prepared and execute, and check after each step turns a driver error into a CatalogueError. The
 * message comes from explain, which names the place and masks the password.
 */
#include "core/catalogue_connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace brimvex {
namespace {

// One figure for the login, for a silent server, for a PostgreSQL statement and for a locked
// SQLite file.
constexpr int patienceSeconds = 3;

// A closing brace would end the value early, so it is doubled: a}b becomes {a}}b}.
QString braced(QString value) {
    return u'{' + value.replace(u'}', "}}") + u'}';
}

/// Some drivers strip braces from the password alone, so other values get them only when they must.
QString bracedIfNeeded(const QString& value) {
    static const QRegularExpression special("[;{}]");
    return value.contains(special) ? braced(value) : value;
}

QString connectionString(const CatalogueSettings& settings) {
    // Microsoft's drivers take the port after the server's name; the others have a key for it.
    const bool portInName = settings.driver.contains("SQL Server") && !settings.port.isEmpty();
    // For a SQL Server driver, server db and port 1433 give SERVER=db,1433 and no PORT entry;
    // other drivers get SERVER=db and PORT=1433.
    QStringList parts{
        "DRIVER=" + braced(settings.driver),
        "SERVER=" + bracedIfNeeded(portInName ? settings.server + u',' + settings.port : settings.server),
        "DATABASE=Transformer",
        "UID=" + bracedIfNeeded(settings.user),
        "PWD=" + braced(settings.password),
    };
    if (!portInName && !settings.port.isEmpty())
        parts << "PORT=" + bracedIfNeeded(settings.port);
    // Left to find the protocol version, FreeTDS waits out its timeout once for each that it knows.
    // Its "Timeout" is for a server that falls silent after the login.
    if (settings.driver.contains("tds", Qt::CaseInsensitive))
        parts << "TDS_Version=7.4" << QString("Timeout=%1").arg(patienceSeconds);
    // The query may be left waiting for someone else's lock.
    if (settings.driver.contains("postgres", Qt::CaseInsensitive))
        parts << QString("ConnSettings=SET statement_timeout TO %1").arg(patienceSeconds * 1000);
    return parts.join(u';');
}

// The error text decides first, then the time. A failure after 2 seconds or more, one less than
// the login timeout, counts as no response; a quicker one means that no connection could be made.
QString whyNoLogin(const QSqlError& error, std::chrono::milliseconds waited) {
    static const QRegularExpression refusal("password|login failed",
                                            QRegularExpression::CaseInsensitiveOption);
    if (error.text().contains(refusal))
        return "拒绝登录，请检查用户名和密码。";
    return waited >= std::chrono::seconds(patienceSeconds - 1) ? "没有响应。" : "无法连接。";
}

} // namespace

CatalogueConnection::CatalogueConnection(CatalogueSettings settings)
    : settings_(std::move(settings)), name_(QUuid::createUuid().toString()) {
    if (const QString failure = open(); !failure.isEmpty()) {
        // The destructor does not run for an object whose constructor throws, so the name that
        // open() registered is removed here.
        QSqlDatabase::removeDatabase(name_);
        throw CatalogueError{failure};
    }
}

CatalogueConnection::~CatalogueConnection() {
    // Queries on this connection must be gone by now; Qt warns about any left over, and they stop
    // working.
    QSqlDatabase::removeDatabase(name_);
}

/// Returns the reason if it cannot.
QString CatalogueConnection::open() const {
    const bool embedded = settings_.server.isEmpty();
    QSqlDatabase database = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", name_);
    database.setDatabaseName(embedded ? settings_.file : connectionString(settings_));
    database.setConnectOptions(
        embedded ? QString("QSQLITE_BUSY_TIMEOUT=%1").arg(patienceSeconds * 1000)
                 : QString("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(patienceSeconds));

    QElapsedTimer waited;
    waited.start();
    if (database.open())
        return {};
    const QSqlError error = database.lastError();
    return explain(embedded ? "无法打开。" : whyNoLogin(error, std::chrono::milliseconds(waited.elapsed())),
                   error);
}

QSqlQuery CatalogueConnection::run(const QString& sql, const QVariantList& parameters) const {
    QSqlQuery query = prepared(sql);
    execute(query, parameters);
    return query;
}

// Prepares once and binds anew for each set. The first failure ends the loop, and the sets before
// it stay applied unless this runs inside inTransaction.
void CatalogueConnection::runForEach(const QString& sql, const QList<QVariantList>& parameterSets) const {
    QSqlQuery query = prepared(sql);
    for (const QVariantList& parameters : parameterSets)
        execute(query, parameters);
}

// The work must use this same connection, or its changes fall outside the transaction.
void CatalogueConnection::inTransaction(const std::function<void()>& work) const {
    QSqlDatabase database = QSqlDatabase::database(name_);
    database.transaction(); // rolled back by the closing connection if the work throws
    work();
    if (!database.commit())
        throw CatalogueError{explain("无法写入。", database.lastError())};
}

void CatalogueConnection::check(const QSqlQuery& query) const {
    if (query.lastError().isValid()) {
        const QString cause = settings_.server.isEmpty() ? "已损坏或正被其它程序占用。" : "未能完成查询。";
        throw CatalogueError{explain(cause, query.lastError())};
    }
}

QSqlQuery CatalogueConnection::prepared(const QString& sql) const {
    QSqlQuery query(QSqlDatabase::database(name_));
    // Must be set before the query runs. Rows can then be read only from front to back, which
    // spares the cache for going back.
    query.setForwardOnly(true);
    query.prepare(sql);
    check(query);
    return query;
}

void CatalogueConnection::execute(QSqlQuery& query, const QVariantList& parameters) const {
    // Qt starts again at the first mark after each exec, which lets runForEach use one query
    // repeatedly.
    for (const QVariant& parameter : parameters)
        query.addBindValue(parameter);
    // The returned bool can be ignored because check reads the error that a failure leaves in the
    // query.
    query.exec();
    check(query);
}

QString CatalogueConnection::explain(const QString& cause, const QSqlError& error) const {
    const QString place = settings_.server.isEmpty() ? "文件 " + QDir::toNativeSeparators(settings_.file)
                                                     : "服务器 " + settings_.server;
    QString detail = error.text().simplified();
    // Replacing an empty text would put asterisks between all the characters. The masking comes
    // before the cut to 300 characters, which could otherwise split the password so that it no
    // longer matched.
    if (!settings_.password.isEmpty())
        detail.replace(settings_.password, "***");
    return place + u' ' + cause + "\n\n" + detail.left(300);
}

// The type can be neither copied nor moved; the returned object is built directly in the caller's
// place.
CatalogueConnection OpenCatalogue(const CatalogueSettings& settings) {
    return CatalogueConnection(settings);
}

} // namespace brimvex
