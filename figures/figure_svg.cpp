// Layout and drawing of a figure: two panels, caption above, legend below.
#include "figures/figure_svg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/arc_points.h"
#include "figures/labels.h"
#include "figures/svg_text.h"
#include "figures/view.h"

namespace figures {
namespace {

// Layout in pixels.
constexpr double kPanelWidth = 330;
// Both edges, both panels and the gap make up the image width: 2 * 10 + 2 * 330 + 20 = 700 pixels.
constexpr double kSide = 10;         // left and right edge
constexpr double kGap = 20;          // between the panels
constexpr double kCaptionHeight = 28;
constexpr double kTitleHeight = 20;  // "実行前" / "実行後"
constexpr double kLegendHeight = 34;
constexpr double kArrow = 8;         // arrowhead length

constexpr std::string_view kInk = "#212529";
constexpr std::string_view kRemovedInk = "#868e96";
constexpr std::string_view kPointInk = "#1971c2";

// Drawing coordinates to the pixels of one panel.
class Panel {
 public:
  // The scale comes from the width alone, so the view must have a width above zero. Both axes use
  // it, which keeps circles round; the caller has to give the frame the matching height,
  // view.Height() * scale.
  Panel(const Box& view, double left, double top)
      : view_(view), left_(left), top_(top), scale_(kPanelWidth / view.Width()) {}
  double X(double x) const { return left_ + (x - view_.x1) * scale_; }
  // SVG's y grows downwards and the drawing's grows upwards, so y is measured from the view's
  // upper edge y2. At 2 pixels per unit with y2 = 100, a point at y = 90 lands 20 pixels below
  // top.
  double Y(double y) const { return top_ + (view_.y2 - y) * scale_; }
  double scale() const { return scale_; }
  const Box& view() const { return view_; }

 private:
  Box view_;
  double left_, top_, scale_;
};

// The attributes start with a space, so that callers can append them straight after a closing
// quote. Any role other than Removed and Drawn gets the plain ink line.
std::string Stroke(Role role) {
  switch (role) {
    case Role::Removed:
      return std::string(" stroke=\"") + std::string(kRemovedInk) +
             "\" stroke-width=\"1.2\" stroke-dasharray=\"5 4\" opacity=\"0.6\"";
    case Role::Drawn:
      return std::string(" stroke=\"") + std::string(kDrawnColour) + "\" stroke-width=\"2\"";
    default:
      return std::string(" stroke=\"") + std::string(kInk) + "\" stroke-width=\"1.6\"";
  }
}

// The tip is at (x, y) and points along (dx, dy), in pixels; only the direction of that vector
// counts, not its length. For the tip (14, 16) and direction (1, 0), the base is at x = 6 with its
// corners at y = 19.6 and 12.4.
std::string Arrowhead(double x, double y, double dx, double dy, std::string_view colour) {
  const double len = std::hypot(dx, dy);
  // Without a direction there is nothing to point at, and the divisions below would be by zero.
  if (len == 0) return {};
  const double ux = dx / len, uy = dy / len;
  const double bx = x - ux * kArrow, by = y - uy * kArrow;
  const double w = kArrow * 0.45;
  return "<polygon points=\"" + Num(x) + "," + Num(y) + " " + Num(bx - uy * w) + "," +
         Num(by + ux * w) + " " + Num(bx + uy * w) + "," + Num(by - ux * w) + "\" fill=\"" +
         std::string(colour) + "\"/>\n";
}

// A line, cut to the view; a cut end gets an arrowhead: the line goes on.
std::string LineSvg(const Shape& s, const Panel& p) {
  // Cut a little inside the frame, so that the arrowheads stay in the panel.
  const double inset = 3 / p.scale();
  // The inset is 3 pixels expressed in drawing units, as ClipLine works in those: at 2 pixels per
  // unit each side moves in by 1.5 units. A copy is shrunk because the panel's own view still sets
  // the pixel mapping.
  Box inner = p.view();
  inner.x1 += inset, inner.y1 += inset, inner.x2 -= inset, inner.y2 -= inset;
  Clipped c;
  // A line with no part in the inner box adds nothing to the image.
  if (!ClipLine(s.x1, s.y1, s.x2, s.y2, inner, c)) return {};
  const double x1 = p.X(c.x1), y1 = p.Y(c.y1), x2 = p.X(c.x2), y2 = p.Y(c.y2);
  std::string out = "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) +
                    "\" y2=\"" + Num(y2) + "\"" + Stroke(s.role) + "/>\n";
  const std::string_view colour = s.role == Role::Drawn ? kDrawnColour : kInk;
  // Each direction runs from the other end towards the cut one, so the head points out of the
  // panel. It is taken from pixel coordinates, where y is already flipped; drawing coordinates
  // would tilt the head the wrong way.
  if (c.cut1) out += Arrowhead(x1, y1, x1 - x2, y1 - y2, colour);
  if (c.cut2) out += Arrowhead(x2, y2, x2 - x1, y2 - y1, colour);
  return out;
}

// An arc is drawn whole, without the cutting that lines get. ArcPoints works in drawing units, and
// each point goes through the panel's mapping, so the flip of y needs no change to the angles. A
// full turn gives 120 steps of 3 degrees, hence 121 points.
std::string ArcSvg(const Shape& s, const Panel& p) {
  std::string points;
  for (const auto& [x, y] : ArcPoints(s)) {
    if (!points.empty()) points += ' ';
    points += Num(p.X(x)) + "," + Num(p.Y(y));
  }
  return "<polyline points=\"" + points + "\" fill=\"none\"" + Stroke(s.role) + "/>\n";
}

std::string ShapeSvg(const Shape& s, const Panel& p) {
  switch (s.kind) {
    case Shape::Kind::Line: return LineSvg(s, p);
    case Shape::Kind::Arc: return ArcSvg(s, p);
    case Shape::Kind::Point: {
      const std::string_view colour = s.role == Role::Drawn ? kDrawnColour : kInk;
      // The radius is in pixels and does not follow the scale, so a point stays visible however
      // large the view is.
      return "<circle cx=\"" + Num(p.X(s.x1)) + "\" cy=\"" + Num(p.Y(s.y1)) +
             "\" r=\"2.5\" fill=\"" + std::string(colour) + "\"/>\n";
    }
  }
  return {};
}

// Takes pixels, not drawing coordinates, so that the legend can use the same mark as the panels.
// The arms of the cross reach 6 pixels from the centre, 2 beyond the circle.
std::string PointMark(double x, double y) {
  const std::string ink(kPointInk);
  return "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"4\" fill=\"none\" stroke=\"" +
         ink + "\" stroke-width=\"1.2\"/>\n<path d=\"M" + Num(x - 6) + " " + Num(y) + "H" +
         Num(x + 6) + "M" + Num(x) + " " + Num(y - 6) + "V" + Num(y + 6) + "\" stroke=\"" + ink +
         "\" stroke-width=\"1\"/>\n";
}

// The lines and curves of the panel as pixel segments, for the labels to
// keep clear of.
std::vector<PixelSegment> Strokes(const std::vector<Shape>& shapes, const Panel& p) {
  std::vector<PixelSegment> out;
  for (const Shape& s : shapes) {
    if (s.kind == Shape::Kind::Line) {
      Clipped c;
      // Cuts to the full view, not to the slightly smaller box of LineSvg; the labels only need to
      // know roughly where the ink is. Points add no segment.
      if (ClipLine(s.x1, s.y1, s.x2, s.y2, p.view(), c)) {
        out.push_back({p.X(c.x1), p.Y(c.y1), p.X(c.x2), p.Y(c.y2)});
      }
    } else if (s.kind == Shape::Kind::Arc) {
      const auto points = ArcPoints(s);
      // Starts at 1 because each segment joins a point to the one before it: n points give n - 1
      // segments.
      for (size_t i = 1; i < points.size(); ++i) {
        out.push_back({p.X(points[i - 1].first), p.Y(points[i - 1].second),
                       p.X(points[i].first), p.Y(points[i].second)});
      }
    }
  }
  return out;
}

std::string IndicatedPointsSvg(const std::vector<IndicatedPoint>& points,
                               const std::vector<Shape>& shapes, const Panel& p) {
  // at, labels and points are parallel: index i means the same point in all three, so their order
  // must not change in between.
  std::vector<std::pair<double, double>> at;
  for (const IndicatedPoint& ip : points) at.emplace_back(p.X(ip.x), p.Y(ip.y));
  // The panel's frame in pixels. The view's y2 comes before its y1 because the upper edge has the
  // smaller pixel y, which keeps the box's first corner the lesser one on both axes.
  const Box panel{p.X(p.view().x1), p.Y(p.view().y2), p.X(p.view().x2), p.Y(p.view().y1)};
  // The strokes are those of this panel's shapes, so the same point may have its label in
  // different places before and after the run.
  const std::vector<LabelPlace> labels = PlaceLabels(at, panel, Strokes(shapes, p));
  std::string out;
  for (size_t i = 0; i < points.size(); ++i) {
    // With end_anchor the text ends at the label's x instead of starting there. The label shows
    // the point's own number, not its index in the list.
    out += PointMark(at[i].first, at[i].second) + "<text x=\"" + Num(labels[i].x) + "\" y=\"" +
           Num(labels[i].y) + "\"" + (labels[i].end_anchor ? " text-anchor=\"end\"" : "") +
           " font-size=\"12\" fill=\"" + std::string(kPointInk) + "\">指示点" +
           std::to_string(points[i].number) + "</text>\n";
  }
  return out;
}

// One panel in a group of class name ("before", "after"), which the
// rendering check of the guide finds.
std::string PanelSvg(const std::vector<Shape>& shapes, const Scene& scene, const Panel& p,
                     double height, std::string_view title, std::string_view name) {
  // title and name go into the markup unescaped, so they must hold no markup characters. The
  // title's baseline is 6 pixels above the frame.
  std::string out = "<g class=\"" + std::string(name) + "\">\n<text x=\"" + Num(p.X(p.view().x1)) + "\" y=\"" +
                    Num(p.Y(p.view().y2) - 6) + "\" font-size=\"12\" fill=\"" +
                    std::string(kInk) + "\">" + std::string(title) + "</text>\n";
  // SVG paints in document order: the filled frame must come before the shapes or it would hide
  // them, and the indicated points come last to stay on top.
  out += "<rect x=\"" + Num(p.X(p.view().x1)) + "\" y=\"" + Num(p.Y(p.view().y2)) +
         "\" width=\"" + Num(kPanelWidth) + "\" height=\"" + Num(height) +
         "\" fill=\"#fff\" stroke=\"#ced4da\"/>\n";
  // Removed shapes first, so that what stays is drawn over them.
  for (const Shape& s : shapes) {
    if (s.role == Role::Removed) out += ShapeSvg(s, p);
  }
  for (const Shape& s : shapes) {
    if (s.role != Role::Removed) out += ShapeSvg(s, p);
  }
  out += IndicatedPointsSvg(scene.points, shapes, p);
  return out + "</g>\n";
}

// 1, 2 or 5 times a power of ten, at most a quarter of the view's width.
double ScaleBarLength(double width) {
  // The width must be above zero for the logarithm. For a width of 1000, most is 250 and unit 100:
  // 500 is too long, 200 fits and is returned. For 60, most is 15 and the result is 10.
  const double most = width / 4;
  double unit = std::pow(10.0, std::floor(std::log10(most)));
  // Largest factor first, so that the first one to fit gives the longest bar.
  for (double m : {5.0, 2.0, 1.0}) {
    if (unit * m <= most) return unit * m;
  }
  // Factor 1 normally fits, since unit is most rounded down to a power of ten; this covers a
  // rounding error in log10 or pow that leaves unit just above most.
  return unit;
}

std::string LegendSvg(double top, double scale, double view_width) {
  const std::string ink(kInk);
  std::string out;
  const double y = top + 20;
  auto sample = [&](double x, const std::string& stroke, std::string_view label) {
    out += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(y - 4) + "\" x2=\"" + Num(x + 22) +
           "\" y2=\"" + Num(y - 4) + "\"" + stroke + "/>\n<text x=\"" + Num(x + 27) +
           "\" y=\"" + Num(y) + "\" font-size=\"11\" fill=\"" + ink + "\">" +
           std::string(label) + "</text>\n";
  };
  // The scale bar: its length in drawing units.
  const double units = ScaleBarLength(view_width);
  // At most a quarter of a panel, 82.5 pixels, as long as scale and view_width belong to the same
  // view. The bar thus ends by x = 92.5, and its number has the room up to the first sample at x =
  // 130.
  const double len = units * scale;
  out += "<path d=\"M" + Num(kSide) + " " + Num(y - 8) + "V" + Num(y - 4) + "H" +
         Num(kSide + len) + "V" + Num(y - 8) + "\" fill=\"none\" stroke=\"" + ink + "\"/>\n";
  out += "<text x=\"" + Num(kSide + len + 4) + "\" y=\"" + Num(y) + "\" font-size=\"11\" fill=\"" +
         ink + "\">" + Num(units) + "</text>\n";
  double x = kSide + 120;
  sample(x, Stroke(Role::Picked), "選んだ図形");
  // x += 90 moves the column and passes the new position on: the samples stand at 130, 220 and
  // 310. The later offsets build on x, so a change to one entry shifts all that follow.
  sample(x += 90, Stroke(Role::Removed), "消える図形");
  sample(x += 90, Stroke(Role::Drawn), "描かれる線");
  x += 100;
  out += Arrowhead(x + 14, y - 4, 1, 0, kDrawnColour);
  out += "<text x=\"" + Num(x + 19) + "\" y=\"" + Num(y) + "\" font-size=\"11\" fill=\"" + ink +
         "\">先へ続く</text>\n";
  x += 75;
  out += PointMark(x + 6, y - 4);
  out += "<text x=\"" + Num(x + 16) + "\" y=\"" + Num(y) + "\" font-size=\"11\" fill=\"" + ink +
         "\">指示点</text>\n";
  return out;
}

}  // namespace

std::string FigureSvg(const Scene& scene, std::string_view caption) {
  // One view serves both panels, so an entity that the run leaves alone appears at the same place
  // in each.
  const Box view = FitView(scene);
  const double scale = kPanelWidth / view.Width();
  // A view of 200 by 100 units has scale 1.65 and a panel height of 165, and the image is 48 + 165
  // + 34 = 247 pixels high.
  const double panel_height = view.Height() * scale;
  const double top = kCaptionHeight + kTitleHeight;
  const double width = 2 * kSide + 2 * kPanelWidth + kGap;
  const double height = top + panel_height + kLegendHeight;
  // Escaped once here, as it is used both as the title element and as the visible caption.
  const std::string text = XmlEscape(caption);

  // The viewBox repeats the pixel size, so that the whole drawing scales in proportion when a page
  // shows it narrower.
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) +
                    "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " +
                    Num(height) +
                    "\" role=\"img\" font-family=\"'Yu Gothic UI', Meiryo, IPAGothic, "
                    "'Noto Sans CJK JP', sans-serif\">\n";
  out += "<title>" + text + "</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#f8f9fa\"/>\n";
  out += "<text x=\"" + Num(kSide) + "\" y=\"19\" font-size=\"14\" font-weight=\"bold\" fill=\"" +
         std::string(kInk) + "\">" + text + "</text>\n";
  out += PanelSvg(scene.before, scene, Panel(view, kSide, top), panel_height, "実行前",
                  "before");
  out += PanelSvg(scene.after, scene, Panel(view, kSide + kPanelWidth + kGap, top),
                  panel_height, "実行後", "after");
  out += LegendSvg(top + panel_height, scale, view.Width());
  out += "</svg>\n";
  return out;
}

}  // namespace figures
