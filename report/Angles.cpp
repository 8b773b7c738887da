/*
 * Each conversion is one checked multiplication by a factor computed at compile time; 180 degrees
 * become Pi, up to rounding.
 */
#include "Angles.h"

#include "CheckedMath.h"

long double DegreesToRadians(long double degrees) {
    static constexpr long double PerDegree = Pi / 180.0L;
    return (CheckedReal(degrees) * PerDegree).Value();
}

long double RadiansToDegrees(long double radians) {
    static constexpr long double PerRadian = 180.0L / Pi;
    return (CheckedReal(radians) * PerRadian).Value();
}
