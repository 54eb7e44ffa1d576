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
quint32 LittleEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(data[at + i]);
    return value;
}

// libwmf takes the header's largest record for true and asks for that much memory at once, so a
// metafile whose header claims a record larger than the whole file is turned away before it.
bool PlausibleMetafile(const QByteArray& data) {
    constexpr quint32 PlaceableKey = 0x9AC6CDD7;
    constexpr qsizetype PlaceableHeader = 22;
    constexpr qsizetype Header = 18;
    const qsizetype at = data.size() >= PlaceableHeader && LittleEndian(data, 0, 4) == PlaceableKey
        ? PlaceableHeader
        : 0;
    if (data.size() < at + Header || LittleEndian(data, at + 2, 2) != Header / 2)
        return false;
    const quint64 largestRecordBytes = 2ull * LittleEndian(data, at + 12, 4);
    return largestRecordBytes <= static_cast<quint64>(data.size());
}

// Converts a metafile to SVG text with libwmf's SVG device.
std::optional<QByteArray> WmfToSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (!PlausibleMetafile(data))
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

// A PNG file is a run of chunks, each with its length in front. The decoder takes a length for true
// and asks for that much memory before it finds the file too short, so a file whose chunks run
// past its end is refused before it is decoded.
bool PngChunksFit(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (file.read(signature.size()) != signature)
        return true; // not a PNG file: for its own reader
    const qint64 size = file.size();
    qint64 at = signature.size();
    while (at < size) {
        if (!file.seek(at))
            return false;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return false;
        quint32 length = 0;
        for (int i = 0; i < 4; ++i)
            length = length << 8 | static_cast<quint8>(head[i]);
        const qint64 next = at + 12 + qint64(length); // length, type, data, check sum
        if (next > size)
            return false;
        if (head.mid(4) == "IEND")
            return true;
        at = next;
    }
    return false;
}

// A drawing is made at its own size only within the memory the raster readers may take for one
// picture, so a file naming a huge size is refused like a huge photograph.
bool Allocatable(QSize size) {
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) << 20;
    return limitBytes <= 0 || qint64(size.width()) * size.height() * 4 <= limitBytes;
}

std::optional<QImage> RenderSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return std::nullopt;
    if (!size.isValid() || size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty() || !Allocatable(size))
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
    if (!PngChunksFit(path))
        return std::nullopt;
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
