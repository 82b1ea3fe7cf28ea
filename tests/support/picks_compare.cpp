/*
 * Turns each entity of two readings into one line of text and compares the texts, so that a
 * mismatch can be reported as it stands. Describe builds the text through Description; a map of
 * polyline groups, one for each side, is passed from call to call and carries the group numbers
 * through a whole comparison. OtherPicksDiffer walks the input in the order HostOrder gives and
 * the answer from front to back, while NumbersDiffer takes its order from the caller. WhyRefused
 * and WhyEditLeavesNothing parse the file bytes themselves and give their reason as text.
 */
#include "tests/support/picks_compare.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"
#include "tests/support/encoded_bytes.h"
#include "tool/form/Unit1.h"
#include "util/tolerances.h"

namespace {

// Only the low four bits count: 10 gives "A", and 16 gives "0" again.
std::u16string Hex(int32_t v) { return std::u16string(1, u"0123456789ABCDEF"[v & 15]); }

std::u16string Reals(std::u16string line, std::initializer_list<double> values) {
  for (double v : values) line += u" " + ExactFloatStr(v);
  return line;
}

// One entity as text: every field the host reads back for its kind, or
// (numbersOnly) its kind and its numbers.
class Description {
 public:
  // The map is held by reference, so numbers given while describing one entity still hold for the
  // next. It must outlive this object.
  Description(bool numbersOnly, std::map<int32_t, int32_t>& groups)
      : numbersOnly_(numbersOnly), groups_(groups) {}

  // Moves the text out, so call it once, after the last field.
  std::string Take() { return std::move(text_); }

  void Kind(int32_t kind) { Add("kind", std::to_string(kind)); }
  void Int(const char* name, int32_t v) {
    if (!numbersOnly_) Add(name, std::to_string(v));
  }
  // Bit for bit: 17 significant digits tell every double apart. Only the
  // sign of a zero is not compared, as the writer writes no "-0".
  void Real(const char* name, double v) {
    // -0.0 compares equal to 0, so this replaces it by +0; %.17g would otherwise print "-0" and
    // the texts would differ.
    if (v == 0) v = 0;
    // The longest result has 24 characters (sign, 17 digits, point, "e-308"), so 40 is ample.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    Add(name, buf);
  }
  void Text(const char* name, std::u16string_view t) {
    if (numbersOnly_) return;
    std::string s;
    for (char16_t c : t) {
      if (c >= 0x20 && c < 0x7F) {
        s.push_back(static_cast<char>(c));
      } else {
        // Backslash, u, four digits and the closing null take 7 bytes, and a char16_t never needs
        // a fifth digit.
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
        s += buf;
      }
    }
    Add(name, "\"" + s + "\"");
  }
  // Lines of one polyline group get one number, counted in the order
  // compared, so that two readings agree iff they group alike.
  void Group(int32_t crv) {
    // Curve numbers 7, 7, 3 become 1, 1, 2, and so do 4, 4, 9 in the other reading. Numbers of 0
    // or below stay 0, for no group.
    int32_t id = 0;
    if (crv > 0) {
      const auto found = groups_.find(crv);
      id = found != groups_.end() ? found->second
                                  : groups_.emplace(crv, static_cast<int32_t>(groups_.size()) + 1)
                                        .first->second;
    }
    Int("group", id);
  }
  // Layers and bits, which every kind carries.
  void Placed(const TJwwEntAttr& a) {
    Int("lg", a.LGrp);
    Int("ly", a.Lay);
    Int("bits", a.Attr);
  }
  void Colour(const TJwwEntAttr& a, int32_t rgb) {
    Int("col", a.Col);
    if (a.Col == 10) Int("rgb", rgb);  // any other colour leaves it unused
  }
  void Stroke(const TJwwEntAttr& a) {
    Placed(a);
    Colour(a, a.SCol);
    Int("lt", a.Ltp);
    Int("lw", a.Wid);
  }
  void Text(const TJwwEntText& t) {
    Placed(t.att);
    Int("no", t.no);
    Int("cc", t.cc);
    Int("cn", t.cn);
    Real("mw", t.mw);
    Real("mh", t.mh);
    Real("md", t.md);
    Int("tcol", t.att.Col);
    Real("x1", t.x1);
    Real("y1", t.y1);
    Real("x2", t.x2);
    Real("y2", t.y2);
    Text("fo", t.fo);
    Text("st", t.st);
  }
  // The values carry no names and are told apart by their place alone, so a new value must be
  // added in the one list that serves both sides.
  void Reals(std::initializer_list<double> values) {
    for (double v : values) Real("", v);
  }

 private:
  void Add(const char* name, const std::string& value) {
    text_ += name;
    text_ += '=';
    text_ += value;
    text_ += ' ';
  }
  bool numbersOnly_;
  std::map<int32_t, int32_t>& groups_;
  std::string text_;
};

std::string Describe(const TJGdata& jg, int32_t pos, bool numbersOnly,
                     std::map<int32_t, int32_t>& groups) {
  Description d(numbersOnly, groups);
  // pos counts all entities in sequence, while e.no counts within the array of the entity's own
  // kind. The kind is written first, so entities of different kinds never give equal texts.
  const TJwwEntNo e = jg.EntNo[pos];
  d.Kind(e.yn);
  switch (e.yn) {
    case kKindLine: {
      const TJwwEntLine& l = jg.EntLine[e.no];
      d.Stroke(l.att);
      d.Group(l.CrvNo);
      d.Reals({l.x1, l.y1, l.x2, l.y2});
      break;
    }
    case kKindCircle: {
      const TJwwEntCircle& c = jg.EntCirc[e.no];
      d.Stroke(c.att);
      d.Reals({c.cx, c.cy, c.cr});
      break;
    }
    case kKindArc: {
      const TJwwEntArc& a = jg.EntArc[e.no];
      d.Stroke(a.att);
      d.Reals({a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka});
      break;
    }
    case kKindText:
      d.Text(jg.EntText[e.no]);
      break;
    case kKindPoint: {
      const TJwwEntPnt& p = jg.EntPnt[e.no];
      d.Placed(p.att);
      d.Int("pcol", p.att.Col);
      d.Int("lw", p.att.Wid);
      d.Reals({p.px, p.py});
      break;
    }
    case kKindMark: {
      const TJwwEntMark& m = jg.EntMark[e.no];
      d.Placed(m.att);
      d.Int("pcol", m.att.Col);
      d.Int("lw", m.att.Wid);
      d.Reals({m.px, m.py, m.bai, m.ang});
      d.Int("cod", m.cod);
      break;
    }
    case kKindDim: {
      const TJwwEntDim& m = jg.EntDim[e.no];
      d.Placed(m.att);
      // The dimension, its line and its text each have attributes of their own, so layers and bits
      // are written three times and a change in any one of them shows.
      d.Stroke(m.lin.att);
      d.Reals({m.lin.x1, m.lin.y1, m.lin.x2, m.lin.y2});
      d.Text(m.txt);
      break;
    }
    case kKindBlock: {
      const TJwwEntBlk& b = jg.EntBlk[e.no];
      d.Placed(b.att);
      d.Reals({b.px, b.py});
      d.Text("name", b.nam);
      break;
    }
    case kKindSolid2: {
      const TJwwEntSld2& s = jg.EntSld2[e.no];
      d.Placed(s.att);
      d.Colour(s.att, s.Color);
      d.Int("lw", s.att.Wid);
      d.Reals({s.x1, s.y1, s.x2, s.y2});
      break;
    }
    case kKindSolid3: {
      const TJwwEntSld3& s = jg.EntSld3[e.no];
      d.Placed(s.att);
      d.Colour(s.att, s.Color);
      d.Reals({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3});
      break;
    }
    case kKindSolid4: {
      const TJwwEntSld4& s = jg.EntSld4[e.no];
      d.Placed(s.att);
      d.Colour(s.att, s.Color);
      d.Reals({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4});
      break;
    }
    case kKindSolidC:
    case kKindSolidE: {
      // Two kinds share this struct but lie in separate arrays, so the kind must choose the array
      // before e.no is used as an index.
      const TJwwEntSldC& s = e.yn == kKindSolidC ? jg.EntSldC[e.no] : jg.EntSldE[e.no];
      d.Placed(s.att);
      d.Colour(s.att, s.Color);
      if (e.yn == kKindSolidE) d.Int("lw", s.att.Wid);
      d.Reals({s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da});
      d.Int("fl", s.fl);
      break;
    }
    case kKindSolidO:
    case kKindSolidG: {
      const TJwwEntSldD& s = e.yn == kKindSolidO ? jg.EntSldO[e.no] : jg.EntSldG[e.no];
      d.Placed(s.att);
      d.Colour(s.att, s.Color);
      d.Reals({s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri});
      break;
    }
    // Such an entity is described by its kind alone, so two of them agree whenever their kinds do.
    default:
      break;
  }
  return d.Take();
}

// The polyline group of the line at position i, 0 for none.
int32_t CurveAt(const TJGdata& jg, int32_t i) {
  const TJwwEntNo e = jg.EntNo[i];
  // A negative curve number counts as no group, as it does in Description::Group.
  return e.yn == kKindLine ? std::max(jg.EntLine[e.no].CrvNo, 0) : 0;
}

// The positions of in's picks in the order the host must get them back:
// the host's order, with the edited line (whose pieces stand in its place)
// and each polyline group whole at the place of its first line but the
// edited one.
std::vector<int32_t> HostOrder(const TJGdata& in, int32_t edited) {
  // With curve numbers 5, 0, 5, 0 and no edited line (-1), the order is 0, 2, 1, 3. If position 0
  // is the edited line, it stands alone and the order is 0, 1, 2, 3. Every position appears
  // exactly once.
  std::vector<int32_t> order;
  // Looking up a new curve number adds it as false, so the first line met writes the group and
  // later ones are skipped.
  std::map<int32_t, bool> groupWritten;
  for (int32_t i = 0; i < in.EntN; ++i) {
    const int32_t crv = i == edited ? 0 : CurveAt(in, i);
    if (crv == 0) {
      order.push_back(i);
    } else if (!groupWritten[crv]) {
      groupWritten[crv] = true;
      // Starting at i misses nothing: an earlier line of the group, other than the edited one,
      // would already have written it.
      for (int32_t j = i; j < in.EntN; ++j) {
        if (j != edited && CurveAt(in, j) == crv) order.push_back(j);
      }
    }
  }
  return order;
}

}  // namespace

std::u16string HostSettingsLines(const TJGdata& in) {
  std::u16string w = u"hcw", h = u"hch", dd = u"hcd", c = u"hcc";
  for (int k = 1; k <= 10; ++k) {
    w += u" " + ExactFloatStr(in.Mojisyu[k].W);
    h += u" " + ExactFloatStr(in.Mojisyu[k].H);
    dd += u" " + ExactFloatStr(in.Mojisyu[k].D);
    c += u" " + IntStr(in.Mojisyu[k].C);
  }
  std::u16string text = w + u"\n" + h + u"\n" + dd + u"\n" + c + u"\n";
  text += u"lg" + Hex(in.CurLGrp) + u"\nly" + Hex(in.CurLay) + u"\n";
  // Colour 10 needs its own colour value beside it: CurSCol 255 gives "lc10 255", whereas colour 3
  // gives just "lc3".
  text += in.CurCol == 10 ? u"lc10 " + IntStr(in.CurSCol) : u"lc" + IntStr(in.CurCol);
  text += u"\nlt" + IntStr(in.CurLtp) + u"\n";
  if (in.WidF) text += u"lw" + IntStr(in.CurWid) + u"\n";
  // Type 0 is not among the table entries 1 to 10 written above, so its four values go out with
  // it.
  text += in.CurMjs == 0 ? Reals(u"cn0", {in.CurMjsW, in.CurMjsH, in.CurMjsD,
                                          static_cast<double>(in.CurMjsC)})
                         : u"cn" + IntStr(in.CurMjs);
  text += u"\n";
  if (!in.CurFont.empty()) text += u"cn\"$" + in.CurFont + u"\n";
  return text;
}

void ReadExchange(TJGdata& jg, std::string_view bytes, std::u16string_view prefix) {
  bool utf8 = false;
  // The prefix is joined on after decoding, because the mark is recognised at the start of the
  // bytes.
  const std::u16string text = std::u16string(prefix) + platform::DecodeByMark(bytes, utf8);
  jg.ParseText(text);
  jg.MojiCode = utf8;
}

int32_t EditedLine(const TJGdata& in) {
  for (int32_t i = 0; i < in.EntN; ++i) {
    // The first line need not be the first entity: after one text, it is at position 1.
    if (in.EntNo[i].yn == kKindLine && in.EntNo[i].no == 0) return i;
  }
  return -1;
}

std::string OtherPicksDiffer(const TJGdata& in, const TJGdata& out) {
  const int32_t edited = EditedLine(in);
  const std::vector<int32_t> order = HostOrder(in, edited);
  const int32_t others = static_cast<int32_t>(order.size()) - (edited >= 0 ? 1 : 0);
  // With 5 picks, one of them edited, others is 4: an answer of 6 entities holds 2 pieces, and one
  // of 3 gives -1 and is reported. Past this check, at cannot run beyond out.EntN in the loop
  // below.
  const int32_t pieces = out.EntN - others;
  if (pieces < 0 || pieces > 2 || (edited < 0 && pieces != 0)) {
    return "the answer holds " + std::to_string(out.EntN) + " entities for " +
           std::to_string(others) + " other picks";
  }
  // The maps have to last for the whole walk. A fresh one for each pick would number every group 1
  // and hide a line that moved to another group.
  std::map<int32_t, int32_t> inGroups, outGroups;
  int32_t at = 0;  // the next entity of the answer
  for (const int32_t pos : order) {
    if (pos != edited) {
      const std::string want = Describe(in, pos, false, inGroups);
      const std::string got = Describe(out, at++, false, outGroups);
      if (want != got) {
        return "pick " + std::to_string(pos) + ": read " + want + "\n  came back " + got;
      }
      continue;
    }
    // The pieces, in the edited line's place: single lines with its
    // attributes, its bits included.
    for (const int32_t end = at + pieces; at < end; ++at) {
      const TJwwEntNo e = out.EntNo[at];
      const std::string piece = "the piece at " + std::to_string(at);
      if (e.yn != kKindLine) return piece + " is no line";
      // Index 0 is right here because EditedLine looks for the line whose index is 0.
      const TJwwEntAttr& a = in.EntLine[0].att;
      const TJwwEntAttr& b = out.EntLine[e.no].att;
      // A piece must stand outside any polyline group, even if the edited line belonged to one.
      if (b.LGrp != a.LGrp || b.Lay != a.Lay || b.Col != a.Col || b.Ltp != a.Ltp ||
          b.Attr != a.Attr || out.EntLine[e.no].CrvNo != 0) {
        return piece + " lost the edited line's attributes";
      }
    }
  }
  return {};
}

std::vector<int32_t> SequenceOrder(const TJGdata& jg) {
  std::vector<int32_t> order;
  for (int32_t i = 0; i < jg.EntN; ++i) order.push_back(i);
  return order;
}

std::vector<int32_t> GroupedOrder(const TJGdata& jg) {
  std::vector<int32_t> single, grouped;
  for (int32_t i = 0; i < jg.EntN; ++i) (CurveAt(jg, i) > 0 ? grouped : single).push_back(i);
  // Curve numbers 5, 0, 3, 5 give the order 1, 2, 0, 3. The sort has to be stable, so that lines
  // of one group keep their sequence order.
  std::stable_sort(grouped.begin(), grouped.end(),
                   [&](int32_t a, int32_t b) { return CurveAt(jg, a) < CurveAt(jg, b); });
  single.insert(single.end(), grouped.begin(), grouped.end());
  return single;
}

std::string NumbersDiffer(const TJGdata& a, const std::vector<int32_t>& order, const TJGdata& b) {
  // This comes first because the loop indexes order by the positions of b.
  if (static_cast<int32_t>(order.size()) != b.EntN) {
    return std::to_string(order.size()) + " entities written, " + std::to_string(b.EntN) +
           " read back";
  }
  // Describe asks for the maps, but with numbers only no group number reaches the text, so a
  // change of grouping alone is not reported here.
  std::map<int32_t, int32_t> aGroups, bGroups;
  for (int32_t k = 0; k < b.EntN; ++k) {
    const std::string first = Describe(a, order[k], true, aGroups);
    const std::string second = Describe(b, k, true, bGroups);
    if (first != second) {
      return "entity " + std::to_string(order[k]) + ": " + first + "\n  read back " + second;
    }
  }
  return {};
}

bool AllWriteBackExactly(const TJGdata& jg) {
  for (int32_t i = 0; i < jg.EntN; ++i) {
    if (!jg.WritesBackExactly(i)) return false;
  }
  return true;
}

std::string WhyRefused(std::string_view bytes, int32_t mode) {
  TJGdata in;
  ReadExchange(in, bytes);
  for (const TModeEntry& m : TForm1::ModeList()) {
    if (m.number != mode) continue;
    for (const int32_t n : m.points) {
      // A 0 in the table names no point and is passed over. A mode that is not in the list has no
      // points checked.
      if (n != 0 && !in.IPoints[n].flg) {
        return "indicated point " + std::to_string(n) + " not delivered";
      }
    }
  }
  // 24 is the bits 8 and 16, and both must be set: an Attr of 8 passes, while 25 is refused.
  if (in.EntLineN > 0 && (in.EntLine[0].att.Attr & 24) == 24) {
    return "the edited line has both z4 and z5, which its pieces would lose";
  }
  const auto typeOutOfRange = [](const TJwwEntText& t) { return t.cn < 0 || t.cn > 10; };
  for (int32_t i = 0; i < in.EntTextN; ++i) {
    if (typeOutOfRange(in.EntText[i])) return "a text of type " + std::to_string(in.EntText[i].cn);
  }
  for (int32_t i = 0; i < in.EntDimN; ++i) {
    if (typeOutOfRange(in.EntDim[i].txt)) return "a dimension text of type " + std::to_string(in.EntDim[i].txt.cn);
  }
  in.S_Init();
  // The edited line is left out, so the answer has no pieces, a count that OtherPicksDiffer
  // accepts.
  in.S_EntAllBut(EditedLine(in), nullptr);
  TJGdata anyway;
  ReadExchange(anyway, EncodeOutput(in), HostSettingsLines(in));
  return OtherPicksDiffer(in, anyway);
}

std::string WhyEditLeavesNothing(std::string_view bytes, int32_t mode) {
  TJGdata in;
  ReadExchange(in, bytes);
  if (in.EntLineN == 0) return "";
  const TJwwEntLine& l = in.EntLine[0];
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  // This must precede the division in the lambda below: past it, one difference reaches the
  // tolerance, so length is not 0.
  if (std::fabs(dx) < kDrawTol && std::fabs(dy) < kDrawTol) return "the edited line has no length";
  const double length = std::sqrt(dx * dx + dy * dy);
  // A point's signed distance from the start along the line.
  const auto at = [&](int k) {
    // On a line from (0, 0) to (100, 0), the point (30, 20) gives (30 * 100 + 20 * 0) / 100 = 30.
    // A point before the start gives a negative value, one past the end more than length.
    return ((in.IPoints[k].x - l.x1) * dx + (in.IPoints[k].y - l.y1) * dy) / length;
  };
  const auto none = [](double from, double to) { return std::fabs(to - from) < kDrawTol; };
  if (mode == 8) {
    const double q = at(2);
    // Point 1 chooses the end that moves to point 2. With length 100 and point 2 at 30, point 1 at
    // 80 leaves 0 to 30, and point 1 at 20 leaves 30 to 100. At exactly half, the far end moves.
    const bool endMoves = at(1) >= length / 2;
    return none(endMoves ? 0 : q, endMoves ? q : length) ? "the moved end meets the other" : "";
  }
  // Sorting the two positions makes the result independent of the order in which the points were
  // indicated.
  const double a = std::fmin(at(2), at(3)), b = std::fmax(at(2), at(3));
  const bool aBefore = a < kDrawTol, bPast = b > length - kDrawTol;
  if (mode == 7) {
    // Mode 7 keeps the part between the points, cut to the line: -5 and 40 leave 0 to 40.
    return none(aBefore ? 0 : a, bPast ? length : b) ? "the kept piece has no length" : "";
  }
  if (mode == 6 && !(aBefore && bPast)) {
    // Mode 6 keeps what lies outside the points: 30 and 70 on length 100 leave 0 to 30 and 70 to
    // 100. A side whose point is at or beyond the line's end has no piece.
    const bool first = !aBefore && !none(0, a), second = !bPast && !none(b, length);
    return first || second ? "" : "both pieces have no length";
  }
  return "";
}
