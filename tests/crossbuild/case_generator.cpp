// Writes the seeded cases of the cross-build comparison: for each case an
// exchange file (and for some a settings file) and the command-line
// parameters of the run. The cases cover every mode and the rejected runs,
// every entity kind the reader takes, both file encodings, the header lines
// and awkward numbers: tiny and huge coordinates, nearly touching and
// identical circles, nearly circular and very flat ellipses, points a hair
// from a line's end, angles near the quadrants and far beyond a turn.
//
// COUNT cases cycle through the dialog and modes 1 to 8, the modes the
// comparison began with, so that their cases keep their bytes; every later
// mode of the mode table then gets COUNT / 9 cases of its own, from its own
// seed, with the picks its table row asks for, numbered on after them.
// Last, every mode gets cases drawn as users draw: one scale for all layer
// groups from 1/1 to 1/500 (and 2/1), often "bz", A-series sheets, curves
// of sizes 1e-4 to 1e7 anywhere up to 1e7 from the origin (COUNT / 18 for
// the tangent modes, COUNT / 36 for the others), each mode from a seed of
// its own.
//
// Usage: m517_cases DIR [COUNT [SEED]]
// DIR gets cases.tsv (id, parameter count, parameters; tab-separated) and
// <id>.jwc / <id>.dat for each case.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/splitmix.h"
#include "tool/form/Unit1.h"

namespace {

// The modes of the first series of cases, which cycles through the dialog
// (0) and modes 1 to 8.
constexpr int kFirstSeriesModes = 8;

// The cases' random numbers, with the choices the generator makes.
class Rng : public SplitMix64 {
 public:
  using SplitMix64::SplitMix64;
  bool Chance(double p) { return Unit() < p; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }
};

// A text in both file encodings.
struct Sample {
  std::string cp932, utf8;
};

const std::vector<Sample> kTexts = {
    {"abc", "abc"},
    {"\x90\xFC", "\xE7\xB7\x9A"},                      // 線
    {"\x90\xDA\x90\xFC 1", "\xE6\x8E\xA5\xE7\xB7\x9A 1"},  // 接線 1
    {"\xB6\xC0\xB6\xC5", "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85"},  // ｶﾀｶﾅ
    {"\x87\x40\x87\x41", "\xE2\x91\xA0\xE2\x91\xA1"},  // ①②
    {"R=12.5", "R=12.5"},
    {"\x81\x40x", "\xE3\x80\x80x"},  // ideographic space, x
    {"a\x80z", "a\xC3z"},            // an undecodable byte in each encoding
};

const std::vector<double> kScales = {1e-6, 1e-3, 0.1, 1, 10, 100, 1e4, 1e6, 1e9, 1e12};

const std::vector<const char*> kAngles = {
    "0",     "90",          "180",  "270",    "1e-9",  "359.9999999", "-720",
    "1e15",  "45",          "30.5", "-90",    "360",   "1E+15",       "89.99999999999",
    "-1e-9", "0.0000000001", "135", "-1e300", "1e308", "abc",         ""};

const std::vector<const char*> kAxisAngles = {"0",     "30",   "-45",    "90",
                                              "1e18",  "-1e18", "359.999", "1e-11",
                                              "180.5", "-720"};

class CaseWriter {
 public:
  CaseWriter(Rng& rng, bool ansi) : rng_(rng), ansi_(ansi) {}

  void Line(std::string s) { lines_.push_back(std::move(s)); }

  std::string Text() {
    const Sample& s = rng_.Pick(kTexts);
    return ansi_ ? s.cp932 : s.utf8;
  }

  // A number in one of the forms a host or a hand may write.
  std::string Num(double v) {
    char buf[64];
    switch (rng_.Below(6)) {
      case 0: std::snprintf(buf, sizeof buf, "%.17g", v); break;
      case 1: std::snprintf(buf, sizeof buf, "%.15g", v); break;
      case 2: std::snprintf(buf, sizeof buf, "%.6g", v); break;
      case 3: std::snprintf(buf, sizeof buf, "%.10E", v); break;
      case 4:
        if (std::fabs(v) < 1e15) {
          std::snprintf(buf, sizeof buf, "%.4f", v);
          break;
        }
        [[fallthrough]];
      default: std::snprintf(buf, sizeof buf, "%.12g", v); break;
    }
    return buf;
  }

  double Coord(double scale) { return scale * rng_.Between(-1, 1); }

  std::string Bytes(int ending) const {
    static const char* const kEnds[] = {"\r\n", "\n", "\r"};
    std::string out = ansi_ ? "" : "\xEF\xBB\xBF";
    for (const std::string& l : lines_) (out += l) += kEnds[ending];
    return out;
  }

 private:
  Rng& rng_;
  bool ansi_;
  std::vector<std::string> lines_;
};

std::string Hex(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%X", v);
  return buf;
}

std::string Int(long long v) { return std::to_string(v); }

class Generator {
 public:
  Generator(Rng& rng, CaseWriter& w) : rng_(rng), w_(w) {}

  void Header() {
    if (rng_.Chance(0.85)) w_.Line("hk " + std::string(rng_.Pick(kAxisAngles)));
    if (rng_.Chance(0.7)) {
      std::string hs = "hs";
      for (int i = 0; i < 16; ++i) hs += " " + w_.Num(rng_.Pick(std::vector<double>{1, 2, 0.5, 50, 1e-3}));
      w_.Line(hs);
    }
    if (rng_.Chance(0.85)) {
      const std::vector<std::string> sizes = {"420 297", "841 594", "60 40", "1E15 0",
                                              "0 0", "1e-6 1e-6", "1189 841"};
      w_.Line("hzs " + rng_.Pick(sizes));
    }
    if (rng_.Chance(0.2)) w_.Line("bz");
    if (rng_.Chance(0.15)) w_.Line("file=C:\\drawings\\" + w_.Text() + ".dwg");
    if (rng_.Chance(0.2)) {
      for (const char* code : {"hcw", "hch", "hcd", "hcc"}) {
        std::string l = code;
        for (int i = 0; i < 10; ++i) l += " " + w_.Num(rng_.Between(0, 10));
        w_.Line(l);
      }
    }
    if (rng_.Chance(0.1)) {
      std::string l = "hrgb";
      for (int i = 0; i < 8 + rng_.Below(20); ++i) l += " " + Int(rng_.Below(16777216));
      w_.Line(l);
    }
    if (rng_.Chance(0.1)) w_.Line("hn 0 0 " + w_.Num(rng_.Between(1, 500)) + " " + w_.Num(rng_.Between(1, 500)));
    if (rng_.Chance(0.8)) {
      w_.Line("lg" + Hex(rng_.Below(16)));
      w_.Line("ly" + Hex(rng_.Below(16)));
      if (rng_.Chance(0.2)) {
        w_.Line("lc10 " + Int(rng_.Below(16777216)));
      } else {
        w_.Line("lc" + Int(rng_.Below(12)));
      }
      w_.Line("lt" + Int(1 + rng_.Below(9)));
      w_.Line("lw" + Int(rng_.Below(4)));
    }
    if (rng_.Chance(0.2)) w_.Line("lgn" + w_.Text());
    if (rng_.Chance(0.2)) w_.Line("lyn" + w_.Text());
    if (rng_.Chance(0.3)) w_.Line("cn" + Int(1 + rng_.Below(10)));
    if (rng_.Chance(0.15)) w_.Line("cn\"$" + w_.Text());
    if (rng_.Chance(0.1)) w_.Line("cc" + Int(rng_.Below(10)));
    if (rng_.Chance(0.1)) w_.Line("pn" + Int(rng_.Below(10)));
  }

  // A header as a drawing at a real scale has it: every layer group at one
  // scale, an A-series sheet, often paper lengths ("bz").
  void ScaledHeader() {
    static const std::vector<double> kDrawingScales = {1, 20, 50, 100, 200, 500, 0.5};
    const double scale = rng_.Pick(kDrawingScales);
    std::string hs = "hs";
    for (int i = 0; i < 16; ++i) hs += " " + w_.Num(scale);
    w_.Line(hs);
    const std::vector<std::string> sheets = {"420 297", "594 420", "841 594", "1189 841",
                                             "297 210"};
    w_.Line("hzs " + rng_.Pick(sheets));
    if (rng_.Chance(0.5)) w_.Line("hk " + std::string(rng_.Pick(kAxisAngles)));
    if (rng_.Chance(0.35)) w_.Line("bz");
    w_.Line("lg" + Hex(rng_.Below(16)));
    w_.Line("ly" + Hex(rng_.Below(16)));
    w_.Line("lc" + Int(rng_.Below(10)));
    w_.Line("lt" + Int(1 + rng_.Below(9)));
    w_.Line("lw" + Int(rng_.Below(4)));
  }

  // The picks of a mode at the size of real drawings: curves from a 0.1 mm
  // hole to 10 km, placed up to 1e7 from the origin.
  void PicksAtRealSize(const TModeEntry& mode) {
    const double size = std::pow(10.0, rng_.Between(-4, 7));
    const double far = std::pow(10.0, rng_.Between(-4, 7));
    const double cx = w_.Coord(far), cy = w_.Coord(far);
    if (mode.picks == TModePicks::kCurve) {
      CurveAndPointAt(cx, cy, size);
      return;
    }
    if (mode.picks == TModePicks::kTwoCurves) {
      const double d = size * std::pow(10.0, rng_.Between(-1, 2));
      const double dir = rng_.Between(0, 6.283185307179586);
      const double r2 = size * std::pow(10.0, rng_.Between(-2, 2));
      CurveAt(cx, cy, size);
      CurveAt(cx + d * std::cos(dir), cy + d * std::sin(dir), r2);
      return;
    }
    LineWithPointsAt(cx, cy, size);
  }

  // Attribute lines for the next entity, sometimes none.
  void Attributes() {
    if (rng_.Chance(0.3)) w_.Line("lg" + Hex(rng_.Below(16)));
    if (rng_.Chance(0.3)) w_.Line("ly" + Hex(rng_.Below(17)));  // 16: not a digit
    if (rng_.Chance(0.3)) {
      w_.Line(rng_.Chance(0.3) ? "lc10 " + Int(rng_.Below(16777216))
                               : "lc" + Int(rng_.Below(12)));
    }
    if (rng_.Chance(0.2)) w_.Line("lt" + Int(1 + rng_.Below(9)));
    if (rng_.Chance(0.2)) w_.Line("lw" + Int(rng_.Below(6)));
    if (rng_.Chance(0.1)) w_.Line("z" + Int(1 + rng_.Below(5)));
    if (rng_.Chance(0.05)) w_.Line("cc" + Int(rng_.Below(9)));
  }

  void Circle(double cx, double cy, double r) {
    Attributes();
    if (rng_.Chance(0.3)) w_.Line("hhp" + Int(1 + rng_.Below(3)) + "ci");
    w_.Line("ci " + w_.Num(cx) + " " + w_.Num(cy) + " " + w_.Num(r));
  }

  void Arc(double cx, double cy, double r, double he, double ka) {
    Attributes();
    const double sa = rng_.Between(0, 360), ea = rng_.Between(0, 360);
    const std::string kaText = rng_.Chance(0.05) ? std::string("1e18") : w_.Num(ka);
    w_.Line("ci " + w_.Num(cx) + " " + w_.Num(cy) + " " + w_.Num(r) + " " +
            w_.Num(sa) + " " + w_.Num(ea) + " " + w_.Num(he) + " " + kaText);
  }

  // A circle or an ellipse at a random place, radius about scale.
  void SomeCurve(double scale) {
    const double cx = w_.Coord(scale), cy = w_.Coord(scale);
    const double r = scale * rng_.Between(0.05, 1);
    if (rng_.Chance(0.4)) {
      Circle(cx, cy, r);
    } else {
      Arc(cx, cy, r, Flatness(), rng_.Between(-360, 360));
    }
  }

  double Flatness() {
    switch (rng_.Below(7)) {
      case 0: return 1;
      case 1: return 1 - 1e-11;
      case 2: return 1 + 1e-9;
      case 3: return 1e-6;
      case 4: return 1e-9;
      case 5: return 3;
      default: return rng_.Between(0.05, 1);
    }
  }

  // Two curves in one of the awkward relations of the common tangents.
  void CurvePair(double scale) {
    const double cx = w_.Coord(scale), cy = w_.Coord(scale);
    const double r1 = scale * rng_.Between(0.1, 1), r2 = scale * rng_.Between(0.1, 1);
    const double dir = rng_.Between(0, 6.283185307179586);
    auto at = [&](double d, double& x, double& y) {
      x = cx + d * std::cos(dir);
      y = cy + d * std::sin(dir);
    };
    double x2 = 0, y2 = 0;
    switch (rng_.Below(8)) {
      case 0:  // nearly touching outside
        at(r1 + r2 + (rng_.Chance(0.5) ? 1 : -1) * 1e-11 * scale, x2, y2);
        Circle(cx, cy, r1);
        Circle(x2, y2, r2);
        return;
      case 1:  // touching inside
        at(std::fabs(r1 - r2), x2, y2);
        Circle(cx, cy, r1);
        Circle(x2, y2, r2);
        return;
      case 2:  // identical
        Circle(cx, cy, r1);
        Circle(cx, cy, r1);
        return;
      case 3:  // concentric
        Circle(cx, cy, r1);
        Circle(cx, cy, r2);
        return;
      case 4:  // identical ellipses
        Arc(cx, cy, r1, 0.5, 30);
        Arc(cx, cy, r1, 0.5, 30);
        return;
      case 5:  // circle and ellipse crossing
        at(r1, x2, y2);
        Circle(cx, cy, r1);
        Arc(x2, y2, r2, Flatness(), rng_.Between(0, 180));
        return;
      default:
        SomeCurve(scale);
        SomeCurve(scale);
        return;
    }
  }

  // A curve and indicated point 2 placed from the curve's own numbers: far
  // outside, a hair outside, on, a hair inside or well inside.
  // Without point 2 when !withPoint, as a host that delivered none.
  void CurveAndPoint(double scale, bool withPoint = true) {
    const double cx = w_.Coord(scale), cy = w_.Coord(scale);
    const double r = scale * rng_.Between(0.05, 1);
    const bool circle = rng_.Chance(0.4);
    const double he = circle ? 1 : Flatness();
    const double ka = circle ? 0 : rng_.Between(-360, 360);
    static const double kOut[] = {2, 1e-9, 0, -1e-9, -0.5};
    const double out = kOut[rng_.Below(5)];
    const double t = rng_.Between(0, 6.283185307179586);
    const double k = ka / 180 * 3.141592653589793;
    const double u = r * std::cos(t) * (1 + out), v = r * he * std::sin(t) * (1 + out);
    const std::string point = "hp2 " + w_.Num(cx + std::cos(k) * u - std::sin(k) * v) +
                              " " + w_.Num(cy + std::sin(k) * u + std::cos(k) * v);
    if (withPoint) w_.Line(point);
    if (circle) {
      Circle(cx, cy, r);
    } else {
      Arc(cx, cy, r, he, ka);
    }
  }

  // A circle or an ellipse at (cx, cy) of radius r.
  void CurveAt(double cx, double cy, double r) {
    if (rng_.Chance(0.4)) {
      Circle(cx, cy, r);
    } else {
      Arc(cx, cy, r, Flatness(), rng_.Between(-360, 360));
    }
  }

  // A curve at (cx, cy) of radius r and indicated point 2 outside it, on it
  // or inside it.
  void CurveAndPointAt(double cx, double cy, double r) {
    const bool circle = rng_.Chance(0.4);
    const double he = circle ? 1 : Flatness();
    const double ka = circle ? 0 : rng_.Between(-360, 360);
    static const double kOut[] = {1000, 2, 1e-6, 0, -0.5};
    const double out = kOut[rng_.Below(5)];
    const double t = rng_.Between(0, 6.283185307179586);
    const double k = ka / 180 * 3.141592653589793;
    const double u = r * std::cos(t) * (1 + out), v = r * he * std::sin(t) * (1 + out);
    w_.Line("hp2 " + w_.Num(cx + std::cos(k) * u - std::sin(k) * v) + " " +
            w_.Num(cy + std::sin(k) * u + std::cos(k) * v));
    if (circle) {
      Circle(cx, cy, r);
    } else {
      Arc(cx, cy, r, he, ka);
    }
  }

  // A line of length about `length` at (x1, y1) and indicated points 1 to 3
  // along it, some beyond its ends.
  void LineWithPointsAt(double x1, double y1, double length) {
    const double dir = rng_.Between(0, 6.283185307179586);
    const double x2 = x1 + length * std::cos(dir), y2 = y1 + length * std::sin(dir);
    for (int k = 1; k <= 3; ++k) {
      const double t = rng_.Between(-0.2, 1.2), off = length * rng_.Between(-0.01, 0.01);
      w_.Line("hp" + Int(k) + " " + w_.Num(x1 + t * (x2 - x1) - off * std::sin(dir)) + " " +
              w_.Num(y1 + t * (y2 - y1) + off * std::cos(dir)));
    }
    PlainLine(x1, y1, x2, y2);
  }

  // The picks of a mode after the first series, as its table row asks:
  // mostly what suits it, sometimes another curve or a pair.
  void PicksOf(const TModeEntry& mode) {
    const double scale = rng_.Pick(kScales);
    const int others = rng_.Below(4);
    if (rng_.Chance(0.06)) {
      // Entities of another kind than the mode asks for.
      if (mode.picks == TModePicks::kCurve || mode.picks == TModePicks::kTwoCurves) {
        LineWithPoints(scale);
      } else {
        SomeCurve(scale);
      }
    } else if (mode.picks == TModePicks::kCurve) {
      // A mode that reads point 2 sometimes finds none: it must refuse.
      const bool readsPoint = mode.points[0] == 2 || mode.points[1] == 2;
      CurveAndPoint(scale, !(readsPoint && rng_.Chance(0.05)));
      if (rng_.Chance(0.2)) SomeCurve(scale);
    } else if (mode.picks == TModePicks::kTwoCurves) {
      if (rng_.Chance(0.2)) IndicatedPoint(2, scale);
      CurvePair(scale);
    } else {
      LineWithPoints(scale);
      if (rng_.Chance(0.3)) LineWithPoints(scale);
    }
    for (int i = 0; i < others; ++i) OtherEntity(scale);
    if (rng_.Chance(0.1)) w_.Line("");
  }

  void PlainLine(double x1, double y1, double x2, double y2) {
    Attributes();
    if (rng_.Chance(0.2)) w_.Line("hhp" + Int(1 + rng_.Below(3)) + "ln");
    w_.Line(w_.Num(x1) + " " + w_.Num(y1) + " " + w_.Num(x2) + " " + w_.Num(y2));
  }

  // A picked line and the indicated points 1 to 3 near it, some a hair from
  // its ends, some beyond them.
  void LineWithPoints(double scale) {
    const double x1 = w_.Coord(scale), y1 = w_.Coord(scale);
    double x2 = w_.Coord(scale), y2 = w_.Coord(scale);
    if (rng_.Chance(0.1)) x2 = x1;              // vertical
    if (rng_.Chance(0.1)) y2 = y1;              // horizontal
    if (rng_.Chance(0.03)) { x2 = x1; y2 = y1; }  // zero length
    for (int k = 1; k <= 3; ++k) {
      double t = rng_.Between(-0.2, 1.2);
      double off = 0;
      switch (rng_.Below(5)) {
        case 0: t = 0; off = 1e-11; break;
        case 1: t = 1; off = -1e-11; break;
        case 2: t = rng_.Chance(0.5) ? 0 : 1; break;
        default: off = scale * rng_.Between(-0.01, 0.01); break;
      }
      const double px = x1 + t * (x2 - x1) + off, py = y1 + t * (y2 - y1) - off;
      std::string code = "hp" + Int(k);
      if (rng_.Chance(0.2)) code += rng_.Pick(std::vector<std::string>{"-", "ln", "ci", "ch"});
      if (rng_.Chance(0.95)) w_.Line(code + " " + w_.Num(px) + " " + w_.Num(py));
    }
    if (rng_.Chance(0.15)) {
      w_.Line("pl");
      PlainLine(x1, y1, x2, y2);
      PlainLine(x2, y2, x1 + scale, y1);
      w_.Line("#");
    } else {
      PlainLine(x1, y1, x2, y2);
    }
  }

  void IndicatedPoint(int k, double scale) {
    w_.Line("hp" + Int(k) + " " + w_.Num(w_.Coord(scale)) + " " + w_.Num(w_.Coord(scale)));
  }

  // One entity of any other kind, so that re-emission writes every kind.
  void OtherEntity(double scale) {
    auto n = [&] { return w_.Num(w_.Coord(scale)); };
    Attributes();
    switch (rng_.Below(14)) {
      case 0: {
        static const char* const kKinds[] = {"ch", "cv", "cs", "cr", "co",
                                             "cp", "ct", "ck", "cz", "c2"};
        std::string t = w_.Text();
        if (rng_.Chance(0.2)) t = "\"" + t + " " + w_.Text();
        w_.Line(std::string(kKinds[rng_.Below(10)]) + " " + n() + " " + n() + " " +
                w_.Num(rng_.Between(-1, 1)) + " " + w_.Num(rng_.Between(-1, 1)) + " " + t);
        return;
      }
      case 1: w_.Line("pt " + n() + " " + n()); return;
      case 2:
        w_.Line("pt " + n() + " " + n() + " " + w_.Num(rng_.Between(0, 5)) + " " +
                w_.Num(rng_.Between(-360, 360)) + " " + Int(rng_.Below(110)));
        return;
      case 3:
        w_.Line("msg");
        if (rng_.Chance(0.3)) w_.Line("lc" + Int(rng_.Below(9)));
        w_.Line(n() + " " + n() + " " + n() + " " + n());
        w_.Line("cs " + n() + " " + n() + " 1 0 " + w_.Text());
        return;
      case 4: w_.Line("BL " + n() + " " + n() + " " + w_.Text()); return;
      case 5: w_.Line("sl " + n() + " " + n() + " " + n() + " " + n()); return;
      case 6: w_.Line("sl " + n() + " " + n() + " " + n() + " " + n() + " " + n() + " " + n()); return;
      case 7: {
        const std::string a = n(), b = n(), c = n(), d = n();
        // Coincident corners, which the reader reduces.
        const std::string p3 = rng_.Chance(0.5) ? a + " " + b : n() + " " + n();
        w_.Line("sl " + a + " " + b + " " + c + " " + d + " " + p3 + " " + n() + " " + n());
        return;
      }
      case 8: {
        const std::string a = n(), b = n(), c = n(), d = n();
        w_.Line("sl " + a + " " + b + " " + c + " " + d + " " + c + " " + d + " " + a + " " + b);
        return;
      }
      case 9:
      case 10:
      case 11:
      case 12: {
        static const char* const kRound[] = {"sc", "se", "so", "sg"};
        const int k = rng_.Below(4);
        const std::string last = k < 2 ? Int(rng_.Below(3)) : w_.Num(scale * rng_.Unit());
        if (k == 0 || k == 2) w_.Line("lc10 " + Int(rng_.Below(16777216)));
        w_.Line(std::string(kRound[k]) + " " + n() + " " + n() + " " +
                w_.Num(scale * rng_.Unit()) + " " + w_.Num(Flatness()) + " " +
                w_.Num(rng_.Between(-180, 180)) + " " + w_.Num(rng_.Between(0, 360)) + " " +
                w_.Num(rng_.Between(-360, 360)) + " " + last);
        return;
      }
      default: w_.Line("pl"); w_.Line(n() + " " + n() + " " + n() + " " + n());
               w_.Line(n() + " " + n() + " " + n() + " " + n()); w_.Line("#");
               return;
    }
  }

  void Picks(int mode) {
    const double scale = rng_.Pick(kScales);
    const int others = rng_.Below(4);
    const bool wrongKind = rng_.Chance(0.06);
    if (mode >= 1 && mode <= 4 && !wrongKind) {
      if (mode == 3) {
        // The point outside, on or inside the curve.
        IndicatedPoint(2, rng_.Chance(0.7) ? 3 * scale : scale * 0.01);
      }
      if (mode == 4 || rng_.Chance(0.2)) {
        CurvePair(scale);
      } else {
        SomeCurve(scale);
      }
    } else if (mode >= 5 && !wrongKind) {
      LineWithPoints(scale);
      if (rng_.Chance(0.3)) LineWithPoints(scale);
    } else {
      // Entities that do not suit the mode, or a dialog run's leftovers.
      if (rng_.Chance(0.5)) SomeCurve(scale);
    }
    for (int i = 0; i < others; ++i) OtherEntity(scale);
    if (rng_.Chance(0.1)) w_.Line("");
  }

 private:
  Rng& rng_;
  CaseWriter& w_;
};

// A settings file: position, colour and line-type positions, width and
// presets, some of them out of range.
std::string Settings(Rng& rng) {
  auto pick = [&](std::vector<long long> v) { return Int(rng.Pick(v)); };
  std::string s = "\xEF\xBB\xBF";
  for (const std::string& l :
       {pick({50, 0, -30000, 2147483637, 400}), pick({50, 600, -2147483647, 10}),
        pick({0, 1, 5, 9, 10, 11, 30, -1}), pick({0, 1, 2, 6, 9, 10, -3}),
        pick({-1, 0, 1, 10, 15, 100, 2000000000}), pick({0, 2, 99})}) {
    s += l + "\r\n";
  }
  for (int i = rng.Below(4); i > 0; --i) {
    s += "\xE8\x89\xB2" + Int(rng.Below(12)) + "," + Int(rng.Below(10)) + "," +
         Int(rng.Below(50)) + "\r\n";
  }
  return s;
}

struct Parameters {
  std::vector<std::string> values;
};

Parameters ParametersFor(Rng& rng, int mode) {
  if (mode == 0) {
    // The number after the last mode opens the dialog.
    const std::vector<std::vector<std::string>> rejected = {
        {}, {"0"}, {std::to_string(TForm1::ModeList().back().number + 1)},
        {"-1"}, {"abc"}, {"1.5", "30"}, {""}, {"0x3"}};
    return {rng.Pick(rejected)};
  }
  Parameters p{{std::to_string(mode)}};
  if (mode <= 2 || rng.Chance(0.2)) {
    const std::string angle = rng.Pick(kAngles);
    if (!angle.empty() || rng.Chance(0.5)) p.values.push_back(angle);
  }
  return p;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Writes one case: its exchange file (most of the time), perhaps its
// settings file, and its line in the index. False when a file failed.
bool WriteCase(Rng& rng, const std::filesystem::path& dir, std::ofstream& index,
               int number, int mode, const std::function<void(Generator&)>& picks,
               bool realScale = false) {
  char id[16];
  std::snprintf(id, sizeof id, "c%04d", number);
  CaseWriter w(rng, rng.Chance(0.5));
  Generator g(rng, w);
  if (realScale) {
    g.ScaledHeader();
  } else if (rng.Chance(0.9)) {
    g.Header();
  }
  picks(g);
  const int ending = rng.Chance(0.8) ? 0 : 1 + rng.Below(2);
  // A few runs find no exchange file at all.
  if (rng.Chance(0.99) && !WriteBytes(dir / (std::string(id) + ".jwc"), w.Bytes(ending))) {
    return false;
  }
  if ((mode == 0 || rng.Chance(0.3)) &&
      !WriteBytes(dir / (std::string(id) + ".dat"), Settings(rng))) {
    return false;
  }
  const Parameters p = ParametersFor(rng, mode);
  index << id << '\t' << p.values.size();
  for (const std::string& v : p.values) index << '\t' << v;
  index << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [COUNT [SEED]]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int count = argc > 2 ? std::atoi(argv[2]) : 2400;
  const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 517;
  std::filesystem::create_directories(dir);
  std::ofstream index(dir / "cases.tsv", std::ios::binary);
  Rng rng(seed);
  int number = 0;
  for (; number < count; ++number) {
    const int mode = number % (kFirstSeriesModes + 1);
    if (!WriteCase(rng, dir, index, number, mode,
                   [mode](Generator& g) { g.Picks(mode); })) {
      return 1;
    }
  }
  const int perMode = count / (kFirstSeriesModes + 1);
  for (const TModeEntry& m : TForm1::ModeList()) {
    if (m.number <= kFirstSeriesModes) continue;
    Rng own(seed * 1000 + static_cast<uint64_t>(m.number));
    for (int i = 0; i < perMode; ++i, ++number) {
      if (!WriteCase(own, dir, index, number, m.number,
                     [&m](Generator& g) { g.PicksOf(m); })) {
        return 1;
      }
    }
  }
  for (const TModeEntry& m : TForm1::ModeList()) {
    const bool tangents = m.picks == TModePicks::kCurve || m.picks == TModePicks::kTwoCurves;
    const int cases = count / (tangents ? 18 : 36);
    Rng own(seed * 1000 + 500 + static_cast<uint64_t>(m.number));
    for (int i = 0; i < cases; ++i, ++number) {
      if (!WriteCase(own, dir, index, number, m.number,
                     [&m](Generator& g) { g.PicksAtRealSize(m); }, true)) {
        return 1;
      }
    }
  }
  return index ? 0 : 1;
}
