// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "controls/shown_language.h"

void InstallTranslations(QCoreApplication& application)
{
    const QLocale desktop = QLocale::system();
    auto* own = new QTranslator(&application);
    if (!own->load(desktop, QStringLiteral("figurel"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    const QLocale shown(own->language());
    auto* qt = new QTranslator(&application);
    if (qt->load(shown, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    SetShownLanguage(shown);
}
