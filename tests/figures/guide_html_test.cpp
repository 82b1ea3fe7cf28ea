// The HTML guide says what the text guide says: every line of the text is
// in the page, each mode of the mode table has its description with its
// figure after it, and the page needs nothing from outside.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/guide_html.h"
#include "figures/svg_text.h"
#include "tool/form/Unit1.h"

namespace {

// The modes of the mode table.
std::vector<int> ToolModes() {
  std::vector<int> modes;
  for (const TModeEntry& m : TForm1::ModeList()) modes.push_back(m.number);
  return modes;
}

std::string GuideText() {
  std::ifstream in(M517_SOURCE_DIR "/doc/m517-guide-ja.txt", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool AnyFigure(std::string_view name, std::string& svg) {
  svg = "<svg>figure " + std::string(name.substr(name.find('-') + 1)) + "</svg>\n";
  return true;
}

TEST(GuideHtml, HoldsEveryLineOfTheTextGuide) {
  const std::string text = GuideText();
  ASSERT_FALSE(text.empty());
  std::string html, error;
  ASSERT_TRUE(figures::GuideHtml(text, ToolModes(), AnyFigure, html, error)) << error;
  std::istringstream lines(text.substr(3));  // after the mark
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" =-") == std::string::npos) continue;  // underlines
    EXPECT_NE(html.find(figures::XmlEscape(line)), std::string::npos) << line;
  }
}

TEST(GuideHtml, PutsEachFigureAfterItsMode) {
  std::string html, error;
  ASSERT_TRUE(figures::GuideHtml(GuideText(), ToolModes(), AnyFigure, html, error)) << error;
  size_t previous = 0;
  for (const int mode : ToolModes()) {
    const size_t heading = html.find("<h3 id=\"mode-" + std::to_string(mode) + "\">");
    const size_t figure = html.find("<svg>figure " + std::to_string(mode) + "</svg>");
    ASSERT_NE(heading, std::string::npos) << mode;
    ASSERT_NE(figure, std::string::npos) << mode;
    EXPECT_NE(html.find("<figure id=\"figure-" + std::to_string(mode) + "\">"), std::string::npos);
    EXPECT_LT(previous, heading);
    EXPECT_LT(heading, figure);
    previous = figure;
  }
}

// The text guide gives the range of the mode numbers where it tells how
// the tool is started.
// The mode numbers as the guide gives them: each run of consecutive
// numbers as "first〜last", the runs joined by "、" (1〜10、13).
std::string ModeRanges(const std::vector<int>& modes) {
  std::string text;
  for (std::size_t i = 0; i < modes.size();) {
    std::size_t last = i;
    while (last + 1 < modes.size() && modes[last + 1] == modes[last] + 1) ++last;
    if (!text.empty()) text += "、";
    text += std::to_string(modes[i]);
    if (last > i) text += "〜" + std::to_string(modes[last]);
    i = last + 1;
  }
  return text;
}

TEST(GuideHtml, TextGivesTheRangeOfTheModes) {
  const std::string range = "（" + ModeRanges(ToolModes()) + "）";
  EXPECT_NE(GuideText().find("「モード番号」" + range), std::string::npos) << range;
}

TEST(GuideHtml, IsSelfContained) {
  std::string html, error;
  ASSERT_TRUE(figures::GuideHtml(GuideText(), ToolModes(), AnyFigure, html, error)) << error;
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  for (const char* outside : {"src=", "href=", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(GuideHtml, FailsWithoutAFigureOfADescribedMode) {
  const std::string text = "T\n=\n\nモード 3  点からの接線\n  説明\n";
  std::string html, error;
  EXPECT_FALSE(figures::GuideHtml(text, {3}, [](std::string_view, std::string&) { return false; }, html,
                                  error));
  EXPECT_EQ(error, "no figure of mode 3");
}

// A figure line stands for its figure where it is, with the line as the
// caption; the lines around it stay paragraphs; a missing figure fails.
TEST(GuideHtml, FigureLinesShowTheirFigures) {
  const std::string text =
      "T\n=\n\nモード 6  a\n  x\n\n先の説明\n  ［図 6b］ モード 6: 外の 2 点\n後の説明\n";
  std::string html, error;
  ASSERT_TRUE(figures::GuideHtml(text, {6}, AnyFigure, html, error)) << error;
  const size_t before = html.find("<p>先の説明</p>");
  const size_t figure = html.find("<figure id=\"figure-6b\">\n<svg>figure 6b</svg>\n"
                                  "<figcaption>  ［図 6b］ モード 6: 外の 2 点</figcaption>");
  const size_t after = html.find("<p>後の説明</p>");
  ASSERT_NE(before, std::string::npos);
  ASSERT_NE(figure, std::string::npos);
  ASSERT_NE(after, std::string::npos);
  EXPECT_LT(before, figure);
  EXPECT_LT(figure, after);

  const auto only_modes = [](std::string_view name, std::string& svg) {
    return name.size() == 6 && AnyFigure(name, svg);
  };
  EXPECT_FALSE(figures::GuideHtml(text, {6}, only_modes, html, error));
  EXPECT_EQ(error, "no figure 6b");
}

// A mode the tool has and the guide leaves out, one it describes twice or
// out of order, or one the tool does not have: the guide is wrong.
TEST(GuideHtml, FailsUnlessItDescribesEveryModeOnceInOrder) {
  const std::string two = "T\n=\n\nモード 9  a\n  x\n\nモード 10  b\n  y\n";
  const struct {
    std::string text;
    std::vector<int> modes;
    const char* error;
  } cases[] = {
      {two, {9, 10, 11}, "the guide describes modes 9 10, the tool has 9 10 11"},
      {two, {9}, "the guide describes modes 9 10, the tool has 9"},
      {two, {10, 9}, "the guide describes modes 9 10, the tool has 10 9"},
      {two + "\nモード 9  a\n", {9, 10}, "the guide describes modes 9 10 9, the tool has 9 10"},
      {"T\n=\n", {1}, "the guide describes modes none, the tool has 1"},
  };
  for (const auto& c : cases) {
    std::string html, error;
    EXPECT_FALSE(figures::GuideHtml(c.text, c.modes, AnyFigure, html, error));
    EXPECT_EQ(error, c.error);
  }
  std::string html, error;
  EXPECT_TRUE(figures::GuideHtml(two, {9, 10}, AnyFigure, html, error)) << error;
  EXPECT_NE(html.find("<h3 id=\"mode-10\">モード 10  b</h3>"), std::string::npos);
}

TEST(GuideHtml, HeadingsAndParagraphs) {
  const std::string text =
      "\xEF\xBB\xBFGuide <1>\r\n=====\r\n\r\n1. Files\r\n-----\r\n\r\n  a.exe  the program\r\n"
      "  b.txt  this\r\n\r\nモード 6〜8 の注意:\r\n  text\r\n";
  std::string html, error;
  ASSERT_TRUE(figures::GuideHtml(text, {}, AnyFigure, html, error)) << error;
  EXPECT_NE(html.find("<title>Guide &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>Guide &lt;1&gt;</h1>"), std::string::npos);
  EXPECT_NE(html.find("<h2>1. Files</h2>"), std::string::npos);
  EXPECT_NE(html.find("<p>  a.exe  the program\n  b.txt  this</p>"), std::string::npos);
  // A note on several modes is no mode's description.
  EXPECT_NE(html.find("<p>モード 6〜8 の注意:\n  text</p>"), std::string::npos);
  EXPECT_EQ(html.find("<svg>"), std::string::npos);
}

}  // namespace
