// The belt's geometry beyond single outlines: the same band whatever order
// the curves are picked in, a pulley raised above its neighbours' tangent
// by more than rounding gets its arc and one raised by less does not, and
// a drawing of many holes inside an outline gives the outline alone.
#include "tool/geometry/belt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/splitmix.h"
#include "JwwGaibu/MyFunc.h"

namespace {

int ArcCount(const std::vector<TBeltPiece>& belt) {
  return static_cast<int>(std::count_if(belt.begin(), belt.end(),
                                         [](const TBeltPiece& p) { return p.isArc; }));
}

// The pieces as the writer prints their numbers.
std::string Printed(const TBeltPiece& p) {
  std::u16string text;
  const auto add = [&](double v) { text += FloatStr(v) + u" "; };
  if (p.isArc) {
    for (const double v : {p.arc.curve.cx, p.arc.curve.cy, p.arc.curve.r, p.arc.startDeg,
                           p.arc.endDeg, p.arc.curve.he, p.arc.curve.ka}) {
      add(v);
    }
  } else {
    for (const double v : {p.segment.x1, p.segment.y1, p.segment.x2, p.segment.y2}) add(v);
  }
  return std::string(text.begin(), text.end());
}

// The belt as printed, turned to begin with the given piece's text.
std::vector<std::string> From(const std::vector<TBeltPiece>& belt, const std::string& first) {
  std::vector<std::string> text;
  for (const TBeltPiece& p : belt) text.push_back(Printed(p));
  const auto start = std::find(text.begin(), text.end(), first);
  if (start == text.end()) return {};
  std::rotate(text.begin(), start, text.end());
  return text;
}

TEST(Belt, TheSameBandWhateverTheOrderOfThePicks) {
  SplitMix64 rng(3813);
  for (int i = 0; i < 60; ++i) {
    std::vector<TCurve> curves;
    const int count = 2 + rng.Below(4);
    for (int k = 0; k < count; ++k) {
      const double he = rng.Below(2) == 0 ? 1 : rng.Between(0.2, 1);
      curves.push_back(TCurve{rng.Between(-100, 100), rng.Between(-100, 100),
                              rng.Between(5, 60), he, he == 1 ? 0 : rng.Between(0, 180)});
    }
    const std::vector<TBeltPiece> belt = BeltAround(curves);
    ASSERT_FALSE(belt.empty());
    const std::string first = Printed(belt[0]);
    std::vector<TCurve> reversed(curves.rbegin(), curves.rend());
    std::vector<TCurve> turned = curves;
    std::rotate(turned.begin(), turned.begin() + 1, turned.end());
    for (const std::vector<TCurve>* other : {&reversed, &turned}) {
      EXPECT_EQ(From(BeltAround(*other), first), From(belt, first)) << "selection " << i;
    }
  }
}

// Three pulleys of radius 10 in a row, the middle one raised by `lift`.
std::vector<TCurve> RaisedMiddlePulley(double lift) {
  return {TCurve{0, 0, 10}, TCurve{20, lift, 10}, TCurve{40, 0, 10}};
}

TEST(Belt, APulleyRaisedBeyondRoundingGetsItsArc) {
  const struct {
    double lift;
    int arcs;
  } cases[] = {
      {0, 2},
      {1e-15, 2},   // within the rounding of the pulleys' numbers: in a row
      {-1e-15, 2},
      {1e-9, 3},    // above the others' tangent: the band runs over it
      {-1e-9, 3},   // below: under it on the other side
      {1, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArcCount(BeltAround(RaisedMiddlePulley(c.lift))), c.arcs) << c.lift;
  }
}

TEST(Belt, ManyHolesInsideAnOutlineGiveTheOutlineWhole) {
  SplitMix64 rng(2000);
  std::vector<TCurve> curves;
  for (int i = 0; i < 2000; ++i) {
    curves.push_back(TCurve{rng.Between(100, 900), rng.Between(100, 900), rng.Between(1, 10)});
  }
  curves.insert(curves.begin() + 700, TCurve{500, 500, 600, 0.99, 10});
  const std::vector<TBeltPiece> belt = BeltAround(curves);
  ASSERT_EQ(belt.size(), 1u);
  EXPECT_TRUE(belt[0].isArc);
  EXPECT_TRUE(belt[0].arc.whole);
  EXPECT_EQ(belt[0].arc.curve.r, 600);
}

TEST(Belt, NoBandWithoutTwoUsableCurvesApart) {
  const std::vector<std::vector<TCurve>> cases = {
      {},
      {TCurve{0, 0, 10}},
      {TCurve{0, 0, 10}, TCurve{30, 0, 0}},
      {TCurve{0, 0, 10}, TCurve{30, 0, 10, 1e-11, 0}},
      {TCurve{0, 0, 10}, TCurve{0, 0, 10, -1, 45}, TCurve{0, 0, 10 + 1e-14}},
      {TCurve{0, 0, 10, 0.5, 30}, TCurve{0, 0, 10, -0.5, 390}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(BeltAround(cases[i]).empty()) << "case " << i;
  }
}

}  // namespace
