// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <string>

namespace quorvanta {

// A text marked for translation (QT_TRANSLATE_NOOP in context kTextContext, text.h) in the
// user's language, as the translations installed (translations.h) have it.
QString Translated(const char* text);

// Texts of the logic are in the system's local 8-bit encoding.
QString FromLocal(const std::string& text);
std::string ToLocal(const QString& text);

// File names are bytes, and not all of them are valid text (a Latin-1 name on a UTF-8 system):
// the logic's paths reach the file system unchanged, and go through QString only to be shown.
QString PathForDisplay(const std::string& path);
// A file URL that carries the path's bytes, percent-encoded.
QUrl FileUrl(const std::string& path);
// A path a dialog chose, as the file system's bytes: a name that is no valid text was shown with
// stand-in characters, so it is found again among the entries of its folder.
std::string PathFromDialog(const QString& chosen);

// A tool tip that shows text exactly as it is. Qt takes a tip that looks like markup for rich
// text, and would load the images it names from any path, a pipe or /dev/zero included.
QString PlainToolTip(const QString& text);

}  // namespace quorvanta
