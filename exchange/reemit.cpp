// Re-emission of every held entity: S_EntAll writes the entity sequence in
// order, S_EntAllp the same with polyline lines regrouped by curve number at
// the end, S_EntAllBut (the line edits) in order with each polyline group at
// its first line. Escape, polled every 100 entries, discards the whole
// buffer. Every number goes back exactly.
#include <algorithm>
#include <memory>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/data_private.h"
#include "exchange/reemit_pen.h"

namespace {

// The keyboard is polled before entries 0, 100, 200, ... only: reading the
// key state for every entity would slow long sequences down.
bool EscapeAt(int32_t i) { return i % 100 == 0 && EscPressed(); }


// A line of a polyline group: its curve number and its position in EntNo.
struct TCurveLine {
  int32_t crv, pos;
  static bool ByCurve(const TCurveLine& a, const TCurveLine& b) { return a.crv < b.crv; }
};

// The lines of polyline groups but the one at position skip, by curve
// number, each curve's lines in sequence order. Collected in sequence
// order, the lines of a file read are already in curve order (the reader
// numbers polylines as they come), so that takes one pass; any other order
// is sorted stably.
std::vector<TCurveLine> CurveLinesBut(const TJGdata& d, int32_t skip) {
  std::vector<TCurveLine> lines;
  for (int32_t i = 0; i < d.EntN; ++i) {
    const TJwwEntNo e = d.EntNo[i];
    if (i != skip && e.yn == kKindLine && d.EntLine[e.no].CrvNo > 0) {
      lines.push_back({d.EntLine[e.no].CrvNo, i});
    }
  }
  if (!std::is_sorted(lines.begin(), lines.end(), TCurveLine::ByCurve)) {
    std::stable_sort(lines.begin(), lines.end(), TCurveLine::ByCurve);
  }
  return lines;
}

// Writes the lines first ... last - 1 of one curve as one "pl" ... "#"
// group.
void WriteCurve(TJGdata& d, const TCurveLine* first, const TCurveLine* last,
                const TReemitOverrides& o) {
  int32_t crv = 0;
  for (const TCurveLine* g = first; g != last; ++g) {
    const int32_t next = g + 1 != last ? g[1].pos : d.EntN;
    reemit::PolylineLine(d, d.EntNo[g->pos].no, next, crv, o);
  }
}

// S_EntAllp's two passes. Returns false when Escape interrupted them.
bool WriteGrouped(TJGdata& d, const TReemitOverrides& o) {
  // Pass 1: everything except the lines of polylines, in sequence order.
  for (int32_t i = 0; i < d.EntN; ++i) {
    if (EscapeAt(i)) return false;
    const TJwwEntNo e = d.EntNo[i];
    if (e.yn != kKindLine) {
      d.S_EntOne(i, o);
    } else if (d.EntLine[e.no].CrvNo <= 0) {
      int32_t crv = 0;
      reemit::PolylineLine(d, e.no, d.EntN, crv, o);
    }
  }
  // Pass 2: each curve number that has lines, upwards, as one bracketed
  // polyline of its segments in sequence order; Escape is polled once per
  // polyline. Numbers without lines cost nothing, however large.
  const std::vector<TCurveLine> curve_lines = CurveLinesBut(d, -1);
  const TCurveLine* g = curve_lines.data();
  const TCurveLine* const end = g + curve_lines.size();
  while (g != end) {
    if (EscPressed()) return false;
    const int32_t crv = g->crv;
    const TCurveLine* const curve_end =
        std::find_if(g, end, [crv](const TCurveLine& l) { return l.crv != crv; });
    WriteCurve(d, g, curve_end, o);
    g = curve_end;
  }
  return true;
}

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
    case kKindLine: reemit::Line(*this, e.no, o); break;
    case kKindCircle: reemit::Circle(*this, e.no, o); break;
    case kKindArc: reemit::Arc(*this, e.no, o); break;
    case kKindText: reemit::Text(*this, e.no, o); break;
    case kKindPoint: reemit::Point(*this, e.no, o); break;
    case kKindMark: reemit::Mark(*this, e.no, o); break;
    case kKindDim: reemit::Dimension(*this, e.no, o); break;
    default:
      // The solids; block references and unknown kinds are not written.
      if (KindCarries(e.yn).writtenBack) reemit::Solid(*this, e.yn, e.no, o);
      break;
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
  if (!WriteGrouped(*this, o)) StopJwwGaibu();
  S_CurLGrpLay();
}

void TJGdata::S_EntAllBut(int32_t skip, const std::function<void()>& in_its_place) {
  const auto place = [&] {
    if (in_its_place) in_its_place();
  };
  if (skip < 0 || skip >= EntN) place();
  const std::vector<TCurveLine> curve_lines = CurveLinesBut(*this, skip);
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
        WriteCurve(*this, std::to_address(first), std::to_address(last), kKeepEverything);
      }
    }
  }
}
