#pragma once

// The one rounding of the program: a number to the nearest whole number, an exact half to the
// even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Spin box values, stored settings and the
// maximum-follow rule all round this way. Written out rather than std::nearbyint, whose result
// follows the floating-point environment's rounding mode. NaN and the infinities come back as
// they are.
double RoundHalfToEven(double value);
