/*
 * Every 5 ms a timer looks for a visible modal message box, records it in Visti and dismisses it,
 * so a test needs no one to answer.
 */
#include "CatturaMessaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

CatturaMessaggi::CatturaMessaggi() {
    Sentinella.setInterval(5);
    connect(&Sentinella, &QTimer::timeout, this, [this] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (Box == nullptr || !Box->isVisible()) {
            return;
        }
        // Recorded before the click, as the box may be gone once dismissed.
        Visti.push_back({Box->windowTitle(), Box->text(), Box->icon(),
                         static_cast<int>(Box->buttons().size()),
                         Box->isModal() || Box->windowModality() != Qt::NonModal});
        // Dismissed with the mouse on its OK button, as a user would.
        QAbstractButton* Ok = Box->button(QMessageBox::Ok);
        if (Ok != nullptr) {
            QTest::mouseClick(Ok, Qt::LeftButton);
        } else {
            // A box left open would be recorded again at the next tick.
            Box->reject();
        }
    });
    Sentinella.start();
}
