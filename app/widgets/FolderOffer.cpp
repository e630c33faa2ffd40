#include "app/widgets/FolderOffer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include <utility>

namespace {

// Opens the completer's whole list when the player moves into the empty field from another control of its window,
// or clicks the empty field. Not when the window is activated, which also focuses the field: the list would drop
// down over a window the player only switched back to.
class TOpenWhenEmpty : public QObject {
public:
    TOpenWhenEmpty(QLineEdit* field, QCompleter* completer) : QObject(field), FField(field), FCompleter(completer)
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
                if (FField->hasFocus() && FField->text().isEmpty()) {
                    FCompleter->setCompletionPrefix(QString());
                    FCompleter->complete();
                }
            },
            Qt::QueuedConnection);
    }

    QLineEdit* FField;
    QCompleter* FCompleter;
};

}   // namespace

void OfferFolders(QLineEdit* field, const QStringList& folders, std::function<void(const QString&)> chosen)
{
    auto* entries = new QStandardItemModel(field);
    for (const QString& folder : folders) {
        auto* entry = new QStandardItem(folder);
        entry->setToolTip(folder);
        entries->appendRow(entry);
    }
    auto* completer = new QCompleter(entries, field);
    completer->setObjectName(QStringLiteral("FoundInstallations"));
    completer->popup()->setObjectName(QStringLiteral("FoundInstallationsList"));
    // The re-release's folder and the classic one differ at their end: the middle gives way.
    completer->popup()->setTextElideMode(Qt::ElideMiddle);
    field->setCompleter(completer);
    new TOpenWhenEmpty(field, completer);
    // Activated once the field holds the entry's text.
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), field,
                     [chosen = std::move(chosen)](const QString& folder) { chosen(folder); });
}
