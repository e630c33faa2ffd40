#pragma once
// A check box whose access key moves the focus to it and toggles it at once, as the launcher's users expect
// from a desktop check box (Qt's own would toggle later and leave the focus where it was).

#include <QCheckBox>

class TAccessKeyCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool event(QEvent* event) override;
};
