/*
 * An event filter, owned by the field it watches, swallows presses of Alt without Ctrl that carry
 * a printable character and lets other events through.
 */
#include "app/widgets/FieldKeys.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class TAltKeysTypeNothing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
            // Alt+J carries the text "j" and stops here; Alt+Down carries no text and passes.
            if (held == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}   // namespace

void TypeNothingWithAlt(QWidget* field)
{
    field->installEventFilter(new TAltKeysTypeNothing(field));
}
