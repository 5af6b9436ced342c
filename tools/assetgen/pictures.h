#pragma once

#include <QImage>
#include <QString>

namespace assetgen {

struct ManifestLine;

// Draws the picture of a manifest line for one edition. Returns the image, or a null
// image with *error set.
QImage drawPicture(const ManifestLine& line, int edition, QString* error);

// How a BMP keeps the picture: 24 bits laid on the ground; 8 bits with a palette
// of its own, laid on the ground; or 32 bits with the picture's transparency
// (a version 5 header with an alpha mask, which the game's loader reads), for a
// picture shown over more than one ground.
enum class Bmp { Colori24, Colori256, Alfa };

// Writes the picture in the format of the path's extension: .jpg (quality 90), .bmp
// (as `bmp` says) or .gif (our encoder, with a transparent colour). JPEG has no
// transparency, nor has a BMP but one of Bmp::Alfa: transparent parts are laid on
// `ground`. The file appears whole or not at all. Returns an error message, empty on
// success.
QString writePicture(const QImage& image, const QString& path, const QColor& ground = Qt::black,
                     Bmp bmp = Bmp::Colori24);

}  // namespace assetgen
