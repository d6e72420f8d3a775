#include "src/util/numbers/PointMath.h"

#include <cmath>
#include <numbers>

double getDistanceBy2Point(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

double getAngleBy2Point(double x1, double y1, double x2, double y2)
{
    return std::atan2(x2 - x1, y2 - y1) * 180 / std::numbers::pi - 90;
}
