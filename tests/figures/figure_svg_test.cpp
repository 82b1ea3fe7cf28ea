// The SVG of a run: everything drawn stays inside the image, lines going on
// beyond the view end in arrowheads, the indicated points are labelled and
// the colour of drawn lines appears exactly when the run draws something.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "figures/figure_svg.h"
#include "figures/run_files.h"

namespace {

const char kTwoCircles[] = "hzs 420 297\r\nhp2 300 40\r\nci 100 100 40\r\nci 220 130 25\r\n";
// An outer tangent of those circles as the tool writes it: 717 either side.
const char kTangent[] = "hd\r\n-608.3 160.9 826.3 -43.3\r\n";

double Attribute(const std::string& tag, const char* name) {
  std::smatch m;
  const std::regex re(std::string(" ") + name + "=\"([-0-9.]+)\"");
  return std::regex_search(tag, m, re) ? std::stod(m[1]) : -1;
}

TEST(FigureSvg, KeepsEveryLineInsideTheImageAndMarksWhereItGoesOn) {
  const std::string svg =
      figures::FigureSvg(figures::SceneOfRun(kTwoCircles, kTangent), "モード 4");
  const double width = Attribute(svg, "width"), height = Attribute(svg, "height");
  ASSERT_GT(width, 0);
  const std::regex line("<line [^>]*>");
  int lines = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
       ++it) {
    const std::string tag = it->str();
    for (const char* x : {"x1", "x2"}) EXPECT_TRUE(Attribute(tag, x) >= 0 && Attribute(tag, x) <= width) << tag;
    for (const char* y : {"y1", "y2"}) EXPECT_TRUE(Attribute(tag, y) >= 0 && Attribute(tag, y) <= height) << tag;
    ++lines;
  }
  EXPECT_GT(lines, 0);
  // Both ends of the tangent are cut: two arrowheads in the drawn colour,
  // and one more in the legend.
  const std::string arrow = "<polygon points=\"[^\"]*\" fill=\"" + std::string(figures::kDrawnColour);
  const std::regex arrows(arrow);
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), arrows), std::sregex_iterator()), 3);
}

TEST(FigureSvg, LabelsIndicatedPointsInBothPanels) {
  const std::string svg = figures::FigureSvg(figures::SceneOfRun(kTwoCircles, kTangent), "x");
  size_t labels = 0;
  for (size_t at = svg.find(">指示点2<"); at != std::string::npos; at = svg.find(">指示点2<", at + 1)) ++labels;
  EXPECT_EQ(labels, 2u);
}

TEST(FigureSvg, DrawnColourOnlyWhenTheRunDraws) {
  const std::string stroke = "stroke=\"" + std::string(figures::kDrawnColour) + "\"";
  const std::string drawn = figures::FigureSvg(figures::SceneOfRun(kTwoCircles, kTangent), "x");
  const std::string rejected = figures::FigureSvg(figures::SceneOfRun(kTwoCircles, kTwoCircles), "x");
  // The legend's sample line is the one stroke of that colour a run without
  // output has.
  auto count = [&](const std::string& svg) {
    size_t n = 0;
    for (size_t at = svg.find(stroke); at != std::string::npos; at = svg.find(stroke, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(rejected), 1u);
  EXPECT_EQ(count(drawn), 2u);
}

TEST(FigureSvg, EscapesTheCaption) {
  const std::string svg = figures::FigureSvg(figures::SceneOfRun(kTwoCircles, kTangent), "a<b&");
  EXPECT_NE(svg.find("<title>a&lt;b&amp;</title>"), std::string::npos);
  EXPECT_EQ(svg.find("a<b&"), std::string::npos);
}

}  // namespace
