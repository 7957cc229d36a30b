#include "framework/svg_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon LoadSvgIcon(const QString& strPath)
{
    QSvgRenderer renderer(strPath);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int nSize : { 16, 22, 24, 32, 48, 64, 128 }) {
        QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
