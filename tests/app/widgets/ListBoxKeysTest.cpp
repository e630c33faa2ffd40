// A list of choices as in any list box: the keys that move through it select, also before anything was selected, and
// no click takes the choice away.

#include "WidgetTest.h"

#include "app/widgets/SortedListBox.h"
#include "tests/QStringPrinter.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using ListBoxKeys = TWidgetTest;

TEST_F(ListBoxKeys, EveryMovingKeySelectsInAListWithoutASelection)
{
    const struct {
        Qt::Key Key;
        QString Selected;
    } cases[] = {
        {Qt::Key_Home, "a"},   // the row the focus made current: Qt moves nowhere and selected nothing
        {Qt::Key_PageUp, "a"}, {Qt::Key_Up, "a"}, {Qt::Key_End, "e"}, {Qt::Key_PageDown, "e"}, {Qt::Key_Down, "b"},
    };
    for (const auto& c : cases) {
        TChoiceListBox<int> list;
        list.SetRows({"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5});
        list.show();
        list.activateWindow();
        list.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        ASSERT_EQ(list.SelectedIndex(), -1);
        QSignalSpy selections(&list, &TSortedListBox::SelectionChanged);
        QTest::keyClick(&list, c.Key);
        EXPECT_EQ(list.SelectedText(), c.Selected) << "key " << c.Key;
        ASSERT_NE(list.SelectedItem(), nullptr);
        EXPECT_EQ(*list.SelectedItem(), list.SelectedIndex() + 1);   // the row's own item
        EXPECT_EQ(selections.size(), 1) << "key " << c.Key;
    }
}

TEST_F(ListBoxKeys, NoClickLeavesTheListWithoutAChoice)
{
    TChoiceListBox<int> list;
    list.SetRows({"a", "b"}, {1, 2});
    list.resize(200, 300);   // room below the rows
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.RowRect(1).center());
    ASSERT_EQ(list.SelectedText(), "b");
    QSignalSpy selections(&list, &TSortedListBox::SelectionChanged);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(50, 250));   // below the rows
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, list.RowRect(1).center());
    EXPECT_EQ(list.SelectedText(), "b");
    EXPECT_EQ(selections.size(), 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.RowRect(0).center());
    EXPECT_EQ(list.SelectedText(), "a");
}

}   // namespace
