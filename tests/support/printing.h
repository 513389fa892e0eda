#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// So that a failed comparison shows the texts rather than their bytes.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
