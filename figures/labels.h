// Places the labels of indicated points ("指示点N") in a panel: beside each
// point, inside the panel, and clear of the labels placed before it.
#pragma once

#include <vector>

#include "figures/view.h"

namespace figures {

// Size of a label at 12 px, and its distance from its point.
inline constexpr double kLabelWidth = 50;
inline constexpr double kLabelHeight = 13;
inline constexpr double kLabelOffset = 7;

struct LabelPlace {
  double x = 0, y = 0;     // where the text starts (or ends), its baseline
  bool end_anchor = false;  // the text ends at x: it stands left of its point
};

// A place for the label of each point (pixels), in order. Tries above right,
// above left, below right and below left of the point; where none is inside
// panel and clear of earlier labels, the first inside the panel, else above
// right.
std::vector<LabelPlace> PlaceLabels(const std::vector<std::pair<double, double>>& points,
                                    const Box& panel);

}  // namespace figures
