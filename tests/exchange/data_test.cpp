// The TJGdata data model: defaults of a new object and of every pen, lists
// that hold exactly their count as their storage grows, the entity sequence,
// attribute snapshots, and re-initialisation.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/append_entity.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using Probe = TJGdataProbe;

// One entity list: its kind code, count and array, and the append protocol
// (sequence entry first, carrying the index the record will have).
struct EntityList {
  const char* name;
  int32_t kind;
  std::function<int32_t&(TJGdata&)> count;
  std::function<size_t(const TJGdata&)> length;
  std::function<void(TJGdata&)> append;
};

#define ENTITY_LIST(kind, list, n)                                       \
  EntityList {                                                           \
    #list, kind, [](TJGdata& d) -> int32_t& { return d.n; },             \
        [](const TJGdata& d) { return d.list.size(); },                  \
        [](TJGdata& d) {                                                 \
          AppendEntity(d, Probe::Pen(d), d.list, d.n, kind);             \
        }                                                                \
  }

const std::vector<EntityList>& AllLists() {
  static const std::vector<EntityList> lists = {
      ENTITY_LIST(1, EntLine, EntLineN),   ENTITY_LIST(2, EntCirc, EntCircN),
      ENTITY_LIST(3, EntArc, EntArcN),     ENTITY_LIST(4, EntText, EntTextN),
      ENTITY_LIST(5, EntPnt, EntPntN),     ENTITY_LIST(6, EntMark, EntMarkN),
      ENTITY_LIST(7, EntDim, EntDimN),     ENTITY_LIST(8, EntBlk, EntBlkN),
      ENTITY_LIST(9, EntSld2, EntSld2N),   ENTITY_LIST(10, EntSld3, EntSld3N),
      ENTITY_LIST(11, EntSld4, EntSld4N),  ENTITY_LIST(12, EntSldC, EntSldCN),
      ENTITY_LIST(13, EntSldE, EntSldEN),  ENTITY_LIST(14, EntSldO, EntSldON),
      ENTITY_LIST(15, EntSldG, EntSldGN),
  };
  return lists;
}

int32_t SumOfCounts(TJGdata& d) {
  int32_t sum = 0;
  for (const EntityList& list : AllLists()) sum += list.count(d);
  return sum;
}

void ExpectEmpty(TJGdata& d) {
  EXPECT_EQ(d.EntN, 0);
  EXPECT_EQ(d.EntNo.size(), 0u);
  for (const EntityList& list : AllLists()) {
    EXPECT_EQ(list.count(d), 0) << list.name;
    EXPECT_EQ(list.length(d), 0u) << list.name;
  }
  EXPECT_EQ(d.t_MemN, 0);
  EXPECT_EQ(d.t_Mem.size(), 0u);
  EXPECT_EQ(d.t_PLineN, 0);
  EXPECT_EQ(d.t_PLine.size(), 0u);
}

TEST(DataModel, NewObjectHasTheDefaults) {
  TJGdata d;
  ExpectEmpty(d);
  EXPECT_FALSE(d.MojiCode);
  EXPECT_EQ(d.Jikukaku, 0.0);
  EXPECT_EQ(d.ZumenFile, u"");
  for (const double scale : d.LGrpScale) EXPECT_EQ(scale, 1.0);
  EXPECT_EQ(d.ZumenXsize, 1189.0);
  EXPECT_EQ(d.ZumenYsize, 841.0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(d.Mojisyu[k].W, 3.0) << k;
    EXPECT_EQ(d.Mojisyu[k].H, 3.0) << k;
    EXPECT_EQ(d.Mojisyu[k].D, 0.0) << k;
    EXPECT_EQ(d.Mojisyu[k].C, 2) << k;
  }
  for (const int32_t v : d.RGB) EXPECT_EQ(v, 0);
  EXPECT_FALSE(d.Zusun);
  EXPECT_EQ(d.AreaX2, 0.0);

  EXPECT_EQ(d.CurLGrp, 0);
  EXPECT_EQ(d.CurLay, 0);
  EXPECT_EQ(d.CurCol, 1);
  EXPECT_EQ(d.CurLtp, 1);
  EXPECT_EQ(d.CurWid, 0);
  EXPECT_EQ(d.CurMjs, 1);
  EXPECT_EQ(d.CurMjsW, 2.0);
  EXPECT_EQ(d.CurMjsH, 2.0);
  EXPECT_EQ(d.CurMjsD, 0.0);
  EXPECT_EQ(d.CurMjsC, 1);
  EXPECT_EQ(d.CurFont, u"");  // empty, unlike the pen-state font

  ASSERT_EQ(d.IPoints.size(), 100u);
  for (const TJwwIndPoint& p : d.IPoints) {
    EXPECT_FALSE(p.flg);
    EXPECT_EQ(p.sta, 0);
  }
  EXPECT_EQ(d.IPointN, 0);
  EXPECT_FALSE(d.WidF);
  EXPECT_EQ(d.LGrpStat, std::vector<int32_t>(16, 0));
  EXPECT_EQ(d.LGrpName, std::vector<std::u16string>(16));
  EXPECT_EQ(d.LayStat, std::vector<int32_t>(256, 0));
  EXPECT_EQ(d.LayName, std::vector<std::u16string>(256));

  const TJwwEntLine& sun = d.EntSunLine;
  EXPECT_EQ(sun.att.Col, 1);
  EXPECT_EQ(sun.att.Ltp, 1);
  EXPECT_EQ(sun.att.IPNo + sun.att.LGrp + sun.att.Lay + sun.att.Wid +
                sun.att.Attr + sun.CrvNo,
            0);
  EXPECT_EQ(sun.x1, 0.0);
  EXPECT_EQ(sun.y1, 0.0);
  EXPECT_EQ(sun.x2, 1.0);
  EXPECT_EQ(sun.y2, 0.0);
  EXPECT_EQ(d.aCol, 0);
  EXPECT_EQ(d.aSCol, 0);
}

// Every force flag armed and every setting at its default.
void ExpectPenDefaults(const TPenState& pen) {
  for (const bool flag : {pen.w_FlgLGrp, pen.w_FlgLay, pen.w_FlgCol, pen.w_FlgLtp,
                          pen.w_FlgWid, pen.w_FlgMjs, pen.w_FlgMbs, pen.w_FlgFont,
                          pen.w_FlgPCol, pen.w_FlgSCol}) {
    EXPECT_TRUE(flag);
  }
  EXPECT_EQ(pen.LGrp(), 0);
  EXPECT_EQ(pen.Lay(), 0);
  EXPECT_EQ(pen.w_Col, 1);
  EXPECT_EQ(pen.w_Ltp, 1);
  EXPECT_EQ(pen.w_Wid, 0);
  EXPECT_EQ(pen.w_Mjs, 1);
  EXPECT_EQ(pen.w_MjsW, 2.0);
  EXPECT_EQ(pen.w_MjsH, 2.0);
  EXPECT_EQ(pen.w_MjsD, 0.0);
  EXPECT_EQ(pen.w_MjsC, 1);
  EXPECT_EQ(pen.w_Mbs, 0);
  EXPECT_EQ(pen.w_Font, u"<\uFF2D\uFF33\u0020\u30B4\u30B7\u30C3\u30AF>");
  EXPECT_EQ(pen.w_Font.size(), 9u);
  EXPECT_EQ(pen.w_PtCol, 1);
  EXPECT_EQ(pen.w_SlCol, 0);
}

void ExpectReaderStateEmpty(const TPenState& pen) {
  EXPECT_EQ(pen.w_IPNo, 0);
  EXPECT_EQ(pen.w_Attr, 0);
  EXPECT_EQ(pen.w_CrvNo, 0);
  EXPECT_FALSE(pen.w_CrvFl);
  EXPECT_FALSE(pen.w_DimFl);
}

// A pen of its own, a new object's pen and the pen S_Init leaves all hold
// the same defaults: none of them may drift from the others.
TEST(DataModel, NewObjectHasThePenStateDefaults) {
  {
    SCOPED_TRACE("a pen of its own");
    const TPenState pen;
    ExpectPenDefaults(pen);
    ExpectReaderStateEmpty(pen);
  }
  TJGdata d;
  {
    SCOPED_TRACE("a new object's pen");
    ExpectPenDefaults(Probe::Pen(d));
    ExpectReaderStateEmpty(Probe::Pen(d));
  }
  SCOPED_TRACE("the pen after reading and S_Init");
  d.WidF = true;
  Feed(d, "lg3\nly4\nlc10 255\nlt5\nlw6\ncn0 1 2 3 4\ncc5\ncn\"$F\npn7\n");
  d.S_LGrp(1);
  d.S_Wid(9);
  d.S_Init();
  ExpectPenDefaults(Probe::Pen(d));
}

// Every list, the entity sequence and the output buffer hold exactly their
// count after each append, however often their storage has grown (by
// doubling from one record, 1, 2, 3, 1024 and 1025 records lie on both
// sides of a growth), and a list whose count was lowered (the buffer
// emptied) continues at the count.
TEST(DataModel, ListsHoldExactlyTheirCount) {
  for (const EntityList& list : AllLists()) {
    TJGdata d;
    int done = 0;
    for (const int appends : {1, 2, 3, 999, 1000, 1001, 1024, 1025, 2001}) {
      for (; done < appends; ++done) list.append(d);
      EXPECT_EQ(list.count(d), appends) << list.name;
      EXPECT_EQ(list.length(d), static_cast<size_t>(appends)) << list.name;
      EXPECT_EQ(d.EntNo.size(), static_cast<size_t>(appends)) << list.name;
    }
    EXPECT_EQ(d.EntN, 2001);
    EXPECT_EQ(d.EntNo[2000].yn, list.kind);
    EXPECT_EQ(d.EntNo[2000].no, 2000);
  }
  TJGdata d;
  for (int i = 0; i < 1001; ++i) d.SendMem(u"x");
  EXPECT_EQ(d.t_Mem.size(), 1001u);
  d.t_MemN = 2;
  d.SendMem(u"y");  // continues at the count
  EXPECT_EQ(d.t_MemN, 3);
  EXPECT_EQ(d.t_Mem.size(), 3u);
  EXPECT_EQ(d.t_Mem[2], u"y");
}

TEST(DataModel, EntitySequenceKeepsAppendOrderAndIndices) {
  TJGdata d;
  const EntityList& line = AllLists()[0];
  const EntityList& circle = AllLists()[1];
  circle.append(d);
  line.append(d);
  circle.append(d);
  ASSERT_EQ(d.EntN, 3);
  EXPECT_EQ(d.EntNo[0].yn, 2);
  EXPECT_EQ(d.EntNo[0].no, 0);
  EXPECT_EQ(d.EntNo[1].yn, 1);
  EXPECT_EQ(d.EntNo[1].no, 0);
  EXPECT_EQ(d.EntNo[2].yn, 2);
  EXPECT_EQ(d.EntNo[2].no, 1);
}

// EntN is the sum of the counts and every entry indexes a valid record.
TEST(DataModel, EntitySequenceListsEveryEntityOnce) {
  TJGdata d;
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < AllLists().size(); ++i) {
      for (size_t k = 0; k <= (i + round) % 3; ++k) AllLists()[i].append(d);
    }
  }
  EXPECT_EQ(d.EntN, SumOfCounts(d));
  std::vector<std::vector<bool>> seen(16);
  for (const EntityList& list : AllLists()) seen[list.kind].resize(list.count(d));
  for (int32_t e = 0; e < d.EntN; ++e) {
    const TJwwEntNo& entry = d.EntNo[e];
    ASSERT_GE(entry.yn, 1);
    ASSERT_LE(entry.yn, 15);
    ASSERT_GE(entry.no, 0);
    ASSERT_LT(entry.no, static_cast<int32_t>(seen[entry.yn].size()));
    EXPECT_FALSE(seen[entry.yn][entry.no]) << "listed twice";
    seen[entry.yn][entry.no] = true;
  }
}

TJwwEntAttr Attr(int32_t ipno, int32_t lgrp, int32_t lay, int32_t col, int32_t ltp,
                 int32_t wid, int32_t attr, int32_t scol) {
  return TJwwEntAttr{ipno, lgrp, lay, col, ltp, wid, attr, scol};
}

// An entity keeps all eight attributes that were current when it was added,
// read or built, while the pen moves on to the next one; the attribute bits
// and the indicated point belong to the entity read after them alone.
TEST(DataModel, CurrentAttributesAreASnapshot) {
  const TJwwEntAttr first = Attr(2, 3, 14, 10, 6, 7, 17, 255);
  {
    SCOPED_TRACE("read");
    TJGdata d;
    Feed(d, "hhp2\nlg3\nlyE\nlc10 255\nlt6\nlw7\nz1\nz5\nci 0 0 1\n"
            "lg4\nly2\nlc10 65280\nlt2\nlw1\nci 0 0 2\n");
    ASSERT_EQ(d.EntCircN, 2);
    ExpectSameAttr(d.EntCirc[0].att, first);
    ExpectSameAttr(d.EntCirc[1].att, Attr(0, 4, 2, 10, 2, 1, 0, 65280));
  }
  SCOPED_TRACE("built");
  TJGdata d;
  Probe::w_IPNo(d) = 2;
  d.A_LGrp(3); d.A_Lay(14); d.A_Col(10, 0); d.A_Ltp(6, 0); d.A_Wid(7); d.A_Attr(17);
  d.A_SCol(255);
  d.A_Circle(0, 0, 1);
  Probe::w_IPNo(d) = 5;
  d.A_LGrp(4); d.A_Lay(2); d.A_Col(3, 0); d.A_Ltp(2, 0); d.A_Wid(1); d.A_Attr(2);
  d.A_SCol(65280);
  d.A_Circle(0, 0, 2);
  ASSERT_EQ(d.EntCircN, 2);
  ExpectSameAttr(d.EntCirc[0].att, first);
  ExpectSameAttr(d.EntCirc[1].att, Attr(5, 4, 2, 3, 2, 1, 2, 65280));
}

TEST(DataModel, DataInitEmptiesEverythingButKeepsRGB) {
  TJGdata d;
  for (const EntityList& list : AllLists()) list.append(d);
  d.SendMem(u"hd");
  d.t_PLine.push_back(TJwwPLine{});
  d.t_PLineN = 1;
  d.RGB[1] = 0x00FF00;
  d.ZumenXsize = 420;
  d.IPoints[2].flg = true;
  d.IPointN = 1;
  d.LayName[17] = u"wall";
  Probe::w_Col(d) = 7;
  Probe::w_FlgCol(d) = false;

  d.DataInit();
  ExpectEmpty(d);
  EXPECT_EQ(d.RGB[1], 0x00FF00);
  EXPECT_EQ(d.ZumenXsize, 1189.0);
  EXPECT_FALSE(d.IPoints[2].flg);
  EXPECT_EQ(d.IPointN, 0);
  EXPECT_EQ(d.LayName[17], u"");
  EXPECT_EQ(Probe::w_Col(d), 1);
  EXPECT_TRUE(Probe::w_FlgCol(d));

  // The lists start over from index 0.
  AllLists()[1].append(d);
  EXPECT_EQ(d.EntNo[0].yn, 2);
  EXPECT_EQ(d.EntNo[0].no, 0);
  EXPECT_EQ(d.EntCirc.size(), 1u);
}

// Released data must not leave counts or tables behind that a later call
// would index with (a reader line, a re-emission, an adder).
TEST(DataModel, DataFreeReleasesTheListsAndLeavesAUsableObject) {
  TJGdata d;
  for (const EntityList& list : AllLists()) list.append(d);
  d.SendMem(u"");
  d.LayName[17] = u"kept?";
  d.DataFree();
  ExpectEmpty(d);
  EXPECT_EQ(d.IPoints.size(), 100u);
  EXPECT_EQ(d.LGrpStat.size(), 16u);
  EXPECT_EQ(d.LayName.size(), 256u);
  EXPECT_EQ(d.LayName[17], u"");

  d.ParseText(u"lg1 3\r\nly1 5\r\nlyn name\r\n0 0 1 1");
  EXPECT_EQ(d.LayStat[17], 5);
  EXPECT_EQ(d.EntLineN, 1);
  d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  EXPECT_GT(d.t_MemN, 0);
}

}  // namespace
