/*
 * Checks the window's opening position twice over: as plain arithmetic, by giving PosizioneCornice
 * a frame size and a table of available areas, and on a real Form1 shown on the current screen.
 * The last test checks that a position chosen later survives hiding and showing.
 */
#include "Posizione.h"

#include <QScreen>
#include <QTest>
#include <memory>

#include "Form1.h"
#include "Prove.h"

namespace {

const QPoint Prescritta = Form1::PosizioneProgettata;
// The window in a typical frame with its title bar.
const QSize Cornice = Form1::AreaClient.grownBy({1, 37, 1, 1});

}  // namespace

// The expected points keep the prescribed one where the frame fits there, and otherwise shift it
// just enough to bring the frame inside. They correspond to a frame of 632 by 448.
void ProvaPosizione::tabella_data() {
    QTest::addColumn<QRect>("Disponibile");  // in the desktop's own pixels, after scaling
    QTest::addColumn<QPoint>("Attesa");
    QTest::newRow("1024x768 at 1x") << QRect(0, 0, 1024, 768) << Prescritta;
    QTest::newRow("1280x720 at 1x") << QRect(0, 0, 1280, 720) << Prescritta;
    // The bottom edge decides: 576 - 448 = 128, while x stays at 104.
    QTest::newRow("1280x720 at 1.25x") << QRect(0, 0, 1024, 576) << QPoint(104, 128);
    QTest::newRow("1366x768 at 1.5x") << QRect(0, 0, 910, 512) << QPoint(104, 64);
    QTest::newRow("1920x1080 at 1.5x") << QRect(0, 0, 1280, 720) << Prescritta;
    QTest::newRow("1920x1080 at 2x") << QRect(0, 0, 960, 540) << QPoint(104, 92);
    // The area ends at 32 + 508 = 540, as without the panel, so y is again 540 - 448 = 92.
    QTest::newRow("1920x1080 at 2x, panel on top") << QRect(0, 32, 960, 508) << QPoint(104, 92);
    QTest::newRow("1920x1080 at 2x, panel below") << QRect(0, 0, 960, 508) << QPoint(104, 60);
    QTest::newRow("3840x2160 at 2x") << QRect(0, 0, 1920, 1080) << Prescritta;
    QTest::newRow("panel at the left, wider than the margin")
        << QRect(120, 0, 1800, 1080) << QPoint(120, 143);
    QTest::newRow("narrow: just wide enough") << QRect(0, 0, 640, 800) << QPoint(8, 143);
    // 360 - 448 would put the top at -88; the area's top edge wins and the bottom is cut off
    // instead.
    QTest::newRow("smaller than the frame: title bar kept on screen")
        << QRect(0, 0, 640, 360) << QPoint(8, 0);
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 720) << QPoint(1920, 143);
}

void ProvaPosizione::tabella() {
    QFETCH(QRect, Disponibile);
    QFETCH(QPoint, Attesa);
    QCOMPARE(PosizioneCornice(Prescritta, Cornice, Disponibile), Attesa);
}

void ProvaPosizione::finestraSulloSchermo() {
    auto F = std::make_unique<Form1>();
    F->show();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    QTest::qWait(20);  // the second look, once the frame is known
    const QRect Area = F->screen()->availableGeometry();
    const QRect Cornice = F->frameGeometry();
    QVERIFY2(Cornice.x() >= 0 && Cornice.y() >= 0, "frame at negative coordinates");
    const QString Dove = QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                             .arg(Cornice.x())
                             .arg(Cornice.y())
                             .arg(Cornice.width())
                             .arg(Cornice.height())
                             .arg(Area.width())
                             .arg(Area.height());
    // Three cases, as the real screen and frame vary: the prescribed point if the frame fits
    // there, anywhere wholly inside if it fits at all, else at least the top left corner on
    // screen.
    if (Area.contains(QRect(Prescritta, Cornice.size()))) {
        QVERIFY2(Cornice.topLeft() == Prescritta, qPrintable(Dove));
    } else if (Cornice.width() <= Area.width() && Cornice.height() <= Area.height()) {
        QVERIFY2(Area.contains(Cornice), qPrintable(Dove));
    } else {
        QVERIFY2(Area.contains(Cornice.topLeft()), qPrintable(Dove));
    }
}

// Moved by the user, then minimised and restored (shown anew): the window
// stays where the user put it.
void ProvaPosizione::restaDoveMessa() {
    auto F = std::make_unique<Form1>();
    F->show();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    QTest::qWait(20);
    const QPoint Messa(700, 500);
    F->move(Messa);
    // A window manager may carry out the move later, so the position is polled before going on.
    QTRY_COMPARE(F->pos(), Messa);
    F->showMinimized();
    F->hide();
    F->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    QTest::qWait(20);  // time for a second look, were there one
    QCOMPARE(F->pos(), Messa);
}
