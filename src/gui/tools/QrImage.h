// A QR code as an image, made by libqrencode: black modules on white with the standard quiet zone of four
// modules, each module modulePixels square.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tw {

// A null image when the text does not fit a QR code.
QImage qrImage(const QByteArray& text, int modulePixels);
// Modules across, quiet zone included; 0 when the text does not fit.
int qrModules(const QByteArray& text);

} // namespace tw
