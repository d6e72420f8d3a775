#pragma once

// The distance between (x1, y1) and (x2, y2).
double getDistanceBy2Point(double x1, double y1, double x2, double y2);

// atan2(x2 - x1, y2 - y1) in degrees, minus 90: the horizontal difference is
// atan2's first argument, the vertical one its second.
double getAngleBy2Point(double x1, double y1, double x2, double y2);
