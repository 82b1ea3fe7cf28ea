// Label placement for indicated points.
#include "figures/labels.h"

#include <utility>

namespace figures {
namespace {

Box Extent(const LabelPlace& l) {
  const double x1 = l.end_anchor ? l.x - kLabelWidth : l.x;
  // The baseline is near the bottom of the text.
  return {x1, l.y - kLabelHeight + 2, x1 + kLabelWidth, l.y + 2};
}

bool Inside(const Box& b, const Box& panel) {
  return b.x1 >= panel.x1 && b.x2 <= panel.x2 && b.y1 >= panel.y1 && b.y2 <= panel.y2;
}

bool Overlap(const Box& a, const Box& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

}  // namespace

std::vector<LabelPlace> PlaceLabels(const std::vector<std::pair<double, double>>& points,
                                    const Box& panel) {
  std::vector<LabelPlace> placed;
  std::vector<Box> taken;
  for (const auto& [x, y] : points) {
    const double above = y - kLabelOffset, below = y + kLabelOffset + kLabelHeight - 2;
    const LabelPlace candidates[] = {{x + kLabelOffset, above, false},
                                     {x - kLabelOffset, above, true},
                                     {x + kLabelOffset, below, false},
                                     {x - kLabelOffset, below, true}};
    const LabelPlace* chosen = nullptr;
    for (const LabelPlace& c : candidates) {
      const Box b = Extent(c);
      if (!Inside(b, panel)) continue;
      bool clear = true;
      for (const Box& t : taken) clear = clear && !Overlap(b, t);
      if (clear) {
        chosen = &c;
        break;
      }
      if (!chosen) chosen = &c;  // kept unless a clear one follows
    }
    // A clear place wins; else the first inside the panel; else above right.
    const LabelPlace place = chosen ? *chosen : candidates[0];
    placed.push_back(place);
    taken.push_back(Extent(place));
  }
  return placed;
}

}  // namespace figures
