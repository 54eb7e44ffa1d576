#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace cardart {

namespace {

// Every noise term below is periodic over the tile (whole lattice periods), which is what
// makes the tiles join without seams. The hash is fixed, so the pictures are reproducible.
double Hash01(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u
        + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFFu) / double(0x1000000);
}

int Wrap(int i, int period) {
    return ((i % period) + period) % period;
}

// Value noise on a px x py lattice wrapped over the unit tile, smooth between lattice points.
double Noise(double u, double v, int px, int py, std::uint32_t seed) {
    const double x = u * px, y = v * py;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int dx, int dy) { return Hash01(Wrap(ix + dx, px), Wrap(iy + dy, py), seed); };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

double Fbm(double u, double v, int px, int py, int octaves, std::uint32_t seed) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Noise(u, v, px << o, py << o, seed + o);
        total += amplitude;
        amplitude *= 0.5;
    }
    return sum / total;
}

struct Rgb {
    double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

QRgb ToPixel(const Rgb& c, double scale) {
    auto ch
        = [&](double v) { return std::clamp(static_cast<int>(std::lround(v * scale)), 0, 255); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// Calls shade(u, v, x, y) for every device pixel; u and v run over [0, 1) across the tile.
template <typename Shade> QImage Render(int width, int height, int ratio, Shade shade) {
    const int w = width * ratio, h = height * ratio;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = shade((x + 0.5) / w, (y + 0.5) / h, x, y);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage RenderMahogany(int ratio) {
    const Rgb dark { 58, 16, 9 }, light { 146, 54, 28 };
    return Render(WoodWidth, WoodHeight, ratio, [&](double u, double v, int x, int y) {
        // Broad bands of figure across the board, warped by slow noise; thin dark grain lines
        // and long fibres along them; open pores here and there.
        const double warp = Fbm(u, v, 2, 2, 4, 11);
        double bands = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (4 * v + 1.2 * warp));
        bands = std::pow(bands, 1.4);
        const double lines = 0.5
            + 0.5
                * std::sin(
                    2 * std::numbers::pi * (36 * v + 2.5 * warp + 0.8 * Fbm(u, v, 3, 6, 3, 29)));
        const double fibres = Fbm(u, v, 2, 128, 3, 37);
        const double t = std::clamp(
            0.55 * bands + 0.45 * fibres - 0.28 * std::pow(lines, 10) - 0.05, 0.0, 1.0);
        const double pore = Hash01(x, y, 71) < 0.012 ? 0.78 : 1.0;
        const double speckle = 0.95 + 0.07 * Hash01(x, y, 89);
        return ToPixel(Mix(dark, light, t), pore * speckle);
    });
}

QImage RenderGreenCloth(int ratio) {
    const Rgb base { 16, 112, 40 };
    return Render(ClothSide, ClothSide, ratio, [&](double u, double v, int x, int y) {
        // Felt: gentle mottling, short crossing fibres, and a fine speckle per pixel.
        const double mottle = Fbm(u, v, 5, 5, 3, 101) - 0.5;
        const double fibres = Noise(u, v, 128, 24, 131) + Noise(u, v, 24, 128, 137) - 1.0;
        const double speckle = Hash01(x, y, 149) - 0.5;
        const double scale = 1.0 + 0.16 * mottle + 0.08 * fibres + 0.12 * speckle;
        return ToPixel(base, scale);
    });
}

} // namespace cardart
