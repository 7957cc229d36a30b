/*
 * Renders an SVG file into one QIcon holding seven square pixmaps, each drawn at its own size.
 * When the colours differ from black on white, each pixmap is recoloured. An SVG the renderer
 * cannot read gives an empty icon.
 */
#include "framework/svg_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// Each pixel's lightness picks its colour between ink and paper; its alpha stays.
void Recolour(QImage& image, const QColor& crInk, const QColor& crPaper)
{
    // The mixing needs straight alpha; the image goes back to premultiplied for painting.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = pLine[x];
            const int nAlpha = qAlpha(rgb);
            if (nAlpha == 0)
                continue;
            // Grey 0 gives ink and 255 gives paper. Grey 128 between black and white gives 0 + 255
            // × 0.502 + 0.5, truncated to 128.
            const double t = qGray(rgb) / 255.0;
            auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
            pLine[x] = qRgba(mix(crInk.red(), crPaper.red()), mix(crInk.green(), crPaper.green()),
                             mix(crInk.blue(), crPaper.blue()), nAlpha);
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QIcon LoadSvgIcon(const QString& strPath, const QColor& crInk, const QColor& crPaper)
{
    QSvgRenderer renderer(strPath);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    // The renderer fills the whole image, so each size is drawn fresh rather than scaled from a
    // larger pixmap.
    for (int nSize : { 16, 22, 24, 32, 48, 64, 128 }) {
        QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (crInk != QColor(Qt::black) || crPaper != QColor(Qt::white))
            Recolour(image, crInk, crPaper);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
