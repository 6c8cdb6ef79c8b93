#include "gui/tools/QrImage.h"

#include <qrencode.h>

#include <memory>

namespace tw {

namespace {

constexpr int QuietZone = 4;

using QrPointer = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

QrPointer encoded(const QByteArray& text)
{
    // Medium error correction: a code read off a screen or a slightly creased print.
    return QrPointer(QRcode_encodeData(static_cast<int>(text.size()),
                                       reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_M),
                     &QRcode_free);
}

} // namespace

int qrModules(const QByteArray& text)
{
    const QrPointer code = encoded(text);
    return code ? code->width + 2 * QuietZone : 0;
}

QImage qrImage(const QByteArray& text, int modulePixels)
{
    const QrPointer code = encoded(text);
    if (!code)
        return {};
    const int side = (code->width + 2 * QuietZone) * modulePixels;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each byte says whether the module is dark.
            if ((code->data[y * code->width + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < modulePixels; ++dy) {
                uchar* line = image.scanLine((y + QuietZone) * modulePixels + dy);
                std::fill_n(line + (x + QuietZone) * modulePixels, modulePixels, uchar(0));
            }
        }
    return image;
}

} // namespace tw
