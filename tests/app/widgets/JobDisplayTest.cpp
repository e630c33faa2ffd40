// The line that shows a window's job: its texts are shown whole at the window's font, Cancel cancels the job, and a
// screen reader is told the current message, the amount and the bar's value as they change.

#include "WidgetTest.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/JobDisplay.h"
#include "jobs/AsyncJob.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int WaitMs = 60000;
const QString Amount = QStringLiteral("3.4 MB of 25.2 MB, 664.6 kB/s");

// A window with the display at its foot, as the windows have it.
struct TWindow {
    explicit TWindow(const QFont& font)
    {
        window.setFont(font);
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch();
        display = new TJobDisplay(&window);
        layout->addWidget(display);
        window.resize(520, 300);
    }
    QWidget window;
    TJobDisplay* display;
};

// A job on the test's thread, running until it is cancelled.
std::unique_ptr<TAsyncJob<int>> RunningJob(int* stops = nullptr)
{
    auto job = std::make_unique<TAsyncJob<int>>([stops](TAsyncJob<int>& job) {
        job.OnCancel([stops] {
            if (stops)
                ++*stops;
        });
    });
    job->Start();
    return job;
}

// What a screen reader is told: the events, each with the name, description and value of its object at that time.
struct TTold {
    QObject* Object;
    QAccessible::Event Type;
    QString Name, Description, Value;
};
std::vector<TTold> Told;

void Listen(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    QString value;
    if (accessible && accessible->valueInterface())
        value = accessible->valueInterface()->currentValue().toString();
    Told.push_back({event->object(), event->type(), accessible ? accessible->text(QAccessible::Name) : QString(),
                    accessible ? accessible->text(QAccessible::Description) : QString(), value});
}

class JobDisplay : public TWidgetTest {
protected:
    void SetUp() override
    {
        // Qt tells a screen reader only while one listens; the offscreen platform has no bus that would say so.
        QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(accessibility, nullptr);
        accessibility->setActive(true);
        FOldHandler = QAccessible::installUpdateHandler(&Listen);
        Told.clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(FOldHandler);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    // Whether a screen reader was told of the change with this text.
    static bool ToldOf(QObject* object, QAccessible::Event type, QString TTold::*field, const QString& text)
    {
        return std::any_of(Told.begin(), Told.end(), [&](const TTold& told) {
            return told.Object == object && told.Type == type && told.*field == text;
        });
    }

    QAccessible::UpdateHandler FOldHandler = nullptr;
};

TEST_F(JobDisplay, ShowsTheAmountAndTheMessageWholeAtTheWindowsFont)
{
    for (const int points : {9, 14}) {
        SCOPED_TRACE(points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        TWindow w(font);
        w.window.show();
        auto job = RunningJob();
        w.display->Show(job.get(), "Downloading Arcane Dimensions, which the chosen release needs first…");
        job->Report({{}, 34, 252, Amount});
        ASSERT_EQ(w.display->lbAmount->text(), Amount);
        QApplication::processEvents();

        const QFontMetrics metrics(w.display->lbAmount->font());
        EXPECT_EQ(w.display->lbAmount->font().pointSize(), points);
        EXPECT_TRUE(w.display->lbAmount->isVisible());
        EXPECT_GE(w.display->lbAmount->sizeHint().width(), metrics.horizontalAdvance(Amount));
        EXPECT_GE(w.display->lbAmount->sizeHint().height(), metrics.height());
        EXPECT_GE(w.display->lbAmount->width(), metrics.horizontalAdvance(Amount));
        EXPECT_GE(w.display->lbAmount->height(), metrics.height());
        // The message wraps in what the bar, the amount and Cancel leave, and keeps the height its lines need.
        QLabel* label = w.display->lbMessage;
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_GE(label->heightForWidth(label->width()), metrics.height());
    }
}

TEST_F(JobDisplay, ShowsTextFromOutsideAsItIsWritten)
{
    // A release's title or a server's answer, never markup: what the player selects is what it says.
    const QString outside = "<b>ad_v1_80</b> &amp; <img src=\"x.png\">";
    TWindow w(QApplication::font());
    w.window.show();
    auto job = RunningJob();
    w.display->Show(job.get(), outside);
    job->Report({{}, 1, 2, outside});
    for (QLabel* label : {w.display->lbMessage, w.display->lbAmount}) {
        SCOPED_TRACE(label->objectName().toStdString());
        label->setSelection(0, int(outside.size()));
        EXPECT_EQ(label->selectedText(), outside);
    }
}

TEST_F(JobDisplay, CancelCancelsTheJobAndTheBarAndCancelGoWhenItEnds)
{
    TWindow w(QApplication::font());
    w.window.show();
    int stops = 0;
    auto job = RunningJob(&stops);
    w.display->Show(job.get(), "Installing Arcane Dimensions…");
    EXPECT_TRUE(w.display->pbProgress->isVisible());
    ASSERT_TRUE(w.display->btCancel->isVisible());
    QTest::mouseClick(w.display->btCancel, Qt::LeftButton);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(job->Token().Cancelled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->State() == TJobState::Ended; }, WaitMs));
    EXPECT_FALSE(w.display->pbProgress->isVisible());
    EXPECT_FALSE(w.display->lbAmount->isVisible());
    EXPECT_FALSE(w.display->btCancel->isVisible());
    // Until the window says how the job ended.
    EXPECT_EQ(w.display->lbMessage->text(), "Installing Arcane Dimensions…");
    w.display->ShowMessage("Cancelled; the Quake folder is as it was.");
    EXPECT_EQ(w.display->lbMessage->text(), "Cancelled; the Quake folder is as it was.");
}

TEST_F(JobDisplay, TellsAScreenReaderTheMessageTheAmountAndTheValue)
{
    TWindow w(QApplication::font());
    w.window.show();
    TJobDisplay& display = *w.display;
    auto job = RunningJob();
    display.Show(job.get(), "Fetching the catalogue…");
    EXPECT_TRUE(ToldOf(display.lbMessage, QAccessible::NameChanged, &TTold::Name, "Fetching the catalogue…"));

    Told.clear();
    job->Report({"Installing ad_v1_80.zip…", 500, 1000, Amount});
    EXPECT_TRUE(ToldOf(display.lbMessage, QAccessible::NameChanged, &TTold::Name, "Installing ad_v1_80.zip…"));
    EXPECT_TRUE(ToldOf(display.lbAmount, QAccessible::NameChanged, &TTold::Name, Amount));
    EXPECT_TRUE(ToldOf(display.pbProgress, QAccessible::DescriptionChanged, &TTold::Description, Amount));
    EXPECT_TRUE(ToldOf(display.pbProgress, QAccessible::ValueChanged, &TTold::Value, "500"));

    // What a screen reader reads when it comes to them.
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(display.lbMessage);
    EXPECT_EQ(message->text(QAccessible::Name), "Installing ad_v1_80.zip…");
    EXPECT_EQ(message->text(QAccessible::Description), "Status");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(display.pbProgress);
    EXPECT_EQ(bar->text(QAccessible::Name), "Progress");
    EXPECT_EQ(bar->text(QAccessible::Description), Amount);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 500);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 1000);

    Told.clear();
    display.ShowMessage("Installed.");
    EXPECT_TRUE(ToldOf(display.lbMessage, QAccessible::NameChanged, &TTold::Name, "Installed."));
}

}   // namespace
