// Mode 13, the belt, over generated selections where users draw: two to
// four circles and ellipses (flat, tilted, mirrored) from 0.1 mm to 10 km,
// anywhere up to 1e7 from the origin, apart, in a row, nested, touching,
// crossing, repeated; on sheets at 1/1 to 1/500 and 2/1 and in paper
// lengths. Each run goes through the form and its output is checked in 50
// digits, not by bytes: the outline is closed, each arc's ends meet its
// segments, every segment touches the curves it runs between, every picked
// curve lies inside the outline, and the first piece is the first picked
// curve's arc. Errors are in units of the 15-digit rounding of the numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/e2e.h"
#include "tests/support/output_lines.h"
#include "tests/support/splitmix.h"
#include "tests/tool/geometry/exact_tangents.h"

namespace {

using exact::Real;
using exact::RefCurve;

// An arc's printed end against the segment's printed end, in each
// coordinate: half a unit of the segment's 15th digit, and half a unit in
// the last place twice (the double that is printed, and the double the
// host reads the text as), which for numbers just below a power of ten is
// 0.22 roundings each.
constexpr double kArcEndRoundings = 1.5;
// A segment touching its curves and ending on them, and a curve's reach
// beyond the outline: the printed numbers' rounding and a few units in the
// last place more (as the tangent tests).
constexpr double kTouchRoundings = 4;

using Rng = SplitMix64;

// 10 to a power spread evenly between lo and hi: sizes over decades.
double Power(Rng& rng, double lo, double hi) { return std::pow(10.0, rng.Between(lo, hi)); }

// The numbers exactly as the doubles the cases hold: a circle as "ci x y
// r", an ellipse as a whole one.
std::string CurveLine(const TCurve& c) {
  std::string line = "ci";
  const bool circle = c.he == 1 && c.ka == 0;
  for (const double v : {c.cx, c.cy, c.r}) AppendExactFloatStr(line += " ", v);
  if (circle) return line;
  line += " 0 360";
  for (const double v : {c.he, c.ka}) AppendExactFloatStr(line += " ", v);
  return line;
}

TCurve SomeCurve(Rng& rng, double cx, double cy, double r) {
  static const double kFlatness[] = {1, 1, 1, 0.5, 0.3, 1e-3, 2, -0.6};
  const double he = rng.Below(8) == 0 ? rng.Between(0.05, 1) : kFlatness[rng.Below(8)];
  return TCurve{cx, cy, r, he, he == 1 ? 0 : rng.Between(-360, 360)};
}

// Two to four curves around (cx, cy) of about size r, in one of the
// arrangements of a belt.
std::vector<TCurve> Selection(Rng& rng, double cx, double cy, double r) {
  const double dir = rng.Between(0, 6.283185307179586);
  const double ux = std::cos(dir), uy = std::sin(dir);
  const int count = 2 + rng.Below(3);
  std::vector<TCurve> curves;
  switch (rng.Below(6)) {
    case 0:  // pulleys in a row, of one size: the middle ones touch the band
      for (int i = 0; i < count; ++i) {
        curves.push_back({cx + i * 3 * r * ux, cy + i * 3 * r * uy, r});
      }
      return curves;
    case 1: {  // one curve holding the others
      curves.push_back(SomeCurve(rng, cx, cy, r));
      const double inner = r * std::fmin(1.0, std::fabs(curves[0].he)) / 4;
      for (int i = 1; i < count; ++i) {
        curves.push_back(SomeCurve(rng, cx + inner * rng.Between(-1, 1),
                                   cy + inner * rng.Between(-1, 1),
                                   inner * rng.Between(0.1, 0.9)));
      }
      return curves;
    }
    case 2: {  // circles touching from outside, or crossing
      const double r2 = r * Power(rng, -1, 1);
      const double d = rng.Below(2) == 0 ? r + r2 : (r + r2) * rng.Between(0.3, 0.95);
      curves.push_back({cx, cy, r});
      curves.push_back({cx + d * ux, cy + d * uy, r2});
      break;
    }
    case 3:  // a curve picked twice
      curves.push_back(SomeCurve(rng, cx, cy, r));
      curves.push_back(curves[0]);
      curves.push_back(SomeCurve(rng, cx + 3 * r * ux, cy + 3 * r * uy, r * Power(rng, -1, 0.5)));
      return curves;
    default:
      break;
  }
  while (static_cast<int>(curves.size()) < count) {
    const double d = r * Power(rng, -1, 1.5), a = rng.Between(0, 6.283185307179586);
    curves.push_back(SomeCurve(rng, cx + d * std::cos(a), cy + d * std::sin(a),
                               r * Power(rng, -1.5, 0.5)));
  }
  return curves;
}

struct Case {
  std::vector<TCurve> curves;
  std::string file;
};

Case MakeCase(Rng& rng) {
  static const double kScales[] = {1, 20, 50, 100, 500, 0.5};
  const double scale = kScales[rng.Below(6)];
  std::string hs = "hs";
  for (int g = 0; g < 16; ++g) AppendExactFloatStr(hs += " ", scale);
  Case k;
  for (const std::string& l : {std::string("hzs 420 297"), hs, std::string("hk 0"),
                               std::string("lg0"), std::string("ly0"), std::string("lc1"),
                               std::string("lt1"), std::string("lw1")}) {
    k.file += l + "\r\n";
  }
  if (rng.Below(4) == 0) k.file += "bz\r\n";
  const double r = Power(rng, -4, 7), far = Power(rng, -4, 7);
  k.curves = Selection(rng, far * rng.Between(-1, 1), far * rng.Between(-1, 1), r);
  for (const TCurve& c : k.curves) k.file += CurveLine(c) + "\r\n";
  return k;
}

// A piece of the printed outline: a segment, or an arc of a circle or
// ellipse (the whole curve when `whole`).
struct Piece {
  bool arc = false, whole = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a segment
  TCurve curve;                           // an arc, as printed
  double sa = 0, ea = 0;
};

std::vector<Piece> Pieces(const std::string& exchange) {
  std::vector<Piece> out;
  for (const std::string& l : ReadExchangeLines(exchange).lines) {
    std::istringstream in(l);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    const auto at = [&](std::size_t i) { return std::strtod(words[i].c_str(), nullptr); };
    Piece p;
    if (words.size() == 4 && words[0] == "ci") {
      p.arc = p.whole = true;
      p.curve = TCurve{at(1), at(2), at(3), 1, 0};
    } else if (words.size() == 8 && words[0] == "ci") {
      p.arc = true;
      p.curve = TCurve{at(1), at(2), at(3), at(6), at(7)};
      p.sa = at(4);
      p.ea = at(5);
      p.whole = NormalizeDeg(p.ea - p.sa) == 0;
    } else if (words.size() == 4) {
      p.x1 = at(0), p.y1 = at(1), p.x2 = at(2), p.y2 = at(3);
    } else {
      continue;  // the pen
    }
    out.push_back(p);
  }
  return out;
}

// The point of the printed arc's curve at parameter angle t degrees.
void ArcPoint(const Piece& p, const Real& t_deg, Real& x, Real& y) {
  const RefCurve c = exact::Exact(p.curve);  // the flatness with its sign
  const Real t = t_deg * exact::Pi() / 180;
  const Real u = c.a * cos(t), v = c.b * sin(t);
  x = c.cx + cos(c.tilt) * u - sin(c.tilt) * v;
  y = c.cy + sin(c.tilt) * u + cos(c.tilt) * v;
}

// The piece's ends in the order the outline runs (counter-clockwise): an
// arc runs from its first angle to its second on the drawing unless its
// flatness mirrors it.
struct Ends {
  Real x1, y1, x2, y2;
};

Ends EndsOf(const Piece& p) {
  if (!p.arc) return Ends{p.x1, p.y1, p.x2, p.y2};
  Ends e;
  const bool mirrored = p.curve.he < 0;
  ArcPoint(p, mirrored ? p.ea : p.sa, e.x1, e.y1);
  ArcPoint(p, mirrored ? p.sa : p.ea, e.x2, e.y2);
  return e;
}

// How far apart two points are in either coordinate, in roundings of the
// largest: at most one for a printed point against the exact one.
double GapInRoundings(const Real& x1, const Real& y1, const Real& x2, const Real& y2) {
  const double largest =
      std::fmax(std::fmax(abs(x1).convert_to<double>(), abs(y1).convert_to<double>()),
                std::fmax(abs(x2).convert_to<double>(), abs(y2).convert_to<double>()));
  return std::fmax(abs(x1 - x2).convert_to<double>(), abs(y1 - y2).convert_to<double>()) /
         exact::Rounding(largest);
}

// The offset of curve c's tangent with outward normal phi: n.C + w.
Real Support(const RefCurve& c, const Real& phi) {
  Real w, dw;
  exact::Width(c, phi, w, dw);
  return cos(phi) * c.cx + sin(phi) * c.cy + w;
}

// A piece with what the support needs of it, worked out once: its ends and,
// for an arc, its curve unmirrored.
struct OutlinePiece {
  const Piece* piece;
  Ends ends;
  RefCurve curve;
};

std::vector<OutlinePiece> OutlineOf(const std::vector<Piece>& pieces) {
  std::vector<OutlinePiece> out;
  for (const Piece& p : pieces) {
    out.push_back({&p, EndsOf(p), p.arc ? exact::ExactUnmirrored(p.curve) : RefCurve{}});
  }
  return out;
}

// The outline's support at phi: the farthest of its pieces, an arc as its
// curve where the contact of that normal lies on the arc, else its ends.
Real OutlineSupport(const std::vector<OutlinePiece>& outline, const Real& phi) {
  const Real cp = cos(phi), sp = sin(phi);
  Real best = -HUGE_VAL;
  for (const OutlinePiece& o : outline) {
    const Piece& p = *o.piece;
    const Ends& e = o.ends;
    if (p.arc) {
      const RefCurve& c = o.curve;
      // The contact's parameter angle on the printed arc, in degrees.
      const Real psi = phi - c.tilt;
      Real t = atan2(c.b * sin(psi), c.a * cos(psi)) * 180 / exact::Pi();
      if (p.curve.he < 0) t = -t;
      const double from_start = NormalizeDeg((t - p.sa).convert_to<double>());
      if (p.whole || from_start <= NormalizeDeg(p.ea - p.sa)) {
        best = std::max(best, Support(c, phi));
        continue;
      }
    }
    best = std::max(best, std::max(cp * e.x1 + sp * e.y1, cp * e.x2 + sp * e.y2));
  }
  return best;
}

TEST(BeltAtRealScales, OutlineIsClosedTouchesItsCurvesAndHoldsThemAll) {
  constexpr int kCases = 300;
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  exact::Worst arcEnd, touch, inside, onCurve;
  int arcs = 0, segments = 0;
  Rng rng(38);
  for (int i = 0; i < kCases; ++i) {
    const Case k = MakeCase(rng);
    const std::string name = "case " + std::to_string(i);
    SCOPED_TRACE(name + "\n" + k.file);
    const ProgramRunResult run = folder.RunForm({u"13"}, k.file, std::nullopt);
    ASSERT_EQ(run.refusal, TRefusal::kNone);
    ASSERT_TRUE(run.exchange.has_value());
    const std::vector<Piece> pieces = Pieces(*run.exchange);
    ASSERT_FALSE(pieces.empty());
    std::vector<RefCurve> picked;
    for (const TCurve& c : k.curves) picked.push_back(exact::ExactUnmirrored(c));

    // Closed, in order: each piece ends where the next begins.
    if (pieces.size() > 1) {
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& a = pieces[p];
        const Piece& b = pieces[(p + 1) % pieces.size()];
        const Ends ea = EndsOf(a), eb = EndsOf(b);
        const double gap = GapInRoundings(ea.x2, ea.y2, eb.x1, eb.y1);
        EXPECT_LE(gap, kArcEndRoundings) << name << ": pieces " << p << " and the next part";
        if (a.arc != b.arc) arcEnd.Keep(gap, name);
      }
    }
    // The first piece is an arc of the first picked curve that has one.
    ASSERT_TRUE(pieces[0].arc) << name;
    const auto pickOf = [&](const Piece& p) {
      for (std::size_t c = 0; c < k.curves.size(); ++c) {
        const TCurve& q = k.curves[c];
        if (FloatStr(q.cx) == FloatStr(p.curve.cx) && FloatStr(q.cy) == FloatStr(p.curve.cy) &&
            FloatStr(q.r) == FloatStr(p.curve.r)) {
          return static_cast<int>(c);
        }
      }
      return -1;
    };
    for (const Piece& p : pieces) {
      if (!p.arc) continue;
      ++arcs;
      EXPECT_GE(pickOf(p), 0) << name << ": an arc of no picked curve";
      EXPECT_LE(pickOf(pieces[0]), pickOf(p)) << name << ": not the first curve's arc first";
    }
    // Each segment touches a picked curve at each end, and ends on it.
    for (const Piece& p : pieces) {
      if (p.arc) continue;
      ++segments;
      const exact::PrintedLine l = exact::ExactLine(p.x1, p.y1, p.x2, p.y2);
      for (const bool second : {false, true}) {
        double best = HUGE_VAL, bestOn = HUGE_VAL;
        for (const RefCurve& c : picked) {
          const double on =
              (second ? exact::OffCurve(c, l.x2, l.y2) : exact::OffCurve(c, l.x1, l.y1)) /
              l.rounding;
          const double t = exact::TouchError(l, c);
          if (std::fmax(on, t) < std::fmax(best, bestOn)) best = t, bestOn = on;
        }
        EXPECT_LE(best, kTouchRoundings) << name << ": a segment does not touch its curve";
        EXPECT_LE(bestOn, kTouchRoundings) << name << ": a segment end off its curve";
        touch.Keep(best, name);
        onCurve.Keep(bestOn, name);
      }
    }
    // Every picked curve inside the outline: at every segment's normal, where
    // a curve would stick out between two arcs, and all round.
    std::vector<Real> normals;
    for (const Piece& p : pieces) {
      if (!p.arc) normals.push_back(atan2(Real(p.x1 - p.x2), Real(p.y2 - p.y1)));
    }
    for (int j = 0; j < 64; ++j) normals.push_back(2 * exact::Pi() * j / 64);
    const std::vector<OutlinePiece> outlinePieces = OutlineOf(pieces);
    double largest = 0;
    for (const OutlinePiece& o : outlinePieces) {
      for (const Real* v : {&o.ends.x1, &o.ends.y1, &o.ends.x2, &o.ends.y2}) {
        largest = std::fmax(largest, abs(*v).convert_to<double>());
      }
    }
    for (const Real& phi : normals) {
      const Real outline = OutlineSupport(outlinePieces, phi);
      for (const RefCurve& c : picked) {
        const double beyond =
            (Support(c, phi) - outline).convert_to<double>() / exact::Rounding(largest);
        EXPECT_LE(beyond, kTouchRoundings) << name << ": a curve outside the outline";
        inside.Keep(beyond, name);
      }
    }
  }
  std::printf("%d arcs, %d segments; worst in roundings: arc end to segment end %.3g (%s), "
              "touch %.3g (%s), segment end off its curve %.3g (%s), curve beyond the "
              "outline %.3g (%s)\n",
              arcs, segments, arcEnd.roundings, arcEnd.what.c_str(), touch.roundings,
              touch.what.c_str(), onCurve.roundings, onCurve.what.c_str(), inside.roundings,
              inside.what.c_str());
}

}  // namespace
