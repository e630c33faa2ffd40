// The translators a locale gets: Ostryx's texts and Qt's in the first language Ostryx speaks, none for English or a
// language it does not speak, and the English texts back once they go.

#include "tests/QStringPrinter.h"
#include "tests/support/ApplicationTest.h"

#include "translations/Translations.h"

#include <QLibraryInfo>

namespace {

using Translations = TApplicationTest<>;

const QStringList kFolders{OSTRYX_TRANSLATIONS_DIR, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};

// A text of Ostryx's and one of Qt's, as the application translates them now.
QString OwnText()
{
    return QCoreApplication::translate("TMain", "&Run");
}
QString QtText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST_F(Translations, TheLocalesLanguageIsInstalledWhenOstryxSpeaksIt)
{
    const struct {
        const char* Locale;
        const char* Language;   // installed
        const char* Run;   // the caption of Run then
        const char* Cancel;   // Qt's Cancel button then
    } cases[] = {
        {"de_DE", "de", "&Starten", "Abbrechen"},
        {"fr_CA", "fr", "&Lancer", "Annuler"},
        {"en_GB", "", "&Run", "Cancel"},
        {"es_ES", "", "&Run", "Cancel"},
        {"C", "", "&Run", "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        {
            const TTranslations translations(QLocale(QString::fromLatin1(c.Locale)), kFolders);
            EXPECT_EQ(translations.Language(), c.Language);
            EXPECT_EQ(OwnText(), c.Run);
            EXPECT_EQ(QtText(), c.Cancel);
        }
        EXPECT_EQ(OwnText(), "&Run");
        EXPECT_EQ(QtText(), "Cancel");
    }
}

TEST_F(Translations, NothingIsInstalledWhereNoFolderHoldsTheTexts)
{
    const TTranslations translations(QLocale(QStringLiteral("de_DE")), {QStringLiteral("/nonexistent")});
    EXPECT_EQ(translations.Language(), "");
    EXPECT_EQ(OwnText(), "&Run");
}

}   // namespace
