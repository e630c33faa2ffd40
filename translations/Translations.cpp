#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

bool LoadFromFolders(QTranslator& translator, const QLocale& language, const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (translator.load(language, name, QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

}   // namespace

TTranslations::TTranslations(const QLocale& locale, const QStringList& folders)
{
    // Language by language, so that an English one the player prefers wins over a later one Ostryx has texts for.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return;
        if (language.language() == QLocale::C || !LoadFromFolders(FOwn, language, QStringLiteral("ostryx"), folders))
            continue;
        QCoreApplication::installTranslator(&FOwn);
        FLanguage = QLocale::languageToCode(language.language());
        // Qt's texts in the same language; without them its buttons stay English, the rest is translated.
        if (LoadFromFolders(FQt, language, QStringLiteral("qtbase"), folders))
            QCoreApplication::installTranslator(&FQt);
        return;
    }
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&FQt);
    QCoreApplication::removeTranslator(&FOwn);
}

QStringList ProgramTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/ostryx/translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}
