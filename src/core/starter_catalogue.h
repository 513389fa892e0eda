#pragma once

#include "core/catalogue_connection.h"

/// The catalogue that a new installation starts with, compiled in from resources/catalogue.
/// Both functions throw `CatalogueError`.
namespace brimvex {

/// Gives an empty database the tables and their starter rows.
void installStarterCatalogue(const CatalogueConnection& connection);

/// Makes the embedded catalogue. It appears whole or not at all, and never in place of an existing file.
void createStarterCatalogue(const QString& file);

} // namespace brimvex
