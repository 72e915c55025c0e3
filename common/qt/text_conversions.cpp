// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_conversions.h"

#include "text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>
#include <filesystem>

namespace quorvanta {

QString Translated(const char* text) {
    return QCoreApplication::translate(kTextContext, text);
}

QString FromLocal(const std::string& text) {
    // The explicit length keeps the whole string, zero bytes included, rather than stopping at the
    // first.
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

std::string ToLocal(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

QString PathForDisplay(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QUrl FileUrl(const std::string& path) {
    return QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

std::string PathFromDialog(const QString& chosen) {
    namespace fs = std::filesystem;
    const std::string direct = QFile::encodeName(chosen).toStdString();
    std::error_code ec;
    // An existing entry (a dangling link counts, since symlink_status does not follow it) or a
    // relative path is taken as it stands.
    if (fs::symlink_status(direct, ec).type() != fs::file_type::not_found || !chosen.startsWith('/'))
        return direct;
    std::string path;
    // Otherwise the path is rebuilt from the root one component at a time; empty parts from
    // doubled slashes are dropped.
    for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
        std::string name = QFile::encodeName(part).toStdString();
        // A component that exists under the bytes built so far is kept; only a missing one is
        // looked up among its folder's entries by their decoded names.
        if (fs::symlink_status(path + "/" + name, ec).type() == fs::file_type::not_found) {
            int matches = 0;
            std::string found;
            // A folder that cannot be read sets ec and ends the search with no match, so the
            // component keeps its encoded name.
            for (fs::directory_iterator it(path.empty() ? "/" : path, ec), end; !ec && it != end;
                 it.increment(ec)) {
                const std::string entry = it->path().filename().string();
                if (QFile::decodeName(QByteArray::fromStdString(entry)) == part) {
                    found = entry;
                    ++matches;
                }
            }
            if (matches == 1) name = found;  // with none it is a new name, with several no one can tell
        }
        path += "/" + name;
    }
    return path;
}

QString PlainToolTip(const QString& text) {
    // Blanks kept as they are: a plain tip is never wrapped either.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace quorvanta
