// The plain A_ adders: each appends one entity to its list and to EntNo,
// stored as the reader stores one, with the pen state as its attributes.
// Degenerate geometry adds nothing; a few values are brought into range.
#include <cmath>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/append_entity.h"
#include "exchange/data_private.h"
#include "exchange/entity_rules.h"
#include "exchange/line_fields.h"
#include "exchange/text_kinds.h"
#include "exchange/text_types.h"

using namespace entity_rules;

// Turns call arguments into entity records, with the pen state supplying the attributes, colours
// and font. Tests that can refuse an entity come before AppendEntity, because that call already
// writes the EntNo entry and raises both counts; returning after it would leave an empty record in
// the drawing sequence. With EntN 5 and EntLineN 2, a new line becomes EntLine[2], announced by
// EntNo[5] with no = 2. The reference it returns is good only until that list grows again. The
// overloads taking attributes compare the count before and after and patch the last record, so an
// adder may append at most one.
void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& e = AppendEntity(*this, private_->pen, EntLine, EntLineN, kKindLine);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& e = AppendEntity(*this, private_->pen, EntPnt, EntPntN, kKindPoint);
  // Replaces the colour from the pen's Attributes() with the point colour, which A_PCol sets apart
  // from the line colour.
  e.att.Col = private_->pen.w_PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang,
                     int32_t acod) {
  TJwwEntMark& e = AppendEntity(*this, private_->pen, EntMark, EntMarkN, kKindMark);
  e.att.Col = private_->pen.w_PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = MarkSize(abai);
  e.ang = aang;
  e.cod = MarkCode(acod);
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (ZeroRadius(ar)) return;
  TJwwEntCircle& e = AppendEntity(*this, private_->pen, EntCirc, EntCircN, kKindCircle);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  // Only radius and flatness are tested; the angles are stored as given, even when start and end
  // are equal.
  if (ZeroRadius(ar) || ZeroFlatness(ah)) return;
  TJwwEntArc& e = AppendEntity(*this, private_->pen, EntArc, EntArcN, kKindArc);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  e.he = ah;
  e.ka = aka;
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2,
                     double ay2, std::u16string_view am) {
  // ax2, ay2 is a direction vector, not an end point, so it is tested against zero and not against
  // ax1, ay1.
  if (ZeroVector(ax2, ay2) || IsBlank(am)) return;
  // Copied before the list grows: am may be a text the list already holds.
  std::u16string text(am);
  TJwwEntText& e = AppendEntity(*this, private_->pen, EntText, EntTextN, kKindText);
  e.no = TextKindInRange(ano);
  FillTextType(e, private_->pen, Mojisyu);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.fo = private_->pen.w_Font;
  e.st = std::move(text);
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  std::u16string length_text;
  // The text gets its own storage before EntDim grows, so m may refer to a dimension text already
  // in that list.
  std::u16string text(DimensionText(m, lx1, ly1, lx2, ly2, length_text));
  if (text.empty()) return;
  TJwwEntDim& e = AppendEntity(*this, private_->pen, EntDim, EntDimN, kKindDim);
  // AppendEntity fills only e.att; the line and the text inside the dimension carry attribute
  // records of their own.
  e.lin.att = private_->pen.Attributes();
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  e.txt.att = private_->pen.Attributes();
  e.txt.no = kDimensionTextKind;
  FillTextType(e.txt, private_->pen, Mojisyu);
  e.txt.x1 = tx1;
  e.txt.y1 = ty1;
  e.txt.x2 = tx2;
  e.txt.y2 = ty2;
  e.txt.fo = private_->pen.w_Font;
  e.txt.st = std::move(text);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& e = AppendEntity(*this, private_->pen, EntSld2, EntSld2N, kKindSolid2);
  // The right side is built in full before e is overwritten, so the attributes AppendEntity stored
  // are carried over.
  e = TJwwEntSld2{e.att, private_->pen.w_SlCol, ax1, ay1, ax2, ay2};
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  if (DegenerateTriangle(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  TJwwEntSld3& e = AppendEntity(*this, private_->pen, EntSld3, EntSld3N, kKindSolid3);
  e = TJwwEntSld3{e.att, private_->pen.w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3};
}

// A quadrilateral with two neighbouring corners on each other becomes the
// triangle of the other three; one whose opposite corners meet is dropped
// (MergeCorners), as the writer does.
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  const double x[] = {ax1, ax2, ax3, ax4}, y[] = {ay1, ay2, ay3, ay4};
  int k[4];
  const int kept = MergeCorners(x, y, k);
  if (kept == 3) {
    // Corners (0,0), (0,0), (4,0), (4,3) leave the triangle (0,0), (4,0), (4,3). It passes
    // A_Solid3's own test, so it may still add nothing, and it lands in EntSld3, which is why the
    // overload with attributes watches both counts.
    A_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
  } else if (kept == 4) {
    TJwwEntSld4& e = AppendEntity(*this, private_->pen, EntSld4, EntSld4N, kKindSolid4);
    e = TJwwEntSld4{e.att, private_->pen.w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4};
  }
}

namespace {

bool BadRound(double ar, double ah) { return ZeroRadius(ar) || ZeroFlatness(ah); }

// Adds a circular or ring solid (kinds 12 to 15); last is its last field,
// the code fl or the inner radius ri.
template <class Solid, class Last>
void AddRound(TJGdata& d, const TPenState& pen, std::vector<Solid>& list, int32_t& n,
              int32_t kind, double ax, double ay, double ar, double ah, double aka,
              double asa, double ada, Last last) {
  Solid& e = AppendEntity(d, pen, list, n, kind);
  // Fields are filled by position, so every solid type passed here must declare them in this
  // order. Braces also refuse narrowing: last must already have the type of the final field.
  e = Solid{e.att, pen.w_SlCol, ax, ay, ar, ah, aka, asa, ada, last};
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
  // An unsuitable code drops the whole solid; it is not replaced by another.
  if (BadRound(ar, ah) || !IsSolidCCode(acod)) return;
  AddRound(*this, private_->pen, EntSldC, EntSldCN, kKindSolidC, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
  if (BadRound(ar, ah) || !IsSolidDCode(acod)) return;
  // These solids are stored in EntSldE under kKindSolidE, and their codes are checked by a
  // different rule from A_SolidC's.
  AddRound(*this, private_->pen, EntSldE, EntSldEN, kKindSolidE, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  // The ring test also takes the inner radius, which BadRound does not see.
  if (DegenerateRing(ar, ah, ari)) return;
  AddRound(*this, private_->pen, EntSldO, EntSldON, kKindSolidO, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  if (DegenerateRing(ar, ah, ari)) return;
  // Same test and field order as A_SolidO; only the list and the kind tell the two apart.
  AddRound(*this, private_->pen, EntSldG, EntSldGN, kKindSolidG, ax, ay, ar, ah, aka, asa, ada, ari);
}
