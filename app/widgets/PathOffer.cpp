#include "app/widgets/PathOffer.h"

#include "app/widgets/PlainText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include <utility>

TPathOffer::TPathOffer(QLineEdit* field, const QString& name)
    : QObject(field), FField(field), FEntries(new QStandardItemModel(this)), FCompleter(new QCompleter(FEntries, this))
{
    FCompleter->setObjectName(name);
    FCompleter->popup()->setObjectName(name + QStringLiteral("List"));
    // The re-release's folder and the classic one differ at their end: the middle gives way.
    FCompleter->popup()->setTextElideMode(Qt::ElideMiddle);
    field->setCompleter(FCompleter);
    // Activated once the field holds the entry's text.
    connect(FCompleter, qOverload<const QString&>(&QCompleter::activated), this, &TPathOffer::Chosen);
}

void TPathOffer::SetPaths(const QStringList& paths)
{
    if (paths == Paths())
        return;
    FEntries->clear();
    for (const QString& path : paths) {
        auto* entry = new QStandardItem(path);
        entry->setToolTip(PlainToolTip(path));
        FEntries->appendRow(entry);
    }
}

QStringList TPathOffer::Paths() const
{
    QStringList paths;
    for (int row = 0; row < FEntries->rowCount(); ++row)
        paths.append(FEntries->item(row)->text());
    return paths;
}

void TPathOffer::DropDown()
{
    // The field hands its completer keys and the popup's choice only while it has the focus.
    FField->setFocus(Qt::OtherFocusReason);
    FCompleter->setCompletionPrefix(QString());
    FCompleter->complete();
}

namespace {

// Opens the whole list when the player moves into the empty field from another control of its window, or clicks
// the empty field. Not when the window is activated, which also focuses the field: the list would drop down over a
// window the player only switched back to.
class TOpenWhenEmpty : public QObject {
public:
    TOpenWhenEmpty(QLineEdit* field, TPathOffer* offer) : QObject(field), FField(field), FOffer(offer)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == FField && old && old->window() == FField->window())
                OpenSoon();
        });
        FField->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FField && event->type() == QEvent::MouseButtonPress)
            OpenSoon();
        return false;
    }

private:
    // After the field's own handling of the event, which attaches the completer on focus; by then the focus may
    // have moved on, or the player may have typed.
    void OpenSoon()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (FField->hasFocus() && FField->text().isEmpty())
                    FOffer->DropDown();
            },
            Qt::QueuedConnection);
    }

    QLineEdit* FField;
    TPathOffer* FOffer;
};

}   // namespace

void OfferFolders(QLineEdit* field, const QStringList& folders, std::function<void(const QString&)> chosen)
{
    auto* offer = new TPathOffer(field, QStringLiteral("FoundInstallations"));
    offer->SetPaths(folders);
    new TOpenWhenEmpty(field, offer);
    QObject::connect(offer, &TPathOffer::Chosen, field,
                     [chosen = std::move(chosen)](const QString& folder) { chosen(folder); });
}
