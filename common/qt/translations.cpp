// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace quorvanta {
namespace {

// Where the build puts the compiled catalogues, quorvanta_<language>.qm, among the resources.
constexpr const char* kCatalogueFolder = ":/i18n/";

std::unique_ptr<QTranslator> g_own;
std::unique_ptr<QTranslator> g_qt;

// "de-DE" as QLocale lists it, then "de": the catalogues are named by language only, or by
// language and country where a country needs its own.
QStringList CatalogueNames(const QString& language) {
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    if (const qsizetype cut = name.indexOf(QLatin1Char('_')); cut > 0) names << name.left(cut);
    return names;
}

}  // namespace

QString InstallTranslations(const QStringList& languages) {
    for (auto* installed : {&g_own, &g_qt}) {
        if (*installed) QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    for (const QString& language : languages) {
        const QStringList names = CatalogueNames(language);
        if (names.last() == QLatin1String("en") || names.last() == QLatin1String("C")) return {};
        for (const QString& name : names) {
            auto own = std::make_unique<QTranslator>();
            if (!own->load(kCatalogueFolder + QStringLiteral("quorvanta_") + name)) continue;
            QCoreApplication::installTranslator(own.get());
            g_own = std::move(own);
            // Qt's own texts in the same language, where the system has them.
            auto qt = std::make_unique<QTranslator>();
            const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            for (const QString& qtName : names) {
                if (qt->load(QStringLiteral("qtbase_") + qtName, folder)) {
                    QCoreApplication::installTranslator(qt.get());
                    g_qt = std::move(qt);
                    break;
                }
            }
            return name;
        }
    }
    return {};
}

}  // namespace quorvanta
