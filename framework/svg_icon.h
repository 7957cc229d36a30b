// Icons drawn from the SVG pictures in the resources, rendered crisp at each
// size a toolbar, menu or title bar asks for (the style greys them for disabled).
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The pictures are drawn in black ink on white paper; crInk and crPaper
// replace them (and the greys between), for a dark desktop palette.
QIcon LoadSvgIcon(const QString& strPath, const QColor& crInk = Qt::black, const QColor& crPaper = Qt::white);
