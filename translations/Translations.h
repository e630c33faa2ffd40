#pragma once
// Ostryx in the player's language: the translators of Ostryx's own texts and of Qt's (its dialogs and standard
// buttons), chosen by a locale's languages in the order the player prefers them.

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// Installs the translators of the first of locale's UI languages that Ostryx has texts for, and removes them again
// when it goes. An English one coming first, or none that Ostryx speaks, leaves the texts as they are written.
// Needs the application object, which must outlive it.
class TTranslations {
public:
    // Each file is taken from the first of folders that holds it.
    TTranslations(const QLocale& locale, const QStringList& folders);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language whose texts were installed ("de"); empty when none were.
    QString Language() const { return FLanguage; }

private:
    QTranslator FOwn, FQt;
    QString FLanguage;
};

// Where the program finds the translations: beside it (the build folder, Windows), in the installed share folder
// (../share/ostryx/translations from its binary), and Qt's own translations folder.
QStringList ProgramTranslationFolders();
