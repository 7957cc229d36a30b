// Icons drawn from the SVG pictures in the resources, rendered crisp at each
// size a toolbar, menu or title bar asks for (the style greys them for disabled).
#pragma once

#include <QIcon>
#include <QString>

QIcon LoadSvgIcon(const QString& strPath);
