// The Main window offscreen over a small card sheet and effect tiles made in a folder of its own,
// wired to the fake ports, for the tests that look at what it draws.
#pragma once

#include "support/FakePorts.h"
#include "table/SheetFixture.h"
#include "table/TableInteraction.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <initializer_list>

namespace quorvane::test {

inline QImage GradientTile(int w, int h, int blue) {
    QImage tile(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tile.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, blue));
    return tile;
}

// A program folder with the card sheets of the given widths (all four unless told) and both
// effect tiles (unless told not to).
struct TestProgramFolder {
    QTemporaryDir dir;
    explicit TestProgramFolder(
        std::initializer_list<int> widths = { 58, 72, 90, 112 }, bool effects = true) {
        QDir(dir.path()).mkpath("Cards");
        QDir(dir.path()).mkpath("Effects");
        for (int w : widths)
            SheetPicture(w).save(
                dir.filePath(QString("Cards/%1.png").arg(CardSizeForWidth(w)->fileStem)));
        if (effects) {
            GradientTile(37, 23, 10).save(dir.filePath("Effects/Mahogany.png"));
            GradientTile(29, 31, 200).save(dir.filePath("Effects/GrnCloth.png"));
        }
    }
    QString Path() const { return dir.path(); }
};

struct WindowFixture : PortFakes {
    explicit WindowFixture(const QString& folder)
        : window(folder)
        , ctx(With(window), RandomSource { 5 }) {
        window.Attach(ctx, profile);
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
    PlayerProfile profile;
};

// A program folder with the two smaller card sheets, enough for play at the W800 preset.
struct PlayProgramFolder {
    QTemporaryDir dir;
    PlayProgramFolder() {
        QDir(dir.path()).mkpath("Cards");
        for (int w : { 58, 72 })
            SheetPicture(w).save(
                dir.filePath(QString("Cards/%1.png").arg(CardSizeForWidth(w)->fileStem)));
    }
};

// The Main window at the W800 preset with the table's interaction attached, for playing it with
// the mouse or the keys.
struct PlayFixture : PortFakes {
    PlayFixture()
        : window(folder.dir.path())
        , ctx(With(window), RandomSource { 11 })
        , interaction(ctx, window.Display()) {
        window.Attach(ctx, profile);
        window.SetScreen({ 1280, 1024, 0 });
        window.InitialWindowSize();
        window.SetCardSizeChoice(2, false);
        window.show();
        window.SetLayoutSuppressed(false);
        window.ApplyWindowPreset(WindowPreset::W800);
        window.SetInteraction(&interaction);
    }

    PlayProgramFolder folder;
    MainWindow window;
    GameContext ctx;
    PlayerProfile profile;
    TableInteraction interaction;
};

inline CardCode C(int rank, int suit) {
    return CodeOf(NumberFor(rank, suit));
}

inline QRgb PixelAt(const QImage& image, QPoint p) {
    return image.pixel(p) | 0xFF000000;
}

} // namespace quorvane::test
