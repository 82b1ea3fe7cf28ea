// Shared by the tests of the exchange library: exchange text written as
// UTF-8 literals fed to the reader, texts and buffered output lines turned
// into UTF-8 so that expectations are plain literals and failures print
// readably, a sample attribute record, and the runner of the reader's row
// tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Encoding.h"

inline void Feed(TJGdata& jg, std::string_view utf8_text) {
  jg.ParseText(platform::Utf8ToUtf16(utf8_text));
}

inline std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

using LineList = std::vector<std::string>;

// Buffered lines from index first on.
inline LineList BufferedLines(const TJGdata& jg, int32_t first = 0) {
  LineList lines;
  for (int32_t i = first; i < jg.t_MemN; ++i) lines.push_back(U8(jg.t_Mem[i]));
  return lines;
}

// The lines that call appends to the buffer.
template <class Call>
LineList LinesOf(TJGdata& jg, Call call) {
  const int32_t before = jg.t_MemN;
  call();
  return BufferedLines(jg, before);
}

// Layer group 3, layer 12, colour 5, line type 2, width 4, bits z1 and z3,
// indicated point 9, RGB value 255.
inline TJwwEntAttr SampleAttr() {
  TJwwEntAttr at;
  at.IPNo = 9;
  at.LGrp = 3;
  at.Lay = 12;
  at.Col = 5;
  at.Ltp = 2;
  at.Wid = 4;
  at.Attr = 5;
  at.SCol = 255;
  return at;
}

inline void ExpectSameAttr(const TJwwEntAttr& a, const TJwwEntAttr& b) {
  EXPECT_EQ(a.IPNo, b.IPNo);
  EXPECT_EQ(a.LGrp, b.LGrp);
  EXPECT_EQ(a.Lay, b.Lay);
  EXPECT_EQ(a.Col, b.Col);
  EXPECT_EQ(a.Ltp, b.Ltp);
  EXPECT_EQ(a.Wid, b.Wid);
  EXPECT_EQ(a.Attr, b.Attr);
  EXPECT_EQ(a.SCol, b.SCol);
}

// A row of the reader's tables: exchange text read by a fresh TJGdata, then
// checked. With kind set, the text must have appended exactly one entity of
// that kind (0: none at all).
constexpr int32_t kAnyEntities = -1;
struct ReaderRow {
  const char* name;
  const char* text;  // lines of exchange text, UTF-8
  int32_t kind;
  std::function<void(TJGdata&)> check;

  ReaderRow(const char* n, const char* t, std::function<void(TJGdata&)> c)
      : name(n), text(t), kind(kAnyEntities), check(std::move(c)) {}
  ReaderRow(const char* n, const char* t, int32_t k, std::function<void(TJGdata&)> c = {})
      : name(n), text(t), kind(k), check(std::move(c)) {}
};

inline void RunRows(std::initializer_list<ReaderRow> rows) {
  for (const ReaderRow& row : rows) {
    SCOPED_TRACE(row.name);
    TJGdata jg;
    Feed(jg, row.text);
    if (row.kind == 0) {
      EXPECT_EQ(jg.EntN, 0);
    } else if (row.kind != kAnyEntities) {
      ASSERT_EQ(jg.EntN, 1);
      EXPECT_EQ(jg.EntNo[0].yn, row.kind);
      EXPECT_EQ(jg.EntNo[0].no, 0);
    }
    if (row.check) row.check(jg);
  }
}
