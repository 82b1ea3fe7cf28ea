// When an entity can be drawn: the tolerance boundaries (strict for
// coincident points, inclusive for zero sizes), rings, mark values, solid
// codes and which corners of a four-corner solid remain. The writer and the
// builders both rest on these rules.
#include "exchange/entity_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace entity_rules;

TEST(EntityRules, ToleranceBoundaries) {
  const double t = kDrawTol;
  EXPECT_TRUE(Coincide(0, 0, 0.99e-10, -0.99e-10));
  EXPECT_FALSE(Coincide(0, 0, t, 0)) << "exactly the tolerance apart is apart";
  EXPECT_FALSE(Coincide(5, 5, 5, 5 + 2e-10));
  EXPECT_TRUE(ZeroVector(t, -t)) << "exactly the tolerance is zero";
  EXPECT_FALSE(ZeroVector(0, 1.01e-10));
  EXPECT_TRUE(ZeroRadius(t));
  EXPECT_TRUE(ZeroRadius(-5));
  EXPECT_FALSE(ZeroRadius(1.01e-10));
  EXPECT_TRUE(ZeroFlatness(-t));
  EXPECT_FALSE(ZeroFlatness(-1.01e-10));
  EXPECT_TRUE(DegenerateTriangle(0, 0, 1, 1, 0.5e-10, 0));
  EXPECT_FALSE(DegenerateTriangle(0, 0, 1, 1, 1, 0));
  // Written with 15 significant digits, these are one point to the host.
  EXPECT_TRUE(CoincideOnceWritten(978234221146.418, 0, 978234221146.4181, 0));
  EXPECT_FALSE(CoincideOnceWritten(978234221146.418, 0, 978234221146.419, 0));
  EXPECT_FALSE(CoincideOnceWritten(1e4, 0, 1e4 + 2e-10, 0));
  EXPECT_FALSE(Coincide(978234221146.418, 0, 978234221146.4181, 0));
  EXPECT_TRUE(IsBlank(u" \u3000\t"));
  EXPECT_FALSE(IsBlank(u" a"));
}

// Points are one to the host when their texts are: with 15 digits two
// nearby coordinates may print alike, written exactly only equal ones do,
// and a kept end written exactly meets a computed point written with 15
// digits only where the end itself has 15 digits or fewer.
TEST(EntityRules, PointsWrittenAlikeInEachForm) {
  constexpr TRealForm kRounded = TRealForm::kRounded, kExact = TRealForm::kExact;
  const double big = 978234221146.418, bigNext = 978234221146.4181;
  const double sixteen = 978234221146.4182;  // needs 16 digits
  const struct {
    const char* name;
    double a, b;
    TRealForm formA, formB;
    bool same;
  } cases[] = {
      {"both rounded, alike in 15 digits", big, bigNext, kRounded, kRounded, true},
      {"both exact, alike in 15 digits", big, bigNext, kExact, kExact, false},
      {"both exact, equal", big, big, kExact, kExact, true},
      {"exact end of 15 digits, rounded point", big, bigNext, kExact, kRounded, true},
      {"exact end of 16 digits, rounded point", sixteen, bigNext, kExact, kRounded, false},
      {"rounded point, exact end of 16 digits", bigNext, sixteen, kRounded, kExact, false},
      {"far apart", 1e4, 1e4 + 2e-10, kExact, kRounded, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameOnceWritten(c.a, c.b, c.formA, c.formB), c.same);
    EXPECT_EQ(CoincideOnceWritten(c.a, 0, c.b, 0, c.formA, c.formB), c.same);
    EXPECT_EQ(LineDrawn(c.a, 0, c.b, 0, c.formA, c.formB), !c.same);
  }
  EXPECT_TRUE(TriangleDrawn(big, 0, bigNext, 0, 0, 1, kExact));
  EXPECT_FALSE(TriangleDrawn(big, 0, bigNext, 0, 0, 1, kRounded));
}

TEST(EntityRules, RingsNeedAnInnerRadiusClearlyBelowTheOuter) {
  const struct {
    double r, h, ri;
    bool degenerate;
  } cases[] = {
      {10, 1, 5, false},         {10, 1, 10, true},       {10, 1, 10 - 2e-10, false},
      {10, 1, 10 - 0.5e-10, true}, {10, 1, 0, true},       {0, 1, -1, true},
      {10, 0, 5, true},          {10, -0.5, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DegenerateRing(c.r, c.h, c.ri), c.degenerate) << c.r << " " << c.h << " " << c.ri;
  }
}

TEST(EntityRules, MarkValuesAndSolidCodes) {
  const std::pair<int32_t, int32_t> codes[] = {{-8, -3}, {-7, -7}, {0, 0}, {11, 11}, {12, -3}};
  for (auto [in, out] : codes) EXPECT_EQ(MarkCode(in), out) << in;
  EXPECT_EQ(MarkSize(0.5e-10), 1.0);
  EXPECT_EQ(MarkSize(-2), -2.0);
  for (int32_t cod : {0, 5, 100, -1}) EXPECT_TRUE(IsSolidCCode(cod)) << cod;
  for (int32_t cod : {1, 4, 6, 99, 101, -2}) EXPECT_FALSE(IsSolidCCode(cod)) << cod;
  EXPECT_TRUE(IsSolidDCode(0));
  EXPECT_TRUE(IsSolidDCode(100));
  EXPECT_FALSE(IsSolidDCode(5));
  EXPECT_FALSE(IsSolidDCode(-1));
}

// Corners 1 to 4 of a unit square; one case moves a corner onto another.
TEST(EntityRules, FourCornerSolidsMergeCoincidentCornersInOrder) {
  struct Case {
    const char* what;
    double x[4], y[4];
    std::vector<int> kept;
  } const cases[] = {
      {"all apart", {0, 1, 1, 0}, {0, 0, 1, 1}, {0, 1, 2, 3}},
      {"2 on 1", {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 2, 3}},
      {"3 on 1: opposite", {0, 1, 0, 0}, {0, 0, 0, 1}, {}},
      {"4 on 1", {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 2}},
      {"3 on 2", {0, 1, 1, 0}, {0, 0, 0, 1}, {0, 1, 3}},
      {"4 on 2: opposite", {0, 1, 1, 1}, {0, 0, 1, 0}, {}},
      {"4 on 3", {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 2}},
      {"2 on 1 and 4 on 3: the first case decides", {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    int k[4] = {-1, -1, -1, -1};
    const int n = MergeCorners(c.x, c.y, k);
    EXPECT_EQ(std::vector<int>(k, k + n), c.kept) << c.what;
  }
}

// The reader keeps what the host sent: a repeated corner 3 marks the
// triangle 1 2 4, even on corner 1. The output commands see the same four
// corners as a quadrilateral folded flat and write nothing.
TEST(EntityRules, OppositeCornersAreTheHostsTriangleButNoSolidToWrite) {
  const double x[4] = {0, 1, 0, 0}, y[4] = {0, 0, 0, 1};
  int k[4] = {-1, -1, -1, -1};
  const int read = ReadSolidCorners(x, y, 4, k);
  EXPECT_EQ(std::vector<int>(k, k + read), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(MergeCorners(x, y, k), 0);
}

}  // namespace
