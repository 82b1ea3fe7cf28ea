// Labels of indicated points: inside the panel and clear of each other,
// also where points crowd or sit at the panel's edge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "figures/labels.h"

namespace {

using figures::Box;

using figures::LabelExtent;

TEST(PlaceLabels, InsideThePanelAndClearOfEachOther) {
  const Box panel{0, 0, 330, 165};
  const std::vector<std::vector<std::pair<double, double>>> cases = {
      {{100, 80}},
      {{325, 80}},                          // at the right edge
      {{100, 3}, {100, 160}},               // at the top and the bottom
      {{150, 85}, {206, 70}, {300, 75}},    // along a line, the last near the edge
      {{100, 80}, {104, 80}, {100, 84}, {104, 84}},  // four in a heap
  };
  for (const auto& points : cases) {
    const auto labels = figures::PlaceLabels(points, panel);
    ASSERT_EQ(labels.size(), points.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      const Box a = LabelExtent(labels[i]);
      EXPECT_TRUE(a.x1 >= 0 && a.x2 <= 330 && a.y1 >= 0 && a.y2 <= 165) << points[i].first;
      for (size_t k = 0; k < i; ++k) {
        const Box b = LabelExtent(labels[k]);
        EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
            << "labels " << k << " and " << i << " at " << points[i].first;
      }
    }
  }
}

// Which of the four places a label took: 0 above right, 1 above left,
// 2 below right, 3 below left.
int Corner(const figures::LabelPlace& l, std::pair<double, double> point) {
  return (l.y > point.second ? 2 : 0) + (l.end_anchor ? 1 : 0);
}

// A point on a line (the mode 6 to 8 figures): the label leaves the line and
// the other points' marks where a place clear of both is inside the panel,
// and takes the first place clear of labels where none is.
TEST(PlaceLabels, KeepClearOfLinesAndMarksWhereTheyCan) {
  const Box panel{0, 0, 330, 165};
  using Points = std::vector<std::pair<double, double>>;
  using Strokes = std::vector<figures::PixelSegment>;
  struct Case {
    const char* what;
    Points points;
    Strokes strokes;
    std::vector<int> corners;
  } const cases[] = {
      {"nothing near: above right", {{100, 80}}, {}, {0}},
      {"a line just above: below right", {{100, 90}}, {{0, 85, 330, 85}}, {2}},
      {"a line through the point: above right", {{100, 80}}, {{0, 80, 330, 80}}, {0}},
      {"a line rising to the right: above left", {{100, 80}}, {{100, 80, 200, 30}}, {1}},
      {"lines above and below: above right", {{100, 90}},
       {{0, 80, 330, 80}, {0, 100, 330, 100}}, {0}},
      {"another point's mark above right", {{100, 80}, {130, 72}}, {}, {1, 0}},
      {"at the right edge on a line: below left", {{320, 90}}, {{0, 85, 330, 85}}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto labels = figures::PlaceLabels(c.points, panel, c.strokes);
    ASSERT_EQ(labels.size(), c.corners.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(Corner(labels[i], c.points[i]), c.corners[i]) << "point " << i;
    }
  }
}

}  // namespace
