// The attributed A_ adders: the plain adder runs, and the entity it added (if
// any) takes the given attribute record instead of the pen state's. `at` is a
// copy, so it may come from a list that the addition moves.
#include "JwwGaibu/JwwGaibu.h"
#include "exchange/text_types.h"

namespace {

// Runs add() and gives the record it appended to list (count n) the
// attributes at; when nothing was appended nothing changes.
template <class T, class Add>
void AddWithAttr(std::vector<T>& list, const int32_t& n, const TJwwEntAttr& at,
                 Add add) {
  const int32_t before = n;
  add();
  if (n > before) list[n - 1].att = at;
}

}  // namespace

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2,
                     double ay2) {
  AddWithAttr(EntLine, EntLineN, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
  AddWithAttr(EntPnt, EntPntN, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai,
                     double aang, int32_t acod) {
  AddWithAttr(EntMark, EntMarkN, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
  AddWithAttr(EntCirc, EntCircN, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
                    double aea, double ah, double aka) {
  AddWithAttr(EntArc, EntArcN, at,
              [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

// The text's colour is at.Col whatever its text type.
void TJGdata::A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1,
                     double ax2, double ay2, std::u16string_view am) {
  AddWithAttr(EntText, EntTextN, at,
              [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

// The three attribute records of the dimension all take at; a text of a
// table type keeps that type's colour.
void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2,
                    double ly2, double tx1, double ty1, double tx2, double ty2,
                    std::u16string_view m) {
  const int32_t before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN == before) return;
  TJwwEntDim& e = EntDim[EntDimN - 1];
  e.att = at;
  e.lin.att = at;
  e.txt.att = at;
  if (IsTableTextType(e.txt.cn)) e.txt.att.Col = Mojisyu[e.txt.cn].C;
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2) {
  AddWithAttr(EntSld2, EntSld2N, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2, double ax3, double ay3) {
  AddWithAttr(EntSld3, EntSld3N, at,
              [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// A reduced solid lands in EntSld3; the attributes go to whichever record
// was added.
void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2,
                       double ay2, double ax3, double ay3, double ax4,
                       double ay4) {
  const int32_t triangles = EntSld3N;
  AddWithAttr(EntSld4, EntSld4N, at,
              [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  if (EntSld3N > triangles) EntSld3[EntSld3N - 1].att = at;
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       int32_t acod) {
  AddWithAttr(EntSldC, EntSldCN, at,
              [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       int32_t acod) {
  AddWithAttr(EntSldE, EntSldEN, at,
              [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       double ari) {
  AddWithAttr(EntSldO, EntSldON, at,
              [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar,
                       double ah, double aka, double asa, double ada,
                       double ari) {
  AddWithAttr(EntSldG, EntSldGN, at,
              [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
