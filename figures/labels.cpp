// Label placement for indicated points.
#include "figures/labels.h"

#include <algorithm>
#include <utility>

namespace figures {
namespace {

// A stroke this close (pixels) to a label's text touches it.
constexpr double kStrokeClearance = 1;

bool Inside(const Box& b, const Box& panel) {
  return b.x1 >= panel.x1 && b.x2 <= panel.x2 && b.y1 >= panel.y1 && b.y2 <= panel.y2;
}

bool Overlap(const Box& a, const Box& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Crosses(const PixelSegment& s, const Box& b) {
  const Box near{b.x1 - kStrokeClearance, b.y1 - kStrokeClearance,
                 b.x2 + kStrokeClearance, b.y2 + kStrokeClearance};
  Clipped unused;
  return ClipLine(s.x1, s.y1, s.x2, s.y2, near, unused);
}

bool OverlapsAny(const Box& b, const std::vector<Box>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const Box& t) { return Overlap(b, t); });
}

// How well a label box fits: 0 outside the panel, 1 inside, 2 also clear of
// the labels placed, 3 also clear of the marks, 4 also clear of the strokes.
int Fit(const Box& b, const Box& panel, const std::vector<Box>& labels,
        const std::vector<Box>& marks, const std::vector<PixelSegment>& strokes) {
  if (!Inside(b, panel)) return 0;
  if (OverlapsAny(b, labels)) return 1;
  if (OverlapsAny(b, marks)) return 2;
  const bool crossed = std::any_of(strokes.begin(), strokes.end(),
                                   [&](const PixelSegment& s) { return Crosses(s, b); });
  return crossed ? 3 : 4;
}

}  // namespace

Box LabelExtent(const LabelPlace& l) {
  const double x1 = l.end_anchor ? l.x - kLabelWidth : l.x;
  // The baseline is near the bottom of the text.
  return {x1, l.y - kLabelHeight + 2, x1 + kLabelWidth, l.y + 2};
}

std::vector<LabelPlace> PlaceLabels(const std::vector<std::pair<double, double>>& points,
                                    const Box& panel,
                                    const std::vector<PixelSegment>& strokes) {
  std::vector<Box> marks, labels;
  for (const auto& [x, y] : points) {
    marks.push_back({x - kMarkHalf, y - kMarkHalf, x + kMarkHalf, y + kMarkHalf});
  }
  std::vector<LabelPlace> placed;
  for (const auto& [x, y] : points) {
    const double above = y - kLabelOffset, below = y + kLabelOffset + kLabelHeight - 2;
    const LabelPlace candidates[] = {{x + kLabelOffset, above, false},
                                     {x - kLabelOffset, above, true},
                                     {x + kLabelOffset, below, false},
                                     {x - kLabelOffset, below, true}};
    // The best fit wins, the earlier candidate among equals; with none inside
    // the panel, above right.
    LabelPlace place = candidates[0];
    int best = 0;
    for (const LabelPlace& c : candidates) {
      const int fit = Fit(LabelExtent(c), panel, labels, marks, strokes);
      if (fit > best) {
        best = fit;
        place = c;
      }
    }
    placed.push_back(place);
    labels.push_back(LabelExtent(place));
  }
  return placed;
}

}  // namespace figures
