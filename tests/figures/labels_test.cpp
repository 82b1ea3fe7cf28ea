// Labels of indicated points: inside the panel and clear of each other,
// also where points crowd or sit at the panel's edge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "figures/labels.h"

namespace {

using figures::Box;

Box Extent(const figures::LabelPlace& l) {
  const double x1 = l.end_anchor ? l.x - figures::kLabelWidth : l.x;
  return {x1, l.y - figures::kLabelHeight + 2, x1 + figures::kLabelWidth, l.y + 2};
}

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
      const Box a = Extent(labels[i]);
      EXPECT_TRUE(a.x1 >= 0 && a.x2 <= 330 && a.y1 >= 0 && a.y2 <= 165) << points[i].first;
      for (size_t k = 0; k < i; ++k) {
        const Box b = Extent(labels[k]);
        EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
            << "labels " << k << " and " << i << " at " << points[i].first;
      }
    }
  }
}

}  // namespace
