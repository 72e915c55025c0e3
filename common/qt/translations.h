// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorvanta {

// Puts the programs' texts and Qt's own (standard buttons, file dialogs, the command line's help)
// into the first of the user's languages that has a translation, on the running application.
// English, the texts' own language, ends the search: a user who lists it before another reads
// English. By default the languages are the desktop's: LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG, as QLocale reads them. Replaces what an earlier call installed; returns the language
// taken, or "" for English.
QString InstallTranslations(const QStringList& languages = QLocale().uiLanguages());

}  // namespace quorvanta
