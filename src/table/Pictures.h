// Loading the pictures the table shows: our own SVG and PNG files and a user's BMP, PNG, JPEG,
// SVG or WMF picture, always as an opaque RGB32 image so the bitwise copies behave.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace quorvane {

// The picture in the file at its own pixel size, or, when size is given and valid, scaled to
// that size. nullopt when the file is missing or cannot be read.
std::optional<QImage> LoadPicture(const QString& path, QSize size = {});

// The file to load for a named picture: the name itself when it exists, else the first of the
// same name with another picture extension (.svg, .png, .wmf, .bmp, .jpg) that exists.
// Empty when there is none.
QString ResolvePictureFile(const QString& path);

// Whether WMF pictures can be read on this build.
bool WmfSupported();

} // namespace quorvane
