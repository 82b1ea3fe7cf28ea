// The A_ setters: they set the pen state that the builders' new entities take
// over, bringing values into range as the output commands do, but write
// nothing and leave the force flags alone.
#include "exchange/JwwGaibu.h"

void TJGdata::A_LGrp(int32_t lgrp) { pen_.SetLGrp(lgrp); }

void TJGdata::A_Lay(int32_t lay) { pen_.SetLay(lay); }

void TJGdata::A_Col(int32_t col, int32_t mode) {
  col = ExchangeNumber(col, mode, &TJGdata::ConvCol);
  pen_.w_Col = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  ltp = ExchangeNumber(ltp, mode, &TJGdata::ConvLtp);
  pen_.w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) { pen_.w_Wid = PreparedWidth(wid); }

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  PrepareTextType(mjs, mw, mh, md, col, mode);
  pen_.w_MjsW = mw;
  pen_.w_MjsH = mh;
  pen_.w_MjsD = md;
  pen_.w_MjsC = col;
  pen_.w_Mjs = mjs;
  aCol = SxfRGB(col);
}

void TJGdata::A_Mbs(int32_t mbs) { pen_.w_Mbs = PreparedCc(mbs); }

void TJGdata::A_Font(std::u16string_view fnt) {
  pen_.w_Font = PreparedFont(fnt);
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  col = ExchangeNumber(col, mode, &TJGdata::ConvCol);
  pen_.w_PtCol = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_SCol(int32_t col) {
  col = PreparedRgb(col);
  pen_.w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  const int32_t v = PreparedRgb(r, g, b);
  pen_.w_SlCol = v;
  aSCol = v;
}

// "z4" and "z5" exclude each other; z5 wins, as in S_Attr.
void TJGdata::A_Attr(int32_t att) { pen_.w_Attr = PreparedAttr(att); }
