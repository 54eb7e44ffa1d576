#include "table/Pictures.h"

#include "core/Utilities.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#ifdef QUORVANE_HAVE_LIBWMF
#include <libwmf/api.h>
#include <libwmf/svg.h>
#endif

namespace quorvane {

namespace {

#ifdef QUORVANE_HAVE_LIBWMF
// Converts a metafile to SVG text with libwmf's SVG device.
std::optional<QByteArray> WmfToSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (data.isEmpty())
        return std::nullopt;

    wmfAPI_Options options {};
    // libwmf looks up font metrics even for pictures without text.
    static char urwDir[] = "/usr/share/fonts/type1/urw-base35";
    static char* fontDirs[] = { urwDir, nullptr };
    options.function = wmf_svg_function;
    options.fontdirs = fontDirs;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_IGNORE_NONFATAL
        | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    wmfD_Rect bbox {};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), data.size()) == wmf_E_None
        && wmf_scan(api, 0, &bbox) == wmf_E_None) {
        auto* ddata = WMF_SVG_GetData(api);
        unsigned int width = 0;
        unsigned int height = 0;
        wmf_display_size(api, &width, &height, 96, 96);
        ddata->bbox = bbox;
        ddata->width = width > 0 ? width : 1;
        ddata->height = height > 0 ? height : 1;
        ddata->out = wmf_stream_create(api, nullptr);
        if (ddata->out && wmf_play(api, 0, &bbox) == wmf_E_None) {
            char* buffer = nullptr;
            unsigned long length = 0;
            wmf_stream_destroy(api, ddata->out, &buffer, &length);
            ddata->out = nullptr;
            // The buffer belongs to the library's allocator and goes with the API object.
            if (buffer)
                result = QByteArray(buffer, static_cast<qsizetype>(length));
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return result;
}
#endif

std::optional<QImage> RenderSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return std::nullopt;
    if (!size.isValid() || size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return std::nullopt;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}
} // namespace

bool WmfSupported() {
#ifdef QUORVANE_HAVE_LIBWMF
    return true;
#else
    return false;
#endif
}

QString ResolvePictureFile(const QString& path) {
    // The same mapping as the settings' default pictures, so a default is the file drawn.
    return QString::fromStdString(ResolvePictureName(path.toStdString()));
}

std::optional<QImage> LoadPicture(const QString& path, QSize size) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "wmf") {
#ifdef QUORVANE_HAVE_LIBWMF
        if (auto svg = WmfToSvg(path))
            return RenderSvg(*svg, size);
#endif
        return std::nullopt;
    }
    if (suffix == "svg" || suffix == "svgz") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return RenderSvg(file.readAll(), size);
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (size.isValid() && !size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        // Transparent parts show as white paper, never as undefined colour bits.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        return opaque;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> LoadPictureFor(const QString& path, double devicePixelRatio) {
    if (devicePixelRatio > 1.0 && !path.isEmpty()) {
        const QFileInfo info(path);
        const QString dense = info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix();
        if (QFileInfo(dense).isFile()) {
            if (auto picture = LoadPicture(dense)) {
                picture->setDevicePixelRatio(2.0);
                return picture;
            }
        }
    }
    return LoadPicture(path);
}

} // namespace quorvane
