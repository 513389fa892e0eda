#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace brimvex {

using RegistryLookup =
    std::function<std::optional<QString>(const QString& root, const QString& key, const QString& name)>;

/// A text value of the Windows registry; empty where there is no such value, or no registry.
std::optional<QString> GetKeyValue(const QString& root, const QString& key, const QString& name);

/// Where the registry says that Windows' system information tool is.
std::optional<QString> systemInfoProgram(const RegistryLookup& lookup);

} // namespace brimvex
