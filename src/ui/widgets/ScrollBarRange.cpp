/*
 * Converts between content offsets and slider places; the divisions by scrollRange() are
 * meaningful only while canScroll() holds.
 */
#include "src/ui/widgets/ScrollBarRange.h"

#include <algorithm>
#include <cmath>

double ScrollBarRange::sliderLength() const { return content > 0 ? view * view / content : 0; }

double ScrollBarRange::sliderAt(double offset) const { return sliderTravel() * (offset / scrollRange() + 0.5); }

bool ScrollBarRange::onTrack(double slider) const { return std::fabs(slider) <= sliderTravel() / 2; }

double ScrollBarRange::clampToTrack(double slider) const
{
    const double limit = sliderTravel() / 2;
    return std::clamp(slider, -limit, limit);
}

double ScrollBarRange::sliderMoveForTap(double tap, double slider) const
{
    const double half = sliderLength() / 2;
    // With that slider centred at 0, a tap at 30 moves it 17.5, bringing its upper edge to 30.
    return tap - slider + (tap <= 0 ? half : -half);
}
