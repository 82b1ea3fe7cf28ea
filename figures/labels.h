// Places the labels of indicated points ("指示点N") in a panel: beside each
// point, inside the panel, and clear of the labels placed before it, of the
// points' marks and, where it can, of the drawn lines.
#pragma once

#include <utility>
#include <vector>

#include "figures/view.h"

namespace figures {

// Size of a label at 12 px, and its distance from its point.
inline constexpr double kLabelWidth = 50;
inline constexpr double kLabelHeight = 13;
inline constexpr double kLabelOffset = 7;
// Half the size of a point's mark.
inline constexpr double kMarkHalf = 6;

struct LabelPlace {
  double x = 0, y = 0;     // where the text starts (or ends), its baseline
  bool end_anchor = false;  // the text ends at x: it stands left of its point
};

// A straight piece of a drawn line or curve, in pixels.
struct PixelSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The box a label covers (pixels).
Box LabelExtent(const LabelPlace& l);

// A place for the label of each point (pixels), in order. Tries above
// right, above left, below right and below left of the point and takes the
// first inside the panel and clear of earlier labels, every point's mark and
// the strokes; failing that, the first that keeps clear of the most of
// these in that order (labels before marks before strokes); with none
// inside the panel, above right.
std::vector<LabelPlace> PlaceLabels(const std::vector<std::pair<double, double>>& points,
                                    const Box& panel,
                                    const std::vector<PixelSegment>& strokes = {});

}  // namespace figures
