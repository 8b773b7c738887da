/*
 * Colours are reduced to a luminance and two luminances to a ratio; the dark-surface test and the
 * lightening search are both decided by that ratio.
 */
#include "Contrast.h"

#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkSurface(const QColor& background) {
    // Black has luminance 0, so this holds for a background luminance below 4.5 * 0.05 - 0.05 =
    // 0.175.
    return ContrastRatio(Qt::black, background) < 4.5;
}

QColor LightenedFor(const QColor& color, const QColor& background, double ratio) {
    const QColor rgb = color.toRgb();
    for (int step = 0; step <= 255; ++step) {
        // Step 0 gives the colour itself and step 255 white; a channel of 200 at step 51 becomes
        // 200 + 55 * 51 / 255 = 211.
        const auto mix = [step](int channel) { return channel + (255 - channel) * step / 255; };
        const QColor candidate(mix(rgb.red()), mix(rgb.green()), mix(rgb.blue()));
        if (ContrastRatio(candidate, background) >= ratio)
            return candidate;
    }
    return Qt::white;
}
