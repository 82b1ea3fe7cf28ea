// Re-emission of every held entity: S_EntAll writes the entity sequence in
// order, S_EntAllp the same with polyline lines regrouped by curve number at
// the end, S_EntAllBut (the line edits) in order with each polyline group at
// its first line. Escape, polled every 100 entries, discards the whole
// buffer. Every number goes back exactly.
#include <algorithm>
#include <memory>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/reemit_pen.h"
#include "util/MyFunc.h"

namespace {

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
  const ExactReals exact(*this);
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
  if (!WriteGrouped(o)) StopJwwGaibu();
  S_CurLGrpLay();
}

// Collected in sequence order, the lines of a file read are already in
// curve order (the reader numbers polylines as they come), so that takes
// one pass; any other order is sorted stably.
std::vector<TJGdata::TCurveLine> TJGdata::CurveLinesBut(int32_t skip) const {
  std::vector<TCurveLine> lines;
  for (int32_t i = 0; i < EntN; ++i) {
    const TJwwEntNo e = EntNo[i];
    if (i != skip && e.yn == kKindLine && EntLine[e.no].CrvNo > 0) {
      lines.push_back({EntLine[e.no].CrvNo, i});
    }
  }
  if (!std::is_sorted(lines.begin(), lines.end(), TCurveLine::ByCurve)) {
    std::stable_sort(lines.begin(), lines.end(), TCurveLine::ByCurve);
  }
  return lines;
}

void TJGdata::WriteCurve(const TCurveLine* first, const TCurveLine* last,
                         const TReemitOverrides& o) {
  int32_t crv = 0;
  for (const TCurveLine* g = first; g != last; ++g) {
    const int32_t next = g + 1 != last ? g[1].pos : EntN;
    S_EntPLine(EntNo[g->pos].no, next, crv, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
  }
}

bool TJGdata::WriteGrouped(const TReemitOverrides& o) {
  // Pass 1: everything except the lines of polylines, in sequence order.
  for (int32_t i = 0; i < EntN; ++i) {
    if (EscapeAt(i)) return false;
    const TJwwEntNo e = EntNo[i];
    if (e.yn != kKindLine) {
      S_EntOne(i, o);
    } else if (EntLine[e.no].CrvNo <= 0) {
      int32_t crv = 0;
      S_EntPLine(e.no, EntN, crv, o.lgrp, o.lay, o.col, o.scol, o.ltp, o.wid);
    }
  }
  // Pass 2: each curve number that has lines, upwards, as one bracketed
  // polyline of its segments in sequence order; Escape is polled once per
  // polyline. Numbers without lines cost nothing, however large.
  const std::vector<TCurveLine> curve_lines = CurveLinesBut(-1);
  const TCurveLine* g = curve_lines.data();
  const TCurveLine* const end = g + curve_lines.size();
  while (g != end) {
    if (EscPressed()) return false;
    const int32_t crv = g->crv;
    const TCurveLine* const curve_end =
        std::find_if(g, end, [crv](const TCurveLine& l) { return l.crv != crv; });
    WriteCurve(g, curve_end, o);
    g = curve_end;
  }
  return true;
}

void TJGdata::S_EntAllBut(int32_t skip, const std::function<void()>& in_its_place) {
  const auto place = [&] {
    if (in_its_place) in_its_place();
  };
  if (skip < 0 || skip >= EntN) place();
  const std::vector<TCurveLine> curve_lines = CurveLinesBut(skip);
  for (int32_t i = 0; i < EntN; ++i) {
    const TJwwEntNo e = EntNo[i];
    if (i == skip) {
      place();
    } else if (e.yn != kKindLine || EntLine[e.no].CrvNo <= 0) {
      S_EntOne(i, kKeepEverything);
    } else {
      // A group is written whole where its first line stands.
      const auto [first, last] =
          std::equal_range(curve_lines.begin(), curve_lines.end(),
                           TCurveLine{EntLine[e.no].CrvNo, i}, TCurveLine::ByCurve);
      if (first->pos == i) {
        WriteCurve(std::to_address(first), std::to_address(last), kKeepEverything);
      }
    }
  }
}
