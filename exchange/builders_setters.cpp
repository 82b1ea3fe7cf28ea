// The A_ setters: they set the pen state that the builders' new entities take
// over, bringing values into range as the output commands do, but write
// nothing and leave the force flags alone.
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

void TJGdata::A_LGrp(int32_t lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int32_t lay) { w_Lay = lay; }

void TJGdata::A_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  w_Col = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) {
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  w_Wid = wid;
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  if (mjs < 0 || mjs > 10) {
    mjs = CurMjs;
    if (CurMjs == 0) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  w_Mjs = mjs;
  aCol = SxfRGB(col);
}

void TJGdata::A_Mbs(int32_t mbs) { w_Mbs = (mbs < 0 || mbs > 8) ? 0 : mbs; }

void TJGdata::A_Font(std::u16string_view fnt) {
  w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : std::u16string(fnt);
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  w_PtCol = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_SCol(int32_t col) {
  if (col < 0 || col > 16777215) col = 0;
  w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  auto component = [](int32_t c) { return (c < 0 || c > 255) ? 0 : c; };
  const int32_t v = PackRGB(component(r), component(g), component(b));
  w_SlCol = v;
  aSCol = v;
}

// "z4" and "z5" exclude each other; z5 wins, as in S_Attr.
void TJGdata::A_Attr(int32_t att) {
  const bool z5 = (att & 16) != 0;
  w_Attr = (att & 1) + (att & 2) + (att & 4) + (z5 ? 16 : (att & 8));
}
