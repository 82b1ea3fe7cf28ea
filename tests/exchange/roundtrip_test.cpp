// Round trip of whole drawings: a generated exchange file is read, written
// back by S_EntAll or S_EntAllp, saved, and read again; the entity lists must
// come back the same, up to the documented rules named beside each exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"
#include "tests/support/scratch.h"

namespace {

// ---- Generated drawings
// ------------------------------------------------------

struct Drawing {
  std::u16string header;  // the text-type table
  std::u16string body;    // settings and entities
  int32_t entities = 0;   // entities the reader must store from body
};

// Writes exchange files as the host does: setting lines, then the entity
// they apply to. Every value is a multiple of 0.25 or a short decimal, which
// FloatStr's 15 digits give back exactly, and no entity is degenerate, so
// neither the writer nor the reader's corner reduction drops or changes one.
// The raw engine output is used (not std::uniform_*_distribution, whose
// results differ between standard libraries) so every platform sees the same
// drawings.
class DrawingGenerator {
 public:
  explicit DrawingGenerator(uint32_t seed) : rng_(seed) {}

  Drawing Generate(int count) {
    Drawing d;
    Header(d.header);
    lines_.clear();
    if (Chance(50)) Add(u"bz");
    if (Chance(70)) Add(u"lw" + IntStr(Pick(0, 30000)));  // widths travel
    for (int k = 0; k < count; ++k) {
      Settings();
      d.entities += Entity();
    }
    for (const std::u16string& line : lines_) d.body += line + u"\r\n";
    return d;
  }

 private:
  int Pick(int lo, int hi) {
    const auto span = static_cast<uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(rng_() % span);
  }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  double Quarter(int lo, int hi) { return Pick(lo * 4, hi * 4) * 0.25; }
  // Coordinates alternate between quarters and two-decimal numbers; the
  // division is correctly rounded, so it yields the double of the decimal.
  double Coord() {
    return Chance(50) ? Quarter(-1000, 1000) : Pick(-99999, 99999) / 100.0;
  }
  double Positive(int hi) { return Pick(1, hi * 4) * 0.25; }
  double Angle() { return Pick(-720, 720) * 0.5; }
  double Flatness() {
    static const double kValues[] = {1, 1, 0.5, 0.25, 2, -0.5, 1.75};
    return kValues[Pick(0, 6)];
  }

  void Add(const std::u16string& line) { lines_.push_back(line); }

  static std::u16string Numbers(std::u16string code,
                                std::initializer_list<double> values) {
    for (double v : values) {
      if (!code.empty()) code += u' ';
      code += FloatStr(v);
    }
    return code;
  }

  static std::u16string Hex(int v) {
    return std::u16string(1, u"0123456789ABCDEF"[v]);
  }

  void Header(std::u16string& header) {
    const char16_t* codes[] = {u"hcw", u"hch", u"hcd"};
    for (const char16_t* code : codes) {
      std::u16string line = code;
      for (int k = 1; k <= 10; ++k) {
        line += u' ';
        line += FloatStr(code[2] == u'd' ? Quarter(0, 3) : Positive(20));
      }
      header += line + u"\r\n";
    }
    std::u16string colours = u"hcc";
    for (int k = 1; k <= 10; ++k) colours += u" " + IntStr(Pick(1, 9));
    header += colours + u"\r\n";
  }

  int32_t LineColour() {
    static const int32_t kSxf[] = {101, 108, 116, 117, 200, 356};
    return Chance(70) ? Pick(1, 9) : kSxf[Pick(0, 5)];
  }
  int32_t LineType() {
    switch (Pick(0, 2)) {
      case 0:
        return Pick(1, 9);
      case 1:
        return Pick(11, 19);
      default:
        return Pick(31, 62);
    }
  }

  void ColourLine() {
    if (Chance(35)) {
      Add(u"lc10 " + IntStr(Pick(0, 16777215)));
    } else {
      Add(u"lc" + IntStr(LineColour()));
    }
  }

  void TextType() {
    const int type = Pick(0, 10);
    if (type == 0) {
      Add(Numbers(u"cn0", {Positive(10), Positive(10), Quarter(0, 2),
                           static_cast<double>(Pick(1, 9))}));
    } else {
      Add(u"cn" + IntStr(type));
    }
  }

  void Settings() {
    if (Chance(30)) {
      Add(u"lg" + Hex(Pick(0, 15)) +
          (Chance(50) ? u" " + IntStr(Pick(0, 3)) : std::u16string()));
    }
    if (Chance(30)) Add(u"ly" + Hex(Pick(0, 15)));
    if (Chance(40)) ColourLine();
    if (Chance(30)) Add(u"lt" + IntStr(LineType()));
    if (Chance(20)) Add(u"lw" + IntStr(Pick(0, 30000)));
    if (Chance(25)) TextType();
    if (Chance(15)) Add(u"cc" + IntStr(Pick(0, 8)));
    if (Chance(15)) {
      static const char16_t* kFonts[] = {
          u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>",
          u"\uFF2D\uFF33 \u660E\u671D", u"Arial", u"Times New Roman"};
      Add(std::u16string(u"cn\"$") + kFonts[Pick(0, 3)]);
    }
    if (Chance(20)) Add(u"pn" + IntStr(Pick(1, 9)));
  }

  // Attribute bits and an indicated-point number for the next entity. z4 and
  // z5 are never given together: the writer's S_Attr lets z5 win, so bits
  // 8 + 16 would come back as 16.
  void EntityMarks() {
    for (int bit = 1; bit <= 4; ++bit) {
      if (Chance(15)) Add(u"z" + IntStr(bit));
    }
    if (Chance(10)) Add(u"z5");
    if (lines_.size() >= 2 && lines_.back() == u"z5" &&
        lines_[lines_.size() - 2] == u"z4") {
      lines_.pop_back();
    }
    if (Chance(15)) {
      static const char16_t* kSuffixes[] = {u"", u"ln", u"ci", u"ch"};
      Add(u"hhp" + IntStr(Pick(1, 99)) + kSuffixes[Pick(0, 3)]);
    }
  }

  struct Pt {
    double x, y;
  };
  Pt Point() { return {Coord(), Coord()}; }
  static bool Same(const Pt& a, const Pt& b) {
    return a.x == b.x && a.y == b.y;
  }
  // n points, pairwise distinct.
  std::vector<Pt> Corners(int n) {
    std::vector<Pt> pts;
    while (static_cast<int>(pts.size()) < n) {
      const Pt p = Point();
      bool fresh = true;
      for (const Pt& q : pts) fresh = fresh && !Same(p, q);
      if (fresh) pts.push_back(p);
    }
    return pts;
  }
  Pt Vector() {
    Pt v{0, 0};
    while (v.x == 0 && v.y == 0) v = {Quarter(-5, 5), Quarter(-5, 5)};
    return v;
  }

  std::u16string Text() {
    static const char16_t* kTexts[] = {u"abc",
                                       u"A B  C",
                                       u"  leading",
                                       u"trailing  ",
                                       u"x=1 \"q\"",
                                       u"\u5BF8\u6CD5 \u30C6\u30AD\u30B9\u30C8",
                                       u"1,234.5",
                                       u"\u5168\u89D2\u3000\u7A7A\u767D",
                                       u"\U0001F600 smile",
                                       u"#"};
    return kTexts[Pick(0, 9)];
  }

  void PlainLine(const Pt& a, const Pt& b) {
    Add(Numbers(u"", {a.x, a.y, b.x, b.y}));
  }

  // Returns the number of segments.
  int32_t Polyline() {
    Add(u"pl");
    std::vector<Pt> pts = Corners(Pick(2, 5));
    for (size_t k = 1; k < pts.size(); ++k) {
      // Only bits and point numbers between segments: any setting line
      // would close the group.
      EntityMarks();
      PlainLine(pts[k - 1], pts[k]);
    }
    Add(u"#");
    return static_cast<int32_t>(pts.size()) - 1;
  }

  void Dimension() {
    const std::vector<Pt> line = Corners(2);
    const Pt at = Point();
    const Pt v = Vector();
    Add(u"msg");
    PlainLine(line[0], line[1]);
    Add(Numbers(u"cs", {at.x, at.y, v.x, v.y}) + u" \"" + Text());
  }

  void Solid(int corners) {
    if (Chance(75)) Add(u"lc10 " + IntStr(Pick(0, 16777215)));
    std::u16string line = u"sl";
    for (const Pt& p : Corners(corners)) {
      line += u" " + FloatStr(p.x) + u" " + FloatStr(p.y);
    }
    Add(line);
  }

  void RoundSolid(const char16_t* code) {
    if (Chance(75)) Add(u"lc10 " + IntStr(Pick(0, 16777215)));
    const std::u16string c = code;
    const double r = Positive(50) + 0.25;
    double last;
    if (c == u"sc") {
      static const int32_t kCodes[] = {0, 5, 100, -1};
      last = kCodes[Pick(0, 3)];
    } else if (c == u"se") {
      last = Chance(50) ? 0 : 100;
    } else {
      last = Pick(1, static_cast<int>(r * 4) - 1) * 0.25;  // inner radius
    }
    Add(Numbers(
        c, {Coord(), Coord(), r, Flatness(), Angle(), Angle(), Angle(), last}));
  }

  // Writes one entity (a polyline counts its segments) and returns how many
  // entities the reader stores for it.
  int32_t Entity() {
    const int kind = Pick(0, 16);
    if (kind != 1) EntityMarks();  // a polyline carries them per segment
    switch (kind) {
      case 0: {
        const std::vector<Pt> p = Corners(2);
        PlainLine(p[0], p[1]);
        return 1;
      }
      case 1:
        return Polyline();
      case 2:
        Add(Numbers(u"ci", {Coord(), Coord(), Positive(100)}));
        return 1;
      case 3:
        Add(Numbers(u"ci", {Coord(), Coord(), Positive(100), Angle(), Angle(),
                            Flatness(), Angle()}));
        return 1;
      case 4: {
        static const char16_t* kCodes[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                           u"cp", u"ct", u"ck", u"cz", u"c2"};
        const Pt at = Point();
        const Pt v = Vector();
        Add(Numbers(kCodes[Pick(0, 9)], {at.x, at.y, v.x, v.y}) + u" \"" +
            Text());
        return 1;
      }
      case 5:
        Add(Numbers(u"pt", {Coord(), Coord()}));
        return 1;
      case 6:
        Add(Numbers(u"pt", {Coord(), Coord(), Positive(4), Angle()}) + u" " +
            IntStr(Pick(-7, 11)));
        return 1;
      case 7:
        Dimension();
        return 1;
      case 8:
        Add(Numbers(u"BL", {Coord(), Coord()}) + u" part" + IntStr(Pick(1, 9)));
        return 1;
      case 9:
        Solid(2);
        return 1;
      case 10:
        Solid(3);
        return 1;
      case 11:
        Solid(4);
        return 1;
      case 12:
        RoundSolid(u"sc");
        return 1;
      case 13:
        RoundSolid(u"se");
        return 1;
      case 14:
        RoundSolid(u"so");
        return 1;
      default:
        RoundSolid(u"sg");
        return 1;
    }
  }

  std::mt19937 rng_;
  std::vector<std::u16string> lines_;
};

// ---- Comparable descriptions of entities -----------------------------------

std::string Real(double v) {
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

// IPNo is left out: indicated-point numbers are never written back. The
// value of colour 10 belongs to an entity only when its colour is 10. A line
// type or width shows only where the kind carries one (KindCarries): any
// other is whatever the pen held before it, in either file.
std::string AttrText(const TJwwEntAttr& a, const TJwwKindCarries& carries) {
  std::ostringstream s;
  s << "lg" << a.LGrp << " ly" << a.Lay << " c" << a.Col;
  if (a.Col == 10) s << "/" << a.SCol;
  if (carries.lineType) s << " lt" << a.Ltp;
  if (carries.width) s << " w" << a.Wid;
  s << " z" << a.Attr;
  return s.str();
}

std::string Reals(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += " " + Real(v);
  return s;
}

std::string LineText(const TJwwEntLine& l) {
  return AttrText(l.att, KindCarries(kKindLine)) + " crv" + std::to_string(l.CrvNo) +
         Reals({l.x1, l.y1, l.x2, l.y2});
}

// A text of its own carries what kind carries; a dimension's text, whose
// line carries a line type and width, shows them too.
std::string TextText(const TJwwEntText& t, int32_t kind) {
  std::ostringstream s;
  s << AttrText(t.att, KindCarries(kind)) << " no" << t.no << " cc" << t.cc
    << " cn" << t.cn << Reals({t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2})
    << " [" << platform::Utf16ToUtf8(t.fo) << "] ["
    << platform::Utf16ToUtf8(t.st) << "]";
  return s.str();
}

template <class Solid>
std::string SolidHead(const Solid& e, int32_t kind) {
  std::string s = AttrText(e.att, KindCarries(kind));
  if (e.att.Col == 10) s += " rgb" + std::to_string(e.Color);
  return s;
}

template <class Round>
std::string RoundText(const Round& e) {
  return Reals({e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da});
}

// One entity as text, with the attributes its kind carries.
std::string Describe(const TJGdata& d, const TJwwEntNo& e) {
  const std::string k = "kind" + std::to_string(e.yn) + " ";
  const TJwwKindCarries carries = KindCarries(e.yn);
  switch (e.yn) {
    case kKindLine:
      return k + LineText(d.EntLine[e.no]);
    case kKindCircle: {
      const TJwwEntCircle& c = d.EntCirc[e.no];
      return k + AttrText(c.att, carries) + Reals({c.cx, c.cy, c.cr});
    }
    case kKindArc: {
      const TJwwEntArc& a = d.EntArc[e.no];
      return k + AttrText(a.att, carries) +
             Reals({a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka});
    }
    case kKindText:
      return k + TextText(d.EntText[e.no], e.yn);
    case kKindPoint: {
      const TJwwEntPnt& p = d.EntPnt[e.no];
      return k + AttrText(p.att, carries) + Reals({p.px, p.py});
    }
    case kKindMark: {
      const TJwwEntMark& m = d.EntMark[e.no];
      return k + AttrText(m.att, carries) +
             Reals({m.px, m.py, m.bai, m.ang}) + " " + std::to_string(m.cod);
    }
    case kKindDim: {
      const TJwwEntDim& m = d.EntDim[e.no];
      return k + AttrText(m.att, carries) + " | " + LineText(m.lin) + " | " +
             TextText(m.txt, e.yn);
    }
    case kKindBlock:
      return k;
    case kKindSolid2: {
      const TJwwEntSld2& s = d.EntSld2[e.no];
      return k + SolidHead(s, e.yn) + Reals({s.x1, s.y1, s.x2, s.y2});
    }
    case kKindSolid3: {
      const TJwwEntSld3& s = d.EntSld3[e.no];
      return k + SolidHead(s, e.yn) +
             Reals({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3});
    }
    case kKindSolid4: {
      const TJwwEntSld4& s = d.EntSld4[e.no];
      return k + SolidHead(s, e.yn) +
             Reals({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4});
    }
    case kKindSolidC:
    case kKindSolidE: {
      const TJwwEntSldC& s = e.yn == kKindSolidE ? d.EntSldE[e.no] : d.EntSldC[e.no];
      return k + SolidHead(s, e.yn) + RoundText(s) + " " + std::to_string(s.fl);
    }
    case kKindSolidO:
    case kKindSolidG: {
      const TJwwEntSldD& s =
          e.yn == kKindSolidO ? d.EntSldO[e.no] : d.EntSldG[e.no];
      return k + SolidHead(s, e.yn) + RoundText(s) + Reals({s.ri});
    }
    default:
      return k + "?";
  }
}

std::vector<std::string> DescribeAll(const TJGdata& d) {
  std::vector<std::string> all;
  for (int32_t i = 0; i < d.EntN; ++i) all.push_back(Describe(d, d.EntNo[i]));
  return all;
}

// The entities of the original as S_EntAll gives them back: in sequence
// order, block references left out (they are not written back), every line
// a single line (curve number 0); a dimension's bits and its line's come
// back each to its own part.
std::vector<std::string> ExpectedFromEntAll(TJGdata& d) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < d.EntN; ++i) {
    const TJwwEntNo& e = d.EntNo[i];
    if (e.yn == kKindBlock) continue;
    if (e.yn == kKindLine) d.EntLine[e.no].CrvNo = 0;
    out.push_back(Describe(d, e));
  }
  return out;
}

// What S_EntAllp gives back, whatever its order (pinned line for line in
// reemit_test.cpp): the entities that are no polyline lines, in sequence
// order, and the polylines, each a list of its lines in sequence order
// (their curve numbers left out: the reader numbers them anew).
struct Regrouped {
  std::vector<std::string> others;
  std::multiset<std::vector<std::string>> polylines;
  bool operator==(const Regrouped&) const = default;
};

Regrouped Regroup(const TJGdata& d) {
  Regrouped r;
  std::map<int32_t, std::vector<std::string>> curves;
  for (int32_t i = 0; i < d.EntN; ++i) {
    const TJwwEntNo& e = d.EntNo[i];
    if (e.yn == kKindBlock) continue;
    if (e.yn == kKindLine && d.EntLine[e.no].CrvNo > 0) {
      TJwwEntLine line = d.EntLine[e.no];
      line.CrvNo = 0;
      curves[d.EntLine[e.no].CrvNo].push_back(LineText(line));
    } else {
      r.others.push_back(Describe(d, e));
    }
  }
  for (auto& [crv, lines] : curves) r.polylines.insert(std::move(lines));
  return r;
}

// ---- The round trip ---------------------------------------------------------

std::string Utf8WithMark(const std::u16string& text) {
  return "\xEF\xBB\xBF" + platform::Utf16ToUtf8(text);
}

// Reads the drawing from a file into original, writes it back with reemit,
// saves it, and reads the saved file into reread.
template <class Reemit>
void RoundTrip(const Drawing& drawing, TJGdata& original, TJGdata& reread,
               Reemit reemit) {
  ScratchDir dir;
  ASSERT_TRUE(
      dir.WriteFile(u"in.txt", Utf8WithMark(drawing.header + drawing.body)));
  original.OpenTempFile(dir.Path(u"in.txt"));
  ASSERT_EQ(original.EntN, drawing.entities) << "the generator's drawing";
  original.S_Init();
  reemit(original);
  ASSERT_TRUE(original.SaveTempFile(dir.Path(u"out.txt")));
  // The written file carries no text-type table; the host keeps its own,
  // which is the table of the file it handed over.
  reread.ParseText(drawing.header);
  reread.OpenTempFile(dir.Path(u"out.txt"));
  EXPECT_TRUE(reread.MojiCode);
}

constexpr int kDrawings = 40;
constexpr int kEntitiesPerDrawing = 60;

TEST(RoundTrip, EntAllGivesBackEveryEntity) {
  std::set<int32_t> kinds_seen;
  for (uint32_t seed = 1; seed <= kDrawings; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Drawing drawing =
        DrawingGenerator(seed).Generate(kEntitiesPerDrawing);
    TJGdata original;
    TJGdata reread;
    ASSERT_NO_FATAL_FAILURE(RoundTrip(
        drawing, original, reread,
        [](TJGdata& d) { d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }));
    for (int32_t i = 0; i < original.EntN; ++i) {
      kinds_seen.insert(original.EntNo[i].yn);
    }
    EXPECT_EQ(DescribeAll(reread), ExpectedFromEntAll(original));
  }
  // The generator must have reached every kind, polyline lines included.
  EXPECT_EQ(kinds_seen.size(), 15u);
}

TEST(RoundTrip, EntAllpGivesBackPolylinesWithTheirGrouping) {
  int32_t curves_seen = 0;
  for (uint32_t seed = 101; seed < 101 + kDrawings; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Drawing drawing =
        DrawingGenerator(seed).Generate(kEntitiesPerDrawing);
    TJGdata original;
    TJGdata reread;
    ASSERT_NO_FATAL_FAILURE(RoundTrip(
        drawing, original, reread,
        [](TJGdata& d) { d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }));
    for (int32_t k = 0; k < reread.EntLineN; ++k) {
      curves_seen = std::max(curves_seen, reread.EntLine[k].CrvNo);
    }
    EXPECT_TRUE(Regroup(reread) == Regroup(original));
  }
  EXPECT_GT(curves_seen, 1);
}

}  // namespace
