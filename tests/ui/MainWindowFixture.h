// The Main window offscreen over a small card sheet and effect tiles made in a folder of its own,
// wired to the fake ports, for the tests that look at what it draws.
#pragma once

#include "support/FakePorts.h"
#include "table/SheetFixture.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace quorvane::test {

inline QImage GradientTile(int w, int h, int blue) {
    QImage tile(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tile.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, blue));
    return tile;
}

// A program folder with the four card sheets and both effect tiles.
struct TestProgramFolder {
    QTemporaryDir dir;
    TestProgramFolder() {
        QDir(dir.path()).mkpath("Cards");
        QDir(dir.path()).mkpath("Effects");
        for (int w : { 58, 72, 90, 112 })
            SheetPicture(w).save(
                dir.filePath(QString("Cards/%1.png").arg(CardSizeForWidth(w)->fileStem)));
        GradientTile(37, 23, 10).save(dir.filePath("Effects/Mahogany.png"));
        GradientTile(29, 31, 200).save(dir.filePath("Effects/GrnCloth.png"));
    }
    QString Path() const { return dir.path(); }
};

struct WindowFixture : PortFakes {
    explicit WindowFixture(const QString& folder)
        : window(folder)
        , ctx(With(window), RandomSource { 5 }) {
        window.Attach(ctx);
        window.SetScreen({ 1280, 1024, 0 });
    }
    bool Start(WindowPreset preset = WindowPreset::W640, int cardIndex = 2) {
        window.InitialWindowSize();
        window.LoadWindowEffect();
        window.LoadMatEffect();
        if (!window.SetCardSizeChoice(cardIndex, false))
            return false;
        window.show();
        window.SetLayoutSuppressed(false);
        window.ApplyWindowPreset(preset);
        return true;
    }
    MainWindow window;
    GameContext ctx;
};

inline QRgb PixelAt(const QImage& image, QPoint p) {
    return image.pixel(p) | 0xFF000000;
}

} // namespace quorvane::test
