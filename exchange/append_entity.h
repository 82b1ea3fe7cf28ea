// How every entity enters TJGdata, for the reader and the builders alike.
// Internal to exchange/.
#pragma once

#include <cstdint>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"

// Appends one value-initialised element to a list paired with its count n
// and returns it; afterwards the list holds exactly n elements (any beyond
// the old count are dropped first). Storage grows geometrically, so that
// appending stays cheap without filling blocks of empty records ahead.
template <class T>
T& AppendGrowing(std::vector<T>& list, int32_t& n) {
  const size_t i = static_cast<size_t>(n);
  if (list.size() != i) list.resize(i);
  ++n;
  return list.emplace_back();
}

// Calls take(list, count) for the entity sequence and each of the fifteen
// entity lists of d, in the order of the kinds.
template <class Take>
void ForEachEntityList(TJGdata& d, Take take) {
  take(d.EntNo, d.EntN);
  take(d.EntLine, d.EntLineN);
  take(d.EntCirc, d.EntCircN);
  take(d.EntArc, d.EntArcN);
  take(d.EntText, d.EntTextN);
  take(d.EntPnt, d.EntPntN);
  take(d.EntMark, d.EntMarkN);
  take(d.EntDim, d.EntDimN);
  take(d.EntBlk, d.EntBlkN);
  take(d.EntSld2, d.EntSld2N);
  take(d.EntSld3, d.EntSld3N);
  take(d.EntSld4, d.EntSld4N);
  take(d.EntSldC, d.EntSldCN);
  take(d.EntSldE, d.EntSldEN);
  take(d.EntSldO, d.EntSldON);
  take(d.EntSldG, d.EntSldGN);
}

// Makes room in each list of d for `times` as many entities as it holds:
// read from a part of a file, the lists then take the rest of it without
// being copied over, and without holding two copies at once, on the way.
// Untouched room costs address space only.
inline void ReserveForMore(TJGdata& d, double times) {
  ForEachEntityList(d, [times](auto& list, int32_t n) {
    if (n > 0) list.reserve(static_cast<size_t>(n * times) + 1);
  });
}

// Appends a record to list (count n) under kind: first its entry in the
// entity sequence, carrying the index the record gets, then the record,
// value-initialised, with the pen's attributes.
template <class T>
T& AppendEntity(TJGdata& d, const TPenState& pen, std::vector<T>& list, int32_t& n,
                int32_t kind) {
  TJwwEntNo& entry = AppendGrowing(d.EntNo, d.EntN);
  entry.yn = kind;
  entry.no = n;
  T& rec = AppendGrowing(list, n);
  rec.att = pen.Attributes();
  return rec;
}
