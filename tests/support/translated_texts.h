// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user reads in a window, and which of it a language left in English.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QWidget>

#include "translations.h"

namespace quorvanta::testing {

// The texts of a window in the order its parts were made: captions of labels, buttons, boxes
// and menus, and the names screen readers read.
inline QStringList ReadableTexts(QWidget* root) {
    QStringList texts;
    auto addActions = [&texts](auto& self, const QList<QAction*>& actions) -> void {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            texts << action->text();
            if (action->menu()) self(self, action->menu()->actions());
        }
    };
    QList<QWidget*> parts{root};
    parts << root->findChildren<QWidget*>();
    for (QWidget* part : parts) {
        if (auto* label = qobject_cast<QLabel*>(part)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(part)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(part)) texts << box->title();
        if (auto* bar = qobject_cast<QMenuBar*>(part)) addActions(addActions, bar->actions());
        texts << part->accessibleName();
    }
    return texts;
}

// Of the texts of a window built in English and of the same window built in language, those
// left in English though the language's catalogue has a translation of its own for them, or
// none at all. Texts without a letter ("...", "40") are no words to translate.
inline QStringList Untranslated(const QStringList& english, const QStringList& shown, const QString& language) {
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/i18n/quorvanta_") + language)) return {"no catalogue for " + language};
    if (english.size() != shown.size()) return {"the windows differ"};
    QStringList left;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString& text = english[i];
        if (shown[i] != text || std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) continue;
        bool sameInLanguage = false;  // a word both languages spell alike, as the catalogue says
        for (const char* context : {"Quorvanta", "quorvanta::EditorWindow", "quorvanta::PreferencesDialog"}) {
            sameInLanguage = sameInLanguage || catalogue.translate(context, text.toUtf8().constData()) == text;
        }
        if (!sameInLanguage) left << text;
    }
    return left;
}

// The programs' texts in language while it lives, English again after.
class InLanguage {
public:
    explicit InLanguage(const QString& language) : m_taken(InstallTranslations({language})) {}
    ~InLanguage() { InstallTranslations({}); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    const QString& taken() const { return m_taken; }

private:
    QString m_taken;
};

}  // namespace quorvanta::testing
