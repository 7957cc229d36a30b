#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& cr)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = cr.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor Mix(const QColor& cr, const QColor& crTo, double t)
{
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    const QColor a = cr.toRgb(), b = crTo.toRgb();
    // Whole 8-bit values, as a pixel holds them.
    return QColor(QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
                                   static_cast<float>(mix(a.blueF(), b.blueF()))).rgb());
}

} // namespace

double ContrastRatio(const QColor& cr1, const QColor& cr2)
{
    const double l1 = Luminance(cr1), l2 = Luminance(cr2);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

QColor ReadableOn(const QColor& cr, const QColor& crBack, double dRatio)
{
    if (ContrastRatio(cr, crBack) >= dRatio)
        return cr;
    const QColor crEnd = ContrastRatio(Qt::black, crBack) >= ContrastRatio(Qt::white, crBack) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
    // Twenty steps are finer than the eye tells apart; the end itself always does best.
    for (int nStep = 1; nStep <= 20; ++nStep) {
        const QColor crMixed = Mix(cr, crEnd, nStep / 20.0);
        if (ContrastRatio(crMixed, crBack) >= dRatio)
            return crMixed;
    }
    return crEnd;
}

bool IsDarkPalette(const QPalette& pal)
{
    // Either pair: grey windows under light entry text, or the reverse, would
    // put the theme's text on a background it was not made for.
    auto darkOn = [&](QPalette::ColorRole back, QPalette::ColorRole text) {
        return Luminance(pal.color(QPalette::Active, back)) < Luminance(pal.color(QPalette::Active, text));
    };
    return darkOn(QPalette::Window, QPalette::WindowText) || darkOn(QPalette::Base, QPalette::Text);
}
