// The catalogue window at its first size, as a person sees it: every column in view, room for the titles, a jam's two
// dozen authors cut to their column, one line a row, and the window within the screen, on a screen of 1280x1024 and
// on 1366x768 at 150%.

#include "ScreenProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Records shaped like the catalogue's longest: a jam of many maps and many authors.
QByteArray LongRecords()
{
    QJsonArray records;
    for (int n = 0; n < 200; ++n) {
        QJsonArray tags{"title=The Quake Jam of Many Long-Winded Names, Volume " + QString::number(n), "type=mapjam",
                        "release_date=2021-07-12", "filename=jam" + QString::number(n) + ".zip"};
        for (int author = 0; author < 24; ++author)
            tags.append("author=Mapper Number " + QString::number(author));
        records.append(QJsonObject{{"sha256", QString(63, 'a') + QString::number(n % 10)},
                                   {"bytes", 123456789 + n},
                                   {"urls", QJsonArray{"https://example.org/jam.zip"}},
                                   {"tags", tags}});
    }
    return QJsonDocument(records).toJson();
}

struct TLayout {
    QString Printed;   // what the probe printed, for a failure's message
    bool Fits = false;
    QList<int> Columns;
    int Viewport = 0, Character = 0, Row = 0, Line = 0;
};

TLayout LayoutOnScreen(int width, int height, int dpi, double dpr)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath("catalogue.document");
    WriteFileBytes(cache, LongRecords());
    const QString printed = ProbeOnScreen("catalogue_layout_probe", width, height, dpi, dpr, {cache});
    TLayout layout;
    layout.Printed = printed;
    for (const QString& line : printed.split('\n')) {
        const QStringList words = line.trimmed().split(' ');   // Windows ends its lines in \r\n
        if (words[0] == "window")
            layout.Fits = words.value(2) == "fits";
        else if (words[0] == "columns")
            for (const QString& size : words.mid(1))
                layout.Columns << size.toInt();
        else if (words[0] == "viewport")
            layout.Viewport = words.value(1).toInt();
        else if (words[0] == "character")
            layout.Character = words.value(1).toInt();
        else if (words[0] == "row")
            layout.Row = words.value(1).toInt(), layout.Line = words.value(3).toInt();
    }
    EXPECT_EQ(layout.Columns.size(), 6) << printed.toStdString();
    return layout;
}

TEST(CatalogueLayout, AtItsFirstSizeEveryColumnIsInViewAndTheTitlesHaveTheRoom)
{
    const TLayout layout = LayoutOnScreen(1280, 1024, 96, 1);
    ASSERT_EQ(layout.Columns.size(), 6);
    int all = 0;
    for (const int column : layout.Columns)
        all += column;
    EXPECT_LE(all, layout.Viewport) << "a column out of view";
    const int title = layout.Columns[0], author = layout.Columns[1];
    // Wine's fonts are about twice as wide as Windows' own, and their titles get twenty letters.
#ifdef Q_OS_WIN
    EXPECT_GE(title, 20 * layout.Character) << "titles are cut short";
#else
    EXPECT_GE(title, 30 * layout.Character) << "titles are cut short";
#endif
    EXPECT_GT(title, author) << "the authors take the titles' room";
    EXPECT_LT(layout.Row, 2 * layout.Line) << "rows wrap";
    EXPECT_TRUE(layout.Fits) << layout.Printed.toStdString();
}

TEST(CatalogueLayout, OnASmallScreenAtOneAndAHalfTheWindowStaysWithinIt)
{
    // 1366x768 at 150%: 910x512 for the window.
    const TLayout layout = LayoutOnScreen(1366, 768, 144, 1.5);
    EXPECT_TRUE(layout.Fits) << layout.Printed.toStdString();
}

}   // namespace
