// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "controls/shown_language.h"
#include "res/strings/string_table.h"
#include "res/strings/translatable.h"

namespace {

// The keys keep their English names in every language, as the menus write
// them ("Ctrl+N", never "Strg+N"): Qt's translation names them in this
// context, and this translator, installed after it, answers first.
class CEnglishKeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return qstrcmp(context, "QShortcut") == 0 ? QString::fromUtf8(sourceText) : QString();
    }
};

}  // namespace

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
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QCoreApplication::installTranslator(new CEnglishKeyNames(&application));
    } else {
        delete qt;
    }
    SetShownLanguage(shown);
    // The messages the core fills in (a personal food refused, a file not
    // read) are shown in the same language.
    SetMessageTranslator([](std::string_view english) {
        return QCoreApplication::translate(kStringsContext, std::string(english).c_str()).toStdString();
    });
}
