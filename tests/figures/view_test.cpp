// The view of a figure: fitted to what matters, not to the full reach of
// the tangents, and lines cut to it with their cut ends known.
#include <gtest/gtest.h>

#include <ostream>

#include "figures/view.h"

namespace {

using figures::Box;
using figures::Clipped;
using figures::Shape;

Shape Line(double x1, double y1, double x2, double y2, figures::Role role) {
  Shape s;
  s.role = role;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  return s;
}

Shape Circle(double cx, double cy, double r) {
  Shape s;
  s.kind = Shape::Kind::Arc;
  s.cx = cx, s.cy = cy, s.r = r;
  return s;
}

TEST(FitView, ShowsTheMiddleOfATangentNotItsReach) {
  figures::Scene scene;
  scene.tangent_reach = 717;
  scene.before = {Circle(100, 100, 40)};
  // The tangent at the top of the circle, 717 to either side.
  scene.after = {Circle(100, 100, 40), Line(-617, 140, 817, 140, figures::Role::Drawn)};
  // The tangent is 1434 long, twice tangent_reach, with its middle at (100, 140). A view under 200
  // wide shows that its far ends did not count, while 60 to 140 both ways is the circle's extent.
  const Box view = FitView(scene);
  EXPECT_LT(view.Width(), 200);
  EXPECT_LE(view.x1, 60);
  EXPECT_GE(view.x2, 140);
  EXPECT_LE(view.y1, 60);
  EXPECT_GE(view.y2, 140);
}

TEST(FitView, TakesWholeShortLinesAndIndicatedPoints) {
  figures::Scene scene;
  scene.tangent_reach = 717;
  scene.before = {Line(50, 100, 300, 100, figures::Role::Picked)};
  scene.points = {{2, 150, 20}};
  const Box view = FitView(scene);
  EXPECT_LT(view.x1, 50);
  EXPECT_GT(view.x2, 300);
  EXPECT_LT(view.y1, 20);
  EXPECT_GT(view.y2, 100);
  // Between twice as wide as tall and square.
  EXPECT_LE(view.Width(), 2 * view.Height() + 1e-9);
  EXPECT_GE(view.Width(), view.Height() - 1e-9);
}

// One point spans nothing in either direction, so without padding the view would be empty and
// nothing could be scaled by it.
TEST(FitView, ALonePointStillGetsAnArea) {
  figures::Scene scene;
  scene.points = {{1, 7, 7}};
  const Box view = FitView(scene);
  EXPECT_GT(view.Width(), 0);
  EXPECT_GT(view.Height(), 0);
}

struct ClipCase {
  const char* name;
  double x1, y1, x2, y2;
  bool inside;
  Clipped expected;
};

// GoogleTest finds this by the argument's type and shows the case's name instead of its raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipLine : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipLine, CutsToTheBox) {
  const ClipCase& c = GetParam();
  const Box box{0, 0, 10, 10};
  Clipped out;
  // The figures:: is needed: inside the test body plain ClipLine names the fixture class.
  ASSERT_EQ(figures::ClipLine(c.x1, c.y1, c.x2, c.y2, box, out), c.inside);
  if (!c.inside) return;
  EXPECT_DOUBLE_EQ(out.x1, c.expected.x1);
  EXPECT_DOUBLE_EQ(out.y1, c.expected.y1);
  EXPECT_DOUBLE_EQ(out.x2, c.expected.x2);
  EXPECT_DOUBLE_EQ(out.y2, c.expected.y2);
  EXPECT_EQ(out.cut1, c.expected.cut1);
  EXPECT_EQ(out.cut2, c.expected.cut2);
}

// Diagonal enters a quarter of the way along and leaves at three quarters, giving (0, 0) and (10,
// 10). In MissesTheCorner the line x + y = 20 meets the box only at (10, 10), so a touch in a
// single point must count as outside.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClipLine,
    testing::Values(ClipCase{"Inside", 1, 2, 3, 4, true, {1, 2, 3, 4, false, false}},
                    ClipCase{"AcrossBothSides", -10, 5, 20, 5, true, {0, 5, 10, 5, true, true}},
                    ClipCase{"OutOfOneSide", 5, 5, 5, 30, true, {5, 5, 5, 10, false, true}},
                    ClipCase{"Diagonal", -5, -5, 15, 15, true, {0, 0, 10, 10, true, true}},
                    ClipCase{"ParallelOutside", -5, 11, 15, 11, false, {}},
                    ClipCase{"MissesTheCorner", 8, 12, 12, 8, false, {}}));

}  // namespace
