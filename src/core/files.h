#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <vector>

namespace brimvex {

struct FileContent {
    QString name;
    QByteArray bytes;
};

/// Replaces files in `folder`, which is made if missing. Each file is replaced whole or not at all,
/// and none before all of them have been written out. Returns whether all were replaced.
[[nodiscard]] bool replaceFiles(const QDir& folder, const std::vector<FileContent>& files);

/// Empty if the file cannot be read.
QByteArray readFile(const QString& path);

} // namespace brimvex
