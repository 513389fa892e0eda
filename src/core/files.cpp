/*
 * Writes a group of files through QSaveFile and reads single files whole. replaceFiles stages all
 * contents first, and an early return discards the staged data with the targets untouched.
 */
#include "core/files.h"

#include <QSaveFile>

#include <algorithm>
#include <list>

namespace brimvex {

bool replaceFiles(const QDir& folder, const std::vector<FileContent>& files) {
    if (!QDir().mkpath(folder.absolutePath()))
        return false;

    // A list, because QSaveFile can be neither copied nor moved.
    std::list<QSaveFile> staged;
    for (const auto& [name, bytes] : files) {
        QSaveFile& file = staged.emplace_back(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return false;
    }
    // Stops at the first failed commit; files committed before it stay replaced.
    return std::ranges::all_of(staged, &QSaveFile::commit);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace brimvex
