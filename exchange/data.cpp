// The data model of TJGdata: construction, the defaults DataInit gives every
// field (the pen's and the host's current settings from TPenState), the
// release of the lists and tables (DataFree), and CopyEntAttr.
#include <memory>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/sizes.h"
#include "exchange/append_entity.h"
#include "exchange/data_private.h"

namespace {

template <class T>
void ReleaseList(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

// The entity sequence, the fifteen entity lists, the output buffer and the
// polyline store, in that order, with their counts.
void ReleaseEntitiesAndOutput(TJGdata& d) {
  ForEachEntityList(d, [](auto& list, int32_t& n) {
    n = 0;
    ReleaseList(list);
  });
  d.t_MemN = 0;
  d.t_Mem.Release();
  d.t_PLineN = 0;
  ReleaseList(d.t_PLine);
}

// The tables of fixed length, emptied: layer groups and layers with their
// states and names, and the indicated points.
void ResetTables(TJGdata& d) {
  d.LGrpStat.assign(kLayerNumbers, 0);
  d.LGrpName.assign(kLayerNumbers, std::u16string());
  d.LayStat.assign(kLayerSlots, 0);
  d.LayName.assign(kLayerSlots, std::u16string());
  d.IPoints.assign(kIndicatedPointSlots, TJwwIndPoint{});
  d.IPointN = 0;
}

}  // namespace

TJGdata::TJGdata() : private_(std::make_unique<Private>()) { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;  // A0 sheet in millimetres
  ZumenYsize = 841.0;
  for (int k = 1; k <= kMaxTextType; ++k) Mojisyu[k] = TMojisyuRec{3.0, 3.0, 0.0, 2};
  // RGB keeps its values across re-initialisation.
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;

  // The host's current settings start as the pen's defaults, but the font
  // empty: the reader takes the first font line's while it is.
  const TPenState start;
  CurLGrp = start.LGrp();
  CurLay = start.Lay();
  CurCol = start.w_Col;
  CurLtp = start.w_Ltp;
  CurWid = start.w_Wid;
  CurMjs = start.w_Mjs;
  CurMjsW = start.w_MjsW;
  CurMjsH = start.w_MjsH;
  CurMjsD = start.w_MjsD;
  CurMjsC = start.w_MjsC;
  CurFont.clear();
  CurSCol = start.w_SlCol;

  ResetTables(*this);
  WidF = false;

  // The pen state starts as the output resets it; the reader's own state
  // (next entity's bits and point number, open groups) starts empty.
  private_->pen = start;

  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  ReleaseEntitiesAndOutput(*this);
  aCol = 0;
  aSCol = 0;
}

// Releases the entities, the output and the names, and leaves an object
// that may still be used: every count is 0 and the tables keep their
// lengths, so no later call reads past a list.
void TJGdata::DataFree() {
  ResetTables(*this);
  ReleaseEntitiesAndOutput(*this);
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2) { a1 = a2; }
