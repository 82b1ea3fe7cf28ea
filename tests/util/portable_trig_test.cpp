// The portable sine, cosine and arc tangent: pinned bits (the point of
// having them: every platform must give these), accuracy against the C
// library over the ranges the constructions use, zeros, infinities and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "util/portable_trig.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(PortableTrig, GivesTheSameBitsEverywhere) {
  const struct {
    double x, sin, cos;
  } sines[] = {
      {0x1p+0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
      {0x1.4p+1, 0x1.326af0dcfcabp-1, -0x1.9a2f7ef858b7dp-1},
      {-0x1.6666666666666p-1, -0x1.49d6e694619b8p-1, 0x1.87996529f9d93p-1},
      {0x1.9p+6, -0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
      {0x1.81cd6c8b43958p+13, -0x1.687d5890974a5p-1, 0x1.6b94c3bbe24b8p-1},
  };
  for (const auto& c : sines) {
    double s = 0, co = 0;
    PortableSinCos(c.x, s, co);
    EXPECT_EQ(s, c.sin) << c.x;
    EXPECT_EQ(co, c.cos) << c.x;
  }
  EXPECT_EQ(PortableAtan2(1, 2), 0x1.dac670561bb5p-2);
  EXPECT_EQ(PortableAtan2(-3, 0.5), -0x1.67d8863bc99bcp+0);
  EXPECT_EQ(PortableAtan2(0.2, -7), 0x1.8e77bbf0200d7p+1);
}

TEST(PortableTrig, AgreesWithTheCLibraryToTheLastBits) {
  for (const double range : {4.0, 100.0, 1e5}) {
    for (int i = 0; i <= 20000; ++i) {
      const double x = range * (i / 10000.0 - 1) + 1e-3;
      double s = 0, c = 0;
      PortableSinCos(x, s, c);
      // Sine and cosine: absolute, as their arguments are rounded.
      ASSERT_NEAR(s, std::sin(x), 5e-16 * std::fmax(1, range / 1e3)) << x;
      ASSERT_NEAR(c, std::cos(x), 5e-16 * std::fmax(1, range / 1e3)) << x;
      const double y = std::sin(3.7 * i) * std::pow(10.0, i % 7 - 3);
      const double a = PortableAtan2(y, x);
      ASSERT_NEAR(a, std::atan2(y, x), 1e-15 * std::fabs(a) + 1e-300)
          << y << " " << x;
    }
  }
}

TEST(PortableTrig, ZerosInfinitiesAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double s = 0, c = 0;
  PortableSinCos(0, s, c);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(c, 1);
  PortableSinCos(kPi / 2, s, c);
  EXPECT_EQ(s, 1);
  EXPECT_NEAR(c, 6.123233995736766e-17, 1e-32);
  PortableSinCos(inf, s, c);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
  PortableSinCos(1e300, s, c);  // meaningless, but finite
  EXPECT_TRUE(std::fabs(s) <= 1 && std::fabs(c) <= 1);

  const struct {
    double y, x, atan;
  } cases[] = {
      {0, 1, 0},           {0, -1, kPi},        {-0.0, -1, -kPi},
      {1, 0, kPi / 2},     {-1, 0, -kPi / 2},   {0, 0, 0},
      {inf, inf, kPi / 4}, {-inf, 1, -kPi / 2}, {1, -inf, kPi},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PortableAtan2(c.y, c.x), c.atan) << c.y << " " << c.x;
  }
  EXPECT_TRUE(std::isnan(PortableAtan2(nan, 1)));
}

}  // namespace
