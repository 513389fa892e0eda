#include "services/system_info.h"

#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSettings>

namespace brimvex {

std::optional<QString> GetKeyValue(const QString& root, const QString& key, const QString& name) {
    constexpr int bufferLength = 1024; // including the closing NUL

    // Elsewhere QSettings would take the key for the name of a file in the current folder.
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows)
        return std::nullopt;
    const QVariant value = QSettings(root + u'\\' + key, QSettings::NativeFormat).value(name);
    if (value.typeId() != QMetaType::QString || value.toString().size() >= bufferLength)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> systemInfoProgram(const RegistryLookup& lookup) {
    const QString root = "HKEY_LOCAL_MACHINE";
    if (auto program = lookup(root, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH"))
        return program;
    if (const auto folder = lookup(root, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO")) {
        const QString program = QDir(*folder).filePath("MSINFO32.EXE");
        if (QFileInfo(program).isFile())
            return program;
    }
    return std::nullopt;
}

} // namespace brimvex
