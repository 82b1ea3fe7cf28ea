// Text guide to HTML page.
#include "figures/guide_html.h"

#include <vector>

#include "figures/svg_text.h"
#include "platform/Encoding.h"

namespace figures {
namespace {

// white-space:pre-wrap keeps the line breaks that Joined puts between lines and the runs of spaces
// within them; without it the browser would collapse both.
constexpr std::string_view kStyle = R"(body{margin:0;background:#fff;color:#212529;
font-family:"Yu Gothic UI",Meiryo,IPAGothic,"Noto Sans CJK JP",sans-serif;line-height:1.7}
main{max-width:760px;margin:0 auto;padding:16px 20px 48px}
h1{font-size:1.6em;border-bottom:3px solid #212529;padding-bottom:.2em}
h2{font-size:1.25em;border-bottom:1px solid #ced4da;margin-top:2em}
h3{font-size:1.05em;margin:1.6em 0 .2em;color:#1864ab}
p{white-space:pre-wrap;margin:.6em 0}
figure{margin:.8em 0 1.4em}
figure svg{max-width:100%;height:auto;display:block;border:1px solid #dee2e6}
)";

// The lines are views into text, which must outlive them. A CR before the LF is dropped, and a
// newline at the very end adds no empty line: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with(platform::kUtf8Mark)) text.remove_prefix(platform::kUtf8Mark.size());
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Needs three or more of c and nothing else: "===" passes, "==" and "==-" do not.
bool Underline(std::string_view line, char c) {
  return line.size() >= 3 && line.find_first_not_of(c) == std::string_view::npos;
}

// N when line starts "モード N  " (a mode's description), else 0.
int ModeOf(std::string_view line) {
  constexpr std::string_view kMode = "モード ";
  // Keeps the number within int. A fifth digit then fails the test for two spaces, so such a line
  // is no mode heading at all.
  constexpr size_t kMostDigits = 4;
  if (line.substr(0, kMode.size()) != kMode) return 0;
  line.remove_prefix(kMode.size());
  int mode = 0;
  size_t digits = 0;
  while (digits < line.size() && digits < kMostDigits && line[digits] >= '0' &&
         line[digits] <= '9') {
    mode = 10 * mode + (line[digits++] - '0');
  }
  // The two spaces tell a heading from a sentence that merely begins with a mode's name. A mode
  // numbered 0 cannot be told from "no mode", so it is never recognised.
  if (digits == 0 || line.substr(digits, 2) != "  ") return 0;
  return mode;
}

// Escapes each line by itself and joins with newlines; from lets a caller leave out a heading. No
// lines from there on give an empty string.
std::string Joined(const std::vector<std::string_view>& lines, size_t from) {
  std::string out;
  for (size_t i = from; i < lines.size(); ++i) {
    if (i > from) out += '\n';
    out += XmlEscape(lines[i]);
  }
  return out;
}

// The figure ID of a line "［図 ID］ caption", empty for any other line.
std::string_view FigureLineId(std::string_view line) {
  constexpr std::string_view kOpen = "［図 ", kClose = "］";
  // Spaces before the bracket are allowed: "  ［図 3b］ text" gives "3b". An unclosed bracket or an
  // empty ID leaves the line an ordinary one.
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || line.substr(start, kOpen.size()) != kOpen) return {};
  line.remove_prefix(start + kOpen.size());
  const size_t end = line.find(kClose);
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end);
}

// svg is markup already and goes in as it is, while the caption is plain text and is escaped. An
// empty caption writes no figcaption.
std::string FigureHtml(std::string_view id, const std::string& svg,
                       std::string_view caption = {}) {
  std::string html = "<figure id=\"figure-" + std::string(id) + "\">\n" + svg;
  if (!caption.empty()) html += "<figcaption>" + XmlEscape(caption) + "</figcaption>\n";
  return html + "</figure>\n";
}

// A block of paragraph lines in which figure lines stand for their
// figures, each followed by its line as the caption.
bool ParagraphsAndFigures(const std::vector<std::string_view>& block,
                          const FigureSource& figure, std::string& body,
                          std::string& error) {
  std::vector<std::string_view> lines;
  // Does nothing when no lines are waiting, so neighbouring figure lines leave no empty paragraph
  // between them.
  const auto flush = [&] {
    if (!lines.empty()) body += "<p>" + Joined(lines, 0) + "</p>\n";
    lines.clear();
  };
  for (const std::string_view line : block) {
    const std::string_view id = FigureLineId(line);
    if (id.empty()) {
      lines.push_back(line);
      continue;
    }
    // The text gathered so far must be written before the figure to keep the guide's order: lines
    // A, figure, B become a paragraph, a figure and a second paragraph.
    flush();
    std::string svg;
    if (!figure("mode-" + std::string(id), svg)) {
      error = "no figure " + std::string(id);
      return false;
    }
    body += FigureHtml(id, svg, line);
  }
  flush();
  return true;
}

std::string Listed(const std::vector<int>& modes) {
  std::string out;
  for (const int m : modes) out += (out.empty() ? "" : " ") + std::to_string(m);
  return out.empty() ? "none" : out;
}


}  // namespace

bool GuideHtml(std::string_view guide, const std::vector<int>& modes,
               const FigureSource& figure, std::string& html, std::string& error) {
  // Blocks are separated by runs of blank lines, and a line of spaces counts as blank. A new block
  // is opened only after a filled one, so just the last can be empty, as after blank lines at the
  // end.
  std::vector<std::vector<std::string_view>> blocks(1);
  for (std::string_view line : Lines(guide)) {
    if (line.find_first_not_of(' ') == std::string_view::npos) {
      if (!blocks.back().empty()) blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  std::string title, body;
  std::vector<int> described;
  for (const auto& block : blocks) {
    if (block.empty()) continue;
    // The order of the tests matters: an underlined two-line block is a heading even if its first
    // line would also pass ModeOf, and then it is not counted as a described mode.
    if (block.size() == 2 && Underline(block[1], '=')) {
      title = XmlEscape(block[0]);
      body += "<h1>" + title + "</h1>\n";
    } else if (block.size() == 2 && Underline(block[1], '-')) {
      body += "<h2>" + XmlEscape(block[0]) + "</h2>\n";
    } else if (const int mode = ModeOf(block[0])) {
      described.push_back(mode);
      std::string svg;
      // A figure that cannot be had ends the conversion; html is assigned only at the very end, so
      // it stays untouched on every failure.
      if (!figure("mode-" + std::to_string(mode), svg)) {
        error = "no figure of mode " + std::to_string(mode);
        return false;
      }
      body += "<h3 id=\"mode-" + std::to_string(mode) + "\">" + XmlEscape(block[0]) + "</h3>\n";
      body += "<p>" + Joined(block, 1) + "</p>\n" + FigureHtml(std::to_string(mode), svg);
    } else if (!ParagraphsAndFigures(block, figure, body, error)) {
      return false;
    }
  }
  // Compares order and repeats too: for modes 1 2 3, a guide that describes 1 3 2 or 1 2 2 3 is
  // refused.
  if (described != modes) {
    error = "the guide describes modes " + Listed(described) + ", the tool has " +
            Listed(modes);
    return false;
  }
  // title was escaped when its block was read, so it must not be escaped again; it is empty when
  // the guide has no "=" heading.
  html = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         title + "</title>\n<style>\n" + std::string(kStyle) + "</style>\n</head>\n<body>\n<main>\n" +
         body + "</main>\n</body>\n</html>\n";
  return true;
}

}  // namespace figures
