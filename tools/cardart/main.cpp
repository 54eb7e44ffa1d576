// quorvane-cardart: draws every picture the program folder ships (card sheets, backs, table
// effects, pointers, the program's icon) into a data folder. Same program, same files: all noise
// uses fixed seeds.
#include "AppIcon.h"
#include "CardArtGeometry.h"
#include "CardBacks.h"
#include "CardSheet.h"
#include "Pointers.h"
#include "Textures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

using namespace cardart;

namespace {

bool Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "quorvane-cardart: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::cleanPath(path)));
    return true;
}

// Both pixel ratios of one picture: name.png and name@2x.png.
template <typename RenderFn>
bool SaveBoth(const QString& folder, const QString& name, RenderFn render) {
    return Save(render(1), folder + "/" + name + ".png")
        && Save(render(2), folder + "/" + name + "@2x.png");
}

// The custom back is loaded at any card size, so it also ships as a scalable picture; the
// raster copies are drawn at the largest card size.
bool SaveVelloc(const QString& folder) {
    const CardSize& largest = CardSizes.back();
    const int w = largest.width - 1, h = largest.height;
    auto render = [&](int ratio) {
        QImage image(w * ratio, h * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        DrawVellocBack(p, w, h);
        p.end();
        return image;
    };
    if (!SaveBoth(folder, "Velloc", render))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder + "/Velloc.svg");
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setTitle("Velloc");
    svg.setDescription("Quorvane card back");
    QPainter p;
    if (!p.begin(&svg))
        return false;
    DrawVellocBack(p, w, h);
    p.end();
    std::printf("%s\n", qPrintable(QDir::cleanPath(folder + "/Velloc.svg")));
    return true;
}

// The icon as the desktop wants it: a scalable picture and PNGs at the sizes of its icon theme.
bool SaveAppIcon(const QString& folder) {
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        if (!Save(RenderAppIcon(size), folder + QString("/quorvane-%1.png").arg(size)))
            return false;
    QSvgGenerator svg;
    svg.setFileName(folder + "/quorvane.svg");
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle("Quorvane");
    svg.setDescription("Quorvane icon");
    QPainter p;
    if (!p.begin(&svg))
        return false;
    DrawAppIcon(p, 256);
    p.end();
    std::printf("%s\n", qPrintable(QDir::cleanPath(folder + "/quorvane.svg")));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-cardart DATA-FOLDER\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString cards = data + "/Cards", backs = data + "/CardBack", effects = data + "/Effects",
                  pointers = data + "/Pointers", icons = data + "/Icons";
    for (const QString& folder : { cards, backs, effects, pointers, icons })
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "quorvane-cardart: cannot create %s\n", qPrintable(folder));
            return 1;
        }
    bool ok = true;
    for (const CardSize& size : CardSizes)
        ok = ok && SaveBoth(cards, size.stem, [&](int ratio) { return RenderSheet(size, ratio); });
    ok = ok && SaveVelloc(backs);
    ok = ok && SaveBoth(effects, "Mahogany", RenderMahogany);
    ok = ok && SaveBoth(effects, "GrnCloth", RenderGreenCloth);
    for (PointerKind kind :
        { PointerKind::Drag, PointerKind::Drop, PointerKind::NoDrop, PointerKind::Shift })
        ok = ok && SaveBoth(pointers, PointerName(kind), [&](int ratio) {
            return RenderPointer(kind, ratio);
        });
    ok = ok && SaveAppIcon(icons);
    return ok ? 0 : 1;
}
