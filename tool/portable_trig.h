// Sine, cosine and arc tangent from basic arithmetic and sqrt only, so that
// they give the same bits on every platform; the C libraries of Linux and
// Windows differ in the last bit, which root finding and a long reach
// magnify into differing output digits. Sine and cosine lie within 1.5 units
// in the last place of the true value for |x| up to 100 and 2.5 up to 1e6
// (finite, though not accurate, beyond); the arc tangent within 3.
#pragma once

void PortableSinCos(double x, double& s, double& c);
double PortableAtan2(double y, double x);
