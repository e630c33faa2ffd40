// The windows in German and French, with the translations the build made: every caption, title, column header,
// entry, tool tip, placeholder and screen-reader text that the English windows show reads otherwise, but for the
// words a language writes as English does, and every access key is the only one of its letter in its window.

#include "AccessKeys.h"
#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SettingsText.h"

#include "app/catalogue/CatalogueWindow.h"
#include "app/sessions/SessionsWindow.h"
#include "app/widgets/JobDisplay.h"
#include "translations/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

constexpr int kWaitMs = 30000;   // a bound for the loopback server and the reading threads, never reached

// Names and data, the same in every language: the program's name, and the Mode box's entries, which the settings
// file keeps as text.
const QStringList kNeverTranslated{"Ostryx", "(default)", "(desktop)"};

// A language, and what its windows write as the English ones do: names, and words the language shares.
struct TLanguage {
    const char* Code;
    QStringList SameAsEnglish;
};
const TLanguage kLanguages[] = {
    {"de",
     {"&Hipnotic", "Q&uoth", "&Nehahra", "Quake &Injector", "Normal", "Releases", "Level", "Name", "Demo", "Demos",
      "&Demos:"}},
    {"fr", {"&Hipnotic", "Q&uoth", "&Nehahra", "Quake &Injector", "Normal", "Mode", "Type", "Date"}},
};

// One text a window shows, and where.
struct TShownText {
    QString Where;
    QString Text;
};

bool HasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text of the window's own widgets (those of other windows aside), in the order the widgets were made.
QList<TShownText> ShownTexts(QWidget& window)
{
    QList<TShownText> texts;
    const auto add = [&](const QWidget* widget, const char* what, const QString& text) {
        if (HasLetters(text))
            texts << TShownText{widget->metaObject()->className() + (u'/' + widget->objectName()) + u' ' + what, text};
    };
    add(&window, "title", window.windowTitle());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window)
            continue;
        add(widget, "screen-reader name", widget->accessibleName());
        add(widget, "screen-reader description", widget->accessibleDescription());
        add(widget, "tool tip", widget->toolTip());
        for (const QAction* action : widget->actions())
            add(widget, "action", action->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, "caption", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, "caption", button->text());
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(widget, "placeholder", field->placeholderText());
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(widget, "entry", box->itemText(i));
        }
        if (auto* header = qobject_cast<QHeaderView*>(widget); header && !header->isHidden()) {
            for (int i = 0; i < header->count(); ++i)
                add(widget, "column", header->model()->headerData(i, header->orientation()).toString());
        }
    }
    return texts;
}

// The captions that own each access key of the window: labels (for their buddies) and buttons with a key.
QMap<QChar, QStringList> AccessKeys(QWidget& window)
{
    QMap<QChar, QStringList> keys;
    const auto claim = [&](const QString& caption) {
        if (const QChar letter = AccessLetter(caption); !letter.isNull())
            keys[letter] << caption;
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            claim(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->shortcut().isEmpty())
            claim(button->text());
    }
    return keys;
}

class TranslatedWindows : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        FServer.emplace();
        ASSERT_TRUE(FServer->IsListening());
        MakeStandardQuake(Quake);
        WriteFileBytes(Quake + "/id1/demo1.dem", QByteArray(64, 'd'));
        const QJsonArray catalogue{
            QJsonObject{{"sha256", QString(64, u'a')},
                        {"bytes", 100},
                        {"urls", QJsonArray{FServer->Url("/files/x.zip").toString()}},
                        {"tags", QJsonArray{"title=Cool Castle", "author=Mapper", "type=map", "zipbasedir=coolmap/"}}}};
        FServer->Answer("/catalogue.json", {.Body = QJsonDocument(catalogue).toJson()});
    }

    // The three windows of the launcher as they open on the Quake folder, in whatever language is installed.
    struct TWindowsTexts {
        QList<TShownText> Main, Catalogue, Sessions;
        QMap<QChar, QStringList> MainKeys, CatalogueKeys, SessionsKeys;
    };
    TWindowsTexts OpenWindows(const QString& cacheName)
    {
        WriteSettingsFile(
            TSettingsText::FirstSave().Set("Catalogue/Url", FServer->Url("/catalogue.json").toEncoded()).Bytes());
        TMain& w = OpenWindowOnQuake();
        w.SetCatalogueCache(FCache.filePath(cacheName));
        w.btCatalogue->click();
        TCatalogueWindow* catalogue = w.CatalogueWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return catalogue->tvReleases->model()->rowCount() == 1; }, kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return catalogue->btRefreshCatalogue->isEnabled(); }, kWaitMs));
        w.btSessions->click();
        auto* sessions = w.findChild<TSessionsWindow*>();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return sessions && sessions->isVisible() && !sessions->Reading(); }, kWaitMs));
        TWindowsTexts texts{ShownTexts(w), ShownTexts(*catalogue), ShownTexts(*sessions),
                            AccessKeys(w), AccessKeys(*catalogue), AccessKeys(*sessions)};
        FWindow.reset();
        return texts;
    }

    std::optional<TLocalHttpServer> FServer;
    QTemporaryDir FCache;
};

// Each English text has its counterpart at the same place, which differs unless the language writes it alike.
void ExpectTranslated(const TLanguage& language, const QList<TShownText>& english, const QList<TShownText>& shown)
{
    ASSERT_EQ(shown.size(), english.size()) << "the translated window shows other texts than the English one";
    for (qsizetype i = 0; i < english.size(); ++i) {
        const TShownText& source = english[i];
        EXPECT_EQ(shown[i].Where, source.Where);
        if (shown[i].Text == source.Text && !kNeverTranslated.contains(source.Text)) {
            EXPECT_TRUE(language.SameAsEnglish.contains(source.Text))
                << source.Where.toStdString() << ": \"" << source.Text.toStdString() << "\" is not translated";
        }
    }
}

void ExpectUniqueKeys(const QMap<QChar, QStringList>& keys)
{
    EXPECT_GE(keys.size(), 5);
    for (auto key = keys.cbegin(); key != keys.cend(); ++key)
        EXPECT_EQ(key.value().size(), 1) << "Alt+" << QString(key.key()).toStdString() << " belongs to "
                                         << key.value().join(u", ").toStdString();
}

TEST_F(TranslatedWindows, EveryTextIsTranslatedAndEveryAccessKeyIsUnique)
{
    const TWindowsTexts english = OpenWindows("english.document");
    ASSERT_GE(english.Main.size(), 40);
    for (const TLanguage& language : kLanguages) {
        SCOPED_TRACE(language.Code);
        const TTranslations translations(QLocale(QString::fromLatin1(language.Code)),
                                         {OSTRYX_TRANSLATIONS_DIR, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        ASSERT_EQ(translations.Language(), language.Code);
        const TWindowsTexts shown = OpenWindows(QString::fromLatin1(language.Code) + ".document");
        ExpectTranslated(language, english.Main, shown.Main);
        ExpectTranslated(language, english.Catalogue, shown.Catalogue);
        ExpectTranslated(language, english.Sessions, shown.Sessions);
        ExpectUniqueKeys(shown.MainKeys);
        ExpectUniqueKeys(shown.CatalogueKeys);
        ExpectUniqueKeys(shown.SessionsKeys);
    }
}

}   // namespace
