// Re-emission of every held entity: S_EntAll writes the entity sequence in
// order, S_EntAllp the same with polyline lines regrouped by curve number at
// the end. Escape, polled every 100 entries, discards the whole buffer.
#include <algorithm>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

// A line of a polyline: its curve number and its position in the sequence.
struct CurveLine {
  int32_t crv, pos;
};

// Orders the lines by curve number, each curve's lines in sequence order.
// Collected in sequence order, the lines of a file read are already in
// curve order (the reader numbers polylines as they come), so that takes
// one pass; any other order is sorted stably.
void GroupByCurve(std::vector<CurveLine>& lines) {
  const auto by_curve = [](const CurveLine& a, const CurveLine& b) { return a.crv < b.crv; };
  if (!std::is_sorted(lines.begin(), lines.end(), by_curve)) {
    std::stable_sort(lines.begin(), lines.end(), by_curve);
  }
}

// The keyboard is polled before entries 0, 100, 200, ... only: reading the
// key state for every entity would slow long sequences down.
bool EscapeAt(int32_t i) { return i % 100 == 0 && EscPressed(); }

}  // namespace

void TJGdata::S_EntOne(int32_t i, int32_t a1, int32_t a2, int32_t a3,
                       int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                       int32_t a8) {
  S_EntOne(i, TReemitOverrides{a1, a2, a3, a4, a5, a6, a7, a8});
}

void TJGdata::S_EntOne(int32_t i, const TReemitOverrides& o) {
  if (i < 0 || i >= EntN) return;
  const TJwwEntNo e = EntNo[i];
  switch (e.yn) {
    case kKindLine:
      S_EntLine(e.no, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
      break;
    case kKindCircle:
      S_EntCirc(e.no, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
      break;
    case kKindArc:
      S_EntArc(e.no, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
      break;
    case kKindText:
      S_EntText(e.no, o.lgrp, o.lay, o.textCol, o.cc);
      break;
    case kKindPoint:
      S_EntPnt(e.no, o.lgrp, o.lay, o.col, o.wid);
      break;
    case kKindMark:
      S_EntMark(e.no, o.lgrp, o.lay, o.col, o.wid);
      break;
    case kKindDim:
      S_EntDim(e.no, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid, o.textCol, o.cc);
      break;
    case kKindSolid2:
      S_EntSld2(e.no, o.lgrp, o.lay, o.col, o.scol, o.wid);
      break;
    case kKindSolid3:
      S_EntSld3(e.no, o.lgrp, o.lay, o.col, o.scol);
      break;
    case kKindSolid4:
      S_EntSld4(e.no, o.lgrp, o.lay, o.col, o.scol);
      break;
    case kKindSolidC:
      S_EntSldC(e.no, o.lgrp, o.lay, o.col, o.scol);
      break;
    case kKindSolidE:
      S_EntSldE(e.no, o.lgrp, o.lay, o.col, o.scol, o.wid);
      break;
    case kKindSolidO:
      S_EntSldO(e.no, o.lgrp, o.lay, o.col, o.scol);
      break;
    case kKindSolidG:
      S_EntSldG(e.no, o.lgrp, o.lay, o.col, o.scol);
      break;
    default:
      break;  // block references and unknown kinds are not written
  }
}

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                       int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
  S_EntAll(TReemitOverrides{a1, a2, a3, a4, a5, a6, a7, a8});
}

void TJGdata::S_EntAll(const TReemitOverrides& o) {
  S_Zusun();
  for (int32_t i = 0; i < EntN; ++i) {
    if (EscapeAt(i)) {
      StopJwwGaibu();
      break;
    }
    S_EntOne(i, o);
  }
  S_CurLGrpLay();
}

void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
  S_EntAllp(TReemitOverrides{a1, a2, a3, a4, a5, a6, a7, a8});
}

void TJGdata::S_EntAllp(const TReemitOverrides& o) {
  S_Zusun();
  if (!WriteGrouped(-1, true, o)) StopJwwGaibu();
  S_CurLGrpLay();
}

void TJGdata::S_EntAllBut(int32_t skip) {
  WriteGrouped(skip, false, kKeepEverything);
}

bool TJGdata::WriteGrouped(int32_t skip, bool poll, const TReemitOverrides& o) {
  int32_t last_curve = 0;
  std::vector<CurveLine> curve_lines;
  // Pass 1: everything except the lines of polylines, in sequence order;
  // those are collected for pass 2.
  for (int32_t i = 0; i < EntN; ++i) {
    if (poll && EscapeAt(i)) return false;
    if (i == skip) continue;
    const TJwwEntNo e = EntNo[i];
    if (e.yn != kKindLine) {
      S_EntOne(i, o);
    } else if (EntLine[e.no].CrvNo > 0) {
      last_curve = std::max(last_curve, EntLine[e.no].CrvNo);
      curve_lines.push_back({EntLine[e.no].CrvNo, i});
    } else {
      int32_t crv = 0;
      S_EntPLine(e.no, EntN, crv, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
    }
  }
  // Pass 2: each curve number as one bracketed polyline, its segments in
  // sequence order; Escape is polled once per curve number, gaps included.
  GroupByCurve(curve_lines);
  size_t g = 0;
  for (int32_t j = 1; j <= last_curve; ++j) {
    if (poll && EscPressed()) return false;
    int32_t crv = 0;
    for (; g < curve_lines.size() && curve_lines[g].crv == j; ++g) {
      const bool more = g + 1 < curve_lines.size() && curve_lines[g + 1].crv == j;
      const int32_t next = more ? curve_lines[g + 1].pos : EntN;
      S_EntPLine(EntNo[curve_lines[g].pos].no, next, crv, o.lgrp, o.lay, o.col,
                 o.scol, o.ltp, o.wid);
    }
  }
  return true;
}
