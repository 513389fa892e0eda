#pragma once

#include "core/starter_catalogue.h"
#include "support/printing.h"

#include <QUuid>

namespace brimvex::test {

/// The starter catalogue on the PostgreSQL server that test.sh starts. Each has a user and a schema
/// of its own, so that tests can run side by side.
class ServerCatalogue {
public:
    static bool isAvailable() { return qEnvironmentVariableIsSet("BRIMVEX_TEST_PG_PORT"); }

    static CatalogueSettings administrator() {
        return {.server = "127.0.0.1",
                .port = qEnvironmentVariable("BRIMVEX_TEST_PG_PORT"),
                .user = "brimvex",
                .password = qEnvironmentVariable("BRIMVEX_TEST_PG_PASSWORD"),
                .driver = "PostgreSQL Unicode"};
    }

    ServerCatalogue() {
        settings_.user = "user_" + QUuid::createUuid().toString(QUuid::Id128);
        const CatalogueConnection server = OpenCatalogue(administrator());
        server.run("CREATE USER " + settings_.user + " PASSWORD '" + settings_.password + "'");
        server.run("CREATE SCHEMA AUTHORIZATION " + settings_.user);
        installStarterCatalogue(OpenCatalogue(settings_));
    }

    const CatalogueSettings& settings() const { return settings_; }

private:
    CatalogueSettings settings_ = administrator();
};

} // namespace brimvex::test
