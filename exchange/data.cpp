// The data model of TJGdata: defaults, storage release and the three small
// operations every entity list rests on.
#include "exchange/JwwGaibu.h"


namespace {

template <class T>
void ReleaseList(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

}  // namespace

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;  // A0 sheet in millimetres
  ZumenYsize = 841.0;
  for (int k = 1; k <= 10; ++k) Mojisyu[k] = TMojisyuRec{3.0, 3.0, 0.0, 2};
  // RGB keeps its values across re-initialisation.
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;

  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();
  CurSCol = 0;

  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;

  // The pen state starts as the output resets it; the reader's own state
  // (next entity's bits and point number, open groups) starts empty.
  S_Init();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  EntN = 0;
  ReleaseList(EntNo);
  EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = 0;
  EntDimN = EntBlkN = EntSld2N = EntSld3N = EntSld4N = 0;
  EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  ReleaseList(EntLine);
  ReleaseList(EntCirc);
  ReleaseList(EntArc);
  ReleaseList(EntText);
  ReleaseList(EntPnt);
  ReleaseList(EntMark);
  ReleaseList(EntDim);
  ReleaseList(EntBlk);
  ReleaseList(EntSld2);
  ReleaseList(EntSld3);
  ReleaseList(EntSld4);
  ReleaseList(EntSldC);
  ReleaseList(EntSldE);
  ReleaseList(EntSldO);
  ReleaseList(EntSldG);

  t_MemN = 0;
  ReleaseList(t_Mem);
  t_PLineN = 0;
  ReleaseList(t_PLine);
  aCol = 0;
  aSCol = 0;
}

void TJGdata::DataFree() {
  ReleaseList(LGrpStat);
  ReleaseList(LGrpName);
  ReleaseList(LayStat);
  ReleaseList(LayName);
  ReleaseList(IPoints);
  ReleaseList(EntNo);
  ReleaseList(EntLine);
  ReleaseList(EntCirc);
  ReleaseList(EntArc);
  ReleaseList(EntText);
  ReleaseList(EntPnt);
  ReleaseList(EntMark);
  ReleaseList(EntDim);
  ReleaseList(EntBlk);
  ReleaseList(EntSld2);
  ReleaseList(EntSld3);
  ReleaseList(EntSld4);
  ReleaseList(EntSldC);
  ReleaseList(EntSldE);
  ReleaseList(EntSldO);
  ReleaseList(EntSldG);
  ReleaseList(t_Mem);
  ReleaseList(t_PLine);
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2) { a1 = a2; }

void TJGdata::AddEntNo(int32_t kind, int32_t index) {
  TJwwEntNo& e = AppendGrowing(EntNo, EntN);
  e.yn = kind;
  e.no = index;
}

void TJGdata::GetCurAttr(TJwwEntAttr& attr) const {
  attr.IPNo = w_IPNo;
  attr.LGrp = w_LGrp;
  attr.Lay = w_Lay;
  attr.Col = w_Col;
  attr.Ltp = w_Ltp;
  attr.Wid = w_Wid;
  attr.Attr = w_Attr;
  attr.SCol = w_SlCol;
}
