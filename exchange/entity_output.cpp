// Entity commands: each formats one entity as the host's line(s) and appends
// them with SendMem, or writes nothing for a degenerate entity or one with a
// non-finite number. Reals are written in the output's current form (exact
// while re-emission writes a held entity back). Also the polyline store,
// written as a "pl" ... "#" group.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/append_entity.h"
#include "exchange/data_private.h"
#include "exchange/entity_rules.h"
#include "exchange/line_fields.h"
#include "exchange/text_kinds.h"
#include "platform/Encoding.h"

using namespace entity_rules;
using exchange_line::AppendInt;
using exchange_line::AppendReals;
using exchange_line::StartLine;

namespace {

// code followed by the values; an empty code gives the plain line form.
void SendReals(TJGdata& jg, TRealForm form, std::string_view code,
               std::initializer_list<double> values) {
  std::string& line = StartLine(code);
  AppendReals(line, values, form);
  jg.SendMemUtf8(line);
}

// code, the values, then the integer cod last.
void SendRealsAndCode(TJGdata& jg, TRealForm form, std::string_view code,
                      std::initializer_list<double> values, int32_t cod) {
  std::string& line = StartLine(code);
  AppendReals(line, values, form);
  AppendInt(line, cod);
  jg.SendMemUtf8(line);
}

// code, the four reals, then the text after one double quote: the reader takes
// the rest of the line, spaces included, as the text.
void SendText(TJGdata& jg, TRealForm form, std::string_view code, double x1, double y1,
              double x2, double y2, std::u16string_view text) {
  std::string& line = StartLine(code);
  AppendReals(line, {x1, y1, x2, y2}, form);
  line.append(" \"");
  platform::AppendUtf8(text, line);
  jg.SendMemUtf8(line);
}

// A circular solid with its code, unless it cannot be drawn.
void SendRound(TJGdata& jg, TRealForm form, std::string_view code, double x, double y,
               double r, double h, double ka, double sa, double da, int32_t cod) {
  if (!RoundDrawn(x, y, r, h, ka, sa, da)) return;
  SendRealsAndCode(jg, form, code, {x, y, r, h, ka, sa, da}, cod);
}

// A ring solid with its inner radius, unless it cannot be drawn.
void SendRing(TJGdata& jg, TRealForm form, std::string_view code, double x, double y,
              double r, double h, double ka, double sa, double da, double ri) {
  if (!RingDrawn(x, y, r, h, ka, sa, da, ri)) return;
  SendReals(jg, form, code, {x, y, r, h, ka, sa, da, ri});
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  S_Line({x1, y1, private_->real_form}, {x2, y2, private_->real_form});
}

void TJGdata::S_Line(const TLinePoint& from, const TLinePoint& to) {
  if (!LineDrawn(from.x, from.y, to.x, to.y, from.form, to.form)) return;
  std::string& line = StartLine("");
  AppendReals(line, {from.x, from.y}, from.form);
  AppendReals(line, {to.x, to.y}, to.form);
  SendMemUtf8(line);
}

void TJGdata::S_Ten(double x, double y) {
  if (!AllFinite({x, y})) return;
  SendReals(*this, private_->real_form, "pt", {x, y});
}

// An unknown code or a zero size factor is replaced; the mark is kept.
void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
  if (!AllFinite({x, y, bai, ang})) return;
  SendRealsAndCode(*this, private_->real_form, "pt", {x, y, MarkSize(bai), ang}, MarkCode(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  S_Circle(x, y, r, private_->real_form);
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea,
                    double h, double ka) {
  if (!ArcDrawn(x, y, r, sa, ea, h, ka)) return;
  SendReals(*this, private_->real_form, "ci", {x, y, r, sa, ea, h, ka});
}

void TJGdata::S_Circle(double x, double y, double r, TRealForm form) {
  if (!CircleDrawn(x, y, r)) return;
  SendReals(*this, form, "ci", {x, y, r});
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea,
                    double h, double ka, TRealForm curve) {
  if (!ArcDrawn(x, y, r, sa, ea, h, ka)) return;
  std::string& line = StartLine("ci");
  AppendReals(line, {x, y, r}, curve);
  AppendReals(line, {sa, ea}, TRealForm::kRounded);
  AppendReals(line, {h, ka}, curve);
  SendMemUtf8(line);
}

// (x2, y2) is the text's direction vector; the text is written unchanged, its
// spaces included.
void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if (!TextDrawn(x1, y1, x2, y2, m)) return;
  SendText(*this, private_->real_form, kTextCodes[TextKindInRange(no)], x1, y1, x2, y2, m);
}

// "msg", the dimension line and its "cs" text: the triple the reader takes as
// one dimension. A blank text is replaced by the line's length.
void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2,
                    std::u16string_view m) {
  if (!DimDrawn(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, private_->real_form)) return;
  std::u16string length_text;
  m = DimensionText(m, lx1, ly1, lx2, ly2, length_text);
  if (m.empty()) return;
  SendMem(u"msg");
  SendReals(*this, private_->real_form, "", {lx1, ly1, lx2, ly2});
  SendText(*this, private_->real_form, kTextCodes[kDimensionTextKind], tx1, ty1, tx2, ty2, m);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (!LineDrawn(x1, y1, x2, y2, private_->real_form, private_->real_form)) return;
  SendReals(*this, private_->real_form, "sl", {x1, y1, x2, y2});
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3,
                       double y3) {
  if (!TriangleDrawn(x1, y1, x2, y2, x3, y3, private_->real_form)) return;
  SendReals(*this, private_->real_form, "sl", {x1, y1, x2, y2, x3, y3});
}

// Two neighbouring corners that coincide leave the triangle of the other
// three; coincident opposite corners leave nothing (MergeCorners).
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4) {
  if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) return;
  const double x[] = {x1, x2, x3, x4}, y[] = {y1, y2, y3, y4};
  int k[4];
  switch (MergeCorners(x, y, k, WrittenAlike(private_->real_form))) {
    case 4: return SendReals(*this, private_->real_form, "sl", {x1, y1, x2, y2, x3, y3, x4, y4});
    case 3: return S_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
    default: return;
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka,
                       double sa, double da, int32_t cod) {
  if (IsSolidCCode(cod)) SendRound(*this, private_->real_form, "sc", x, y, r, h, ka, sa, da, cod);
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka,
                       double sa, double da, int32_t cod) {
  if (IsSolidDCode(cod)) SendRound(*this, private_->real_form, "se", x, y, r, h, ka, sa, da, cod);
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  SendRing(*this, private_->real_form, "so", x, y, r, h, ka, sa, da, ri);
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka,
                       double sa, double da, double ri) {
  SendRing(*this, private_->real_form, "sg", x, y, r, h, ka, sa, da, ri);
}

// ---- Polyline groups and the polyline store ----

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  AppendGrowing(t_PLine, t_PLineN) = TJwwPLine{px1, py1, px2, py2};
}

// One segment is a plain line; two or more form a "pl" ... "#" group. The
// store is kept, so a second call writes it again.
// The group's brackets follow the segments S_Line draws, not those stored:
// "pl" and "#" with nothing between them would be an empty polyline.
void TJGdata::S_PLine() {
  int32_t drawn = 0;
  for (int32_t i = 0; i < t_PLineN && drawn < 2; ++i) {
    const TJwwPLine& s = t_PLine[i];
    if (LineDrawn(s.x1, s.y1, s.x2, s.y2, private_->real_form, private_->real_form)) ++drawn;
  }
  if (drawn == 0) return;
  const bool group = drawn >= 2;
  if (group) S_PLineStart();
  for (int32_t i = 0; i < t_PLineN; ++i) {
    const TJwwPLine& s = t_PLine[i];
    S_Line(s.x1, s.y1, s.x2, s.y2);
  }
  if (group) S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}
