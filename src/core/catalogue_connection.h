#pragma once

#include "core/settings.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

class QSqlError;

namespace brimvex {

/// Thrown by the code beneath `Catalogue`, which turns it into an answer.
struct CatalogueError {
    QString reason; ///< in Chinese, for the user; never holds the password
};

/// An open connection to the catalogue. It must outlive its queries.
class CatalogueConnection {
public:
    explicit CatalogueConnection(CatalogueSettings settings);
    ~CatalogueConnection();
    Q_DISABLE_COPY_MOVE(CatalogueConnection)

    /// Runs one statement, whose "?" marks take the parameters.
    QSqlQuery run(const QString& sql, const QVariantList& parameters = {}) const;

    /// Runs one statement for each set of parameters.
    void runForEach(const QString& sql, const QList<QVariantList>& parameterSets) const;

    /// Makes all of the changes that `work` makes, or none.
    void inTransaction(const std::function<void()>& work) const;

    /// Throws if the query has met an error, as it may while its rows are read.
    void check(const QSqlQuery& query) const;

private:
    QString open() const;
    QSqlQuery prepared(const QString& sql) const;
    void execute(QSqlQuery& query, const QVariantList& parameters) const;
    QString explain(const QString& cause, const QSqlError& error) const;

    CatalogueSettings settings_;
    QString name_;
};

/// A new connection to the server, or to the embedded file when no server is named.
CatalogueConnection OpenCatalogue(const CatalogueSettings& settings);

} // namespace brimvex
