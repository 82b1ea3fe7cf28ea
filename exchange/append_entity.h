// How every entity enters TJGdata, for the reader and the builders alike.
// Internal to exchange/.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"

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
