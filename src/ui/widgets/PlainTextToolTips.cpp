// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PlainTextToolTips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace mirtovan {
namespace {

// Qt's tooltip is a label in a tooltip window, polished once as it is built and before its text is set: the
// application's filter sees that first polish and makes the label plain.
class PlainToolTipFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(watched); label && label->windowType() == Qt::ToolTip)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void ShowToolTipsAsPlainText() {
    static QPointer<PlainToolTipFilter> installed; // goes with the application that owns it
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installed)
        return;
    installed = new PlainToolTipFilter(application);
    application->installEventFilter(installed);
}

} // namespace mirtovan
