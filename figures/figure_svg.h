// A run drawn as one SVG image: a caption, the drawing before the run and
// after it side by side at the same scale (y up, equal units on both axes),
// the indicated points labelled 指示点1, 指示点2, ..., a scale bar in drawing
// units and a legend. Removed entities are faint and dashed, drawn ones in
// kDrawnColour; a line going on beyond the view ends in an arrowhead.
#pragma once

#include <string>
#include <string_view>

#include "figures/scene.h"

namespace figures {

// The colour of what a run draws (the figure checks look for it).
inline constexpr std::string_view kDrawnColour = "#e03131";

// The SVG text (UTF-8, no XML declaration, so that it can also stand inside
// an HTML page). caption is UTF-8.
std::string FigureSvg(const Scene& scene, std::string_view caption);

}  // namespace figures
