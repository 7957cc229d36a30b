// Contrast between colours as readers of a screen need it: the relative
// luminance and contrast ratio of the web's accessibility guidelines (text at
// least 4.5 : 1 against its background, a focus mark at least 3 : 1), and the
// few decisions the window makes from them.
#pragma once

#include <QColor>
#include <QPalette>

// Text needs 4.5 : 1 against what it is drawn on; a focus mark 3 : 1.
constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;

// The ratio (L1 + 0.05) / (L2 + 0.05) of the lighter luminance to the darker: 1 to 21.
double ContrastRatio(const QColor& cr1, const QColor& cr2);

// cr, moved towards black or white (whichever contrasts more with crBack) just
// far enough to reach dRatio against crBack; cr itself when it already does.
QColor ReadableOn(const QColor& cr, const QColor& crBack, double dRatio);

// A desktop palette of light text on dark windows.
bool IsDarkPalette(const QPalette& pal);
