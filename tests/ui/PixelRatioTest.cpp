// The Main window moved between two screens of pixel ratio 1 and 2 (the offscreen platform with
// two screens, the second scaled by 2): the card sheet drawn is the one made for the screen the
// window is on, the @2x sheet on the dense one, and never the 1x sheet blown up.
#include "game/RoundFlow.h"
#include "support/FakePorts.h"
#include "table/SheetFixture.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace quorvane;

namespace {
// The dense sheet's paper is tinted, so a pixel of a drawn card tells which sheet it came from.
constexpr QRgb DensePaper = qRgb(255, 250, 205);

QImage DenseSheet(int cardWidth) {
    QImage sheet = test::SheetPicture(cardWidth, 2.0);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if ((sheet.pixel(x, y) | 0xFF000000) == qRgb(255, 255, 255))
                sheet.setPixel(x, y, DensePaper);
    return sheet;
}

QRgb PaperOf(const QImage& image, QPoint logical) {
    const QPointF device = QPointF(logical) * image.devicePixelRatio();
    return image.pixel(device.toPoint()) | 0xFF000000;
}
} // namespace

class PixelRatioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCardsAreDrawnFromTheSheetOfTheScreenTheWindowIsOn() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);

        QTemporaryDir folder;
        QDir(folder.path()).mkpath("Cards");
        test::SheetPicture(72).save(folder.filePath("Cards/Regular.png"));
        DenseSheet(72).save(folder.filePath("Cards/Regular@2x.png"));

        MainWindow window(folder.path());
        test::PortFakes fakes;
        GameContext ctx(fakes.With(window), RandomSource { 5 });
        PlayerProfile profile;
        window.Attach(ctx, profile);
        window.SetScreen({ 1280, 1024, 0 });
        window.InitialWindowSize();
        QVERIFY(window.SetCardSizeChoice(2, false));
        window.show();
        window.SetLayoutSuppressed(false);
        window.ApplyWindowPreset(WindowPreset::W640);
        ctx.state.RoundNumber = 1;
        DealRound(ctx);
        window.RedrawTable();

        // The paper of the opponent's last card, a back.
        auto backPaper = [&] {
            const HandLayout& theirs = window.Display().opponentHand;
            const QPoint last(theirs.offset + 12 * theirs.fit.step, 0);
            return PaperOf(
                window.Area(TableArea::OpponentArea)->Image(), last + test::PaperPoint());
        };
        window.windowHandle()->setScreen(screens[0]);
        QTRY_COMPARE(window.devicePixelRatioF(), 1.0);
        QCOMPARE(window.PicturesRatio(), 1.0);
        QCOMPARE(backPaper(), qRgb(255, 255, 255));

        window.windowHandle()->setScreen(screens[1]);
        QTRY_COMPARE(window.devicePixelRatioF(), 2.0);
        QCOMPARE(window.PicturesRatio(), 2.0);
        QCOMPARE(window.Area(TableArea::OpponentArea)->Image().devicePixelRatio(), 2.0);
        QCOMPARE(backPaper(), DensePaper);

        // And back: the plain sheet again.
        window.windowHandle()->setScreen(screens[0]);
        QTRY_COMPARE(window.devicePixelRatioF(), 1.0);
        QCOMPARE(window.PicturesRatio(), 1.0);
        QCOMPARE(backPaper(), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(PixelRatioTest)
#include "PixelRatioTest.moc"
