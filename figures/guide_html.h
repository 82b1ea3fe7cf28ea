// The HTML guide: the text guide turned into one self-contained page (UTF-8,
// inline CSS and SVG, nothing fetched), with the figure of each mode after
// that mode's description. Every line of the text guide is in the page, so
// the two say the same.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace figures {

// The SVG of the figure named name (a mode's "mode-N", or the name a
// figure line gives); false when there is none.
using FigureSource = std::function<bool(std::string_view name, std::string& svg)>;

// The page made from guide (UTF-8, with or without mark, any line ends).
// The text's shapes: a line underlined by "=" is the title, one underlined
// by "-" a section; a block starting "モード N  " describes mode N and is
// followed by its figure "mode-N"; a line "［図 ID］ caption" in any other
// block stands for the figure "mode-ID" (shown there, the line as its
// caption), for the figures a text reader finds in the HTML guide only;
// every other block of lines between empty lines is a paragraph whose line
// breaks are kept. `modes` are the tool's modes,
// which the guide must describe each once, in this order. Returns false,
// with error, when a described mode or a figure line has no figure, or the
// modes described are not `modes`.
bool GuideHtml(std::string_view guide, const std::vector<int>& modes,
               const FigureSource& figure, std::string& html, std::string& error);

}  // namespace figures
