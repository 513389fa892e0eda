#pragma once

#include "core/catalogue_connection.h"

/// The catalogue that a new installation starts with, compiled in from resources/catalogue.
/// All of these throw `CatalogueError`.
namespace brimvex {

void createTables(const CatalogueConnection& connection);
void insertStarterRows(const CatalogueConnection& connection);

/// Makes the embedded catalogue. It appears whole or not at all, and never in place of an existing file.
void createStarterCatalogue(const QString& file);

} // namespace brimvex
