#pragma once

// Angles are held in radians; the user types and reads them in degrees. Both conversions use
// the engine's checked arithmetic with one extended constant each.

// An angle typed in degrees, in radians.
long double DegreesToRadians(long double degrees);

// An angle held in radians, in degrees; an angle too large to convert throws the engine's
// overflow.
long double RadiansToDegrees(long double radians);
