// The translation files as the sources need them: every message translated, with the placeholders of its source,
// and the set of messages that lupdate finds in the sources today, neither more nor fewer.

#include "tests/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct TMessage {
    QString Context, Source;
    // The translation; a message with a count (numerus) has one form per plural form of the language.
    QStringList Translations;
    QString Type;   // "unfinished", "vanished" or "obsolete" for a message not translated for good
    bool Numerus = false;
};

// The messages of a .ts file; a file that cannot be read fails the test.
QList<TMessage> ReadMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<TMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (xml.name() == u"source") {
            messages.last().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.last().Type = xml.attributes().value(QStringLiteral("type")).toString();
            // A message with a count holds its forms in elements of their own, read next.
            if (!messages.last().Numerus)
                messages.last().Translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.last().Translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QSet<QString> MessageKeys(const QList<TMessage>& messages)
{
    QSet<QString> keys;
    for (const TMessage& message : messages)
        keys.insert(message.Context + QStringLiteral(": ") + message.Source);
    return keys;
}

// The placeholders %1 to %9 and the count %n of a text, each as often as it occurs, in order.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    std::sort(found.begin(), found.end());
    return found;
}

QStringList TranslationFiles()
{
    return QString::fromUtf8(OSTRYX_TS_FILES).split(u',');
}

TEST(TranslationFiles, EveryMessageIsTranslatedWithTheSourcesPlaceholders)
{
    QSet<QString> firstKeys;
    for (const QString& path : TranslationFiles()) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        const QList<TMessage> messages = ReadMessages(path);
        ASSERT_GE(messages.size(), 100) << "the file holds too few messages to be read right";
        for (const TMessage& message : messages) {
            const std::string where = (message.Context + QStringLiteral(": ") + message.Source).toStdString();
            EXPECT_EQ(message.Type, "") << where;
            EXPECT_FALSE(message.Translations.isEmpty()) << where;
            for (const QString& translation : message.Translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(Placeholders(translation), Placeholders(message.Source)) << where;
            }
        }
        // Every language translates the same messages.
        if (firstKeys.isEmpty())
            firstKeys = MessageKeys(messages);
        else
            EXPECT_EQ(MessageKeys(messages), firstKeys);
    }
}

TEST(TranslationFiles, HoldExactlyTheMessagesOfTheSources)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QStringList copies;
    for (const QString& path : TranslationFiles()) {
        copies << work.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copies.last()));
    }
    // As `make translations` runs it, into the copies.
    QProcess lupdate;
    lupdate.setWorkingDirectory(QString::fromUtf8(OSTRYX_SOURCE_DIR));
    lupdate.start(QString::fromUtf8(OSTRYX_LUPDATE),
                  QStringList{"-silent", "-I", OSTRYX_SOURCE_DIR, "-no-obsolete", "-locations", "none"} +
                      QString::fromUtf8(OSTRYX_TRANSLATED_FOLDERS).split(u',') + QStringList{"-ts"} + copies);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    for (qsizetype i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(QFileInfo(copies[i]).fileName().toStdString());
        const QSet<QString> committed = MessageKeys(ReadMessages(TranslationFiles()[i]));
        const QSet<QString> current = MessageKeys(ReadMessages(copies[i]));
        for (const QString& added : current - committed)
            ADD_FAILURE() << "new in the sources, run make translations and translate it: " << added.toStdString();
        for (const QString& gone : committed - current)
            ADD_FAILURE() << "gone from the sources, run make translations: " << gone.toStdString();
    }
}

}   // namespace
