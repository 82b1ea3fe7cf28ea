// JwwGaibu: the host-exchange library. TJGdata holds what the host handed
// over in JWC_TEMP.TXT (settings, tables, indicated points, picked entities),
// the output pen state and buffer, and writes the buffer back as the host's
// command language. See doc/exchange-format.md for the file dialect.
//
// The implementation is split by concern: data.cpp (model), tokenizer.cpp and
// reader*.cpp (the reader, which sees the public data and the pen state),
// output_buffer.cpp, pen_state.cpp (pen defaults, setting commands),
// pen_values.cpp (their value ranges), colour_table.cpp, file_writer.cpp,
// entity_output.cpp and entity_rules.h (what can be drawn), reemit*.cpp,
// builders*.cpp. sizes.h gives the sizes of the tables below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/sizes.h"

// Attributes every entity carries.
struct TJwwEntAttr {
  int32_t IPNo = 0;  // indicated point that marked the entity, 0 for none
  int32_t LGrp = 0;  // layer group 0..15
  int32_t Lay = 0;   // layer 0..15
  int32_t Col = 0;   // exchange colour number; 10 = RGB colour
  int32_t Ltp = 0;   // exchange line-type number
  int32_t Wid = 0;   // line width
  int32_t Attr = 0;  // bits 1, 2, 4, 8, 16 for z1..z5
  // RGB value of colour 10 in force when the entity was read or built, so that
  // an entity of colour 10 is never written back without its value.
  int32_t SCol = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int32_t CrvNo = 0;  // polyline group number, 0 for a single line
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
  double sa = 0, ea = 0;  // angles in file order, degrees
  double he = 0;          // flatness; 1 for a circular arc
  double ka = 0;          // tilt of the axis, degrees
};

struct TJwwEntText {
  TJwwEntAttr att;
  int32_t no = 0;  // text kind 0..9 by command code
  int32_t cc = 0;  // value of the "cc" setting
  int32_t cn = 0;  // text type 0..10
  double mw = 0, mh = 0, md = 0;  // width, height, spacing
  double x1 = 0, y1 = 0;          // position
  double x2 = 0, y2 = 0;          // direction vector (not a second point)
  std::u16string fo;              // font
  std::u16string st;              // the text
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0;
  double bai = 0;  // size factor
  double ang = 0;
  int32_t cod = 0;
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int32_t Color = 0;  // packed RGB
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct TJwwEntSldC {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  int32_t fl = 0;
};

struct TJwwEntSldD {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  double ri = 0;  // inner radius
};

struct TJwwIndPoint {
  bool flg = false;  // the point was read
  double x = 0, y = 0;
  int32_t sta = 0;  // suffix: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

struct TJwwEntNo {
  int32_t yn = 0;  // kind code 1..15
  int32_t no = 0;  // index in that kind's list
};

struct TJwwPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TMojisyuRec {
  double W = 0, H = 0, D = 0;
  int32_t C = 0;
};

// Entity kind codes of TJwwEntNo::yn.
enum TJwwKind : int32_t {
  kKindLine = 1, kKindCircle, kKindArc, kKindText, kKindPoint, kKindMark,
  kKindDim, kKindBlock, kKindSolid2, kKindSolid3, kKindSolid4, kKindSolidC,
  kKindSolidE, kKindSolidO, kKindSolidG
};

// The output lines of TJGdata (t_Mem). Each line is kept once, as UTF-8
// followed by CR LF, back to back in blocks that start at 4 KB and double up
// to a megabyte (a longer line gets a block of its own): the bytes the
// exchange file gets in UTF-8, so that a run writing back a whole drawing
// needs neither an object per line nor a second copy to write, and its
// buffer never moves. A line can never hold CR, LF or NUL: each becomes a
// space, so that no text can split its line in the exchange file and let
// the host carry out the rest as a command.
class TOutputLines {
 public:
  // Line i as text. REQUIRES: i < size().
  std::u16string operator[](size_t i) const;
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // Appends text, given as UTF-8, as one line.
  void Append(std::string_view utf8);
  // Keeps the first n lines (all when there are fewer).
  void Truncate(size_t n);
  // Drops every line and frees the storage.
  void Release();
  // Calls take with the bytes of lines first to last - 1, in pieces: UTF-8,
  // each line followed by CR LF. REQUIRES: first <= last <= size().
  void ForEachPiece(size_t first, size_t last,
                    const std::function<void(std::string_view piece)>& take) const;

 private:
  struct Line {
    uint32_t block, end;  // its block, and its end there (after its CR LF)
  };
  std::string_view Bytes(size_t i) const;
  std::vector<std::string> blocks_;
  std::vector<Line> lines_;
};

// The pen state of TJGdata: the settings the output last wrote, which the
// setting commands compare against (each writes only a change), and which
// the builders give the entities they add; while a file is read, the
// reader's current attributes. A force flag makes the next setting command
// write its line; the reader takes it as "no value of this setting seen
// yet".
class TPenState {
 public:
  // Every force flag armed, every setting at its default (Reset), and the
  // reader's own state empty.
  TPenState();
  // Arms all ten force flags and sets every setting to its default, given
  // in one place (pen_state.cpp). The host's current settings (TJGdata::
  // Cur*) start from the same values, except that CurFont starts empty
  // where the pen has the host's default font. The reader's own state
  // (w_IPNo, w_Attr, w_CrvNo, w_CrvFl, w_DimFl) is left as it is.
  void Reset();

  bool w_FlgLGrp, w_FlgLay, w_FlgCol, w_FlgLtp, w_FlgWid, w_FlgMjs, w_FlgMbs,
      w_FlgFont, w_FlgPCol, w_FlgSCol;
  int32_t w_IPNo = 0;  // indicated point of the next entity read
  int32_t w_Col, w_Ltp, w_Wid;
  int32_t w_Mjs;
  double w_MjsW, w_MjsH, w_MjsD;
  int32_t w_MjsC;
  int32_t w_Mbs;
  std::u16string w_Font;
  int32_t w_Attr = 0;  // attribute bits of the next entity read
  int32_t w_CrvNo = 0;  // the reader's last polyline group number
  bool w_CrvFl = false;  // the reader is inside a polyline group
  bool w_DimFl = false;  // the reader is inside a dimension
  int32_t w_PtCol;
  int32_t w_SlCol;

  // Layer group and layer, always 0 ... kLayerNumbers - 1: a value outside
  // comes in as 0. The host knows no other, a wider number would be written
  // as several digits and read back as its first, and the layer tables hold
  // no other.
  static bool IsLayerNumber(int32_t v) { return v >= 0 && v < kLayerNumbers; }
  static int32_t InLayerRange(int32_t v) { return IsLayerNumber(v) ? v : 0; }
  int32_t LGrp() const { return w_LGrp; }
  int32_t Lay() const { return w_Lay; }
  void SetLGrp(int32_t v) { w_LGrp = InLayerRange(v); }
  void SetLay(int32_t v) { w_Lay = InLayerRange(v); }
  // The entry of the current layer in the tables LayStat and LayName.
  int32_t LayerIndex() const { return w_LGrp * kLayerNumbers + w_Lay; }

  // The attributes a new entity takes.
  TJwwEntAttr Attributes() const {
    return TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr, w_SlCol};
  }

 private:
  int32_t w_LGrp, w_Lay;
};

struct TJGdataProbe;  // test access to the private pen state

// What re-emission writes in place of a held entity's own attributes: the
// overrides a1..a8 of S_EntAll, S_EntAllp and S_EntOne, described there.
// -1 keeps the entity's own value.
struct TReemitOverrides {
  int32_t lgrp = -1;     // a1
  int32_t lay = -1;      // a2
  int32_t col = -1;      // a3
  int32_t ltp = -1;      // a4
  int32_t wid = -1;      // a5
  int32_t textCol = -1;  // a6
  int32_t cc = -1;       // a7
  int32_t scol = -1;     // a8
};
inline constexpr TReemitOverrides kKeepEverything{};

// How the output writes a real. kRounded: as FloatStr, with at most 15
// significant digits, the form of every number the tool computes. kExact:
// as ExactFloatStr, the form of a number the host handed over and gets
// back, which it then reads as the very same double; re-emission writes
// every number of a held entity so.
enum class TRealForm { kRounded, kExact };

// A point of an output line and the form its coordinates are written in.
struct TLinePoint {
  double x = 0, y = 0;
  TRealForm form = TRealForm::kRounded;
};

class TJGdata {
 public:
  TJGdata();
  ~TJGdata();
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

  // ---- Data model ----
  void DataInit();
  void DataFree();
  static void CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2);

  // ---- Reader ----
  // Reads the exchange file fn; returns true when it was read and decoded.
  bool OpenTempFile(const std::u16string& fn);
  // Reads exchange text already decoded (the file's lines), line by line as
  // OpenTempFile reads a file, but without setting MojiCode: for callers
  // that hold the text already (the figures, tests, fuzzing). REQUIRES:
  // text is not held by this object (an entity's text), whose lists the
  // reading may move.
  void ParseText(std::u16string_view text);

  // ---- Output buffer, pen state, writer ----
  void SendMem(std::u16string_view s);
  // SendMem of a line given as UTF-8 (the lines the output formats itself).
  void SendMemUtf8(std::string_view s);
  void StopJwwGaibu();
  // Resets the pen state for output (TPenState::Reset): every setting
  // command writes its next line whatever its value.
  void S_Init();
  // Writes "bz" when the file that was read held it (Zusun), else nothing.
  // Constructions and re-emission write it before their entities.
  void S_Zusun();
  // Writes the host's current layer group and layer (CurLGrp, CurLay)
  // through S_LGrp and S_Lay, so each line only when the pen holds another
  // value or its force flag is set. Constructions draw in that layer, and
  // a run ends with it, so that the host goes on in the layer it was in.
  void S_CurLGrpLay();
  void S_Comment(std::u16string_view s);
  void S_Area();
  void S_LGrp(int32_t lgrp);
  void S_Lay(int32_t lay);
  void S_Col(int32_t col, int32_t mode);
  void S_Ltp(int32_t ltp, int32_t mode);
  void S_Wid(int32_t wid);
  void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
             int32_t mode);
  void S_Mbs(int32_t mbs);
  void S_Font(std::u16string_view fnt);
  void S_PCol(int32_t col, int32_t mode);
  void S_SCol(int32_t col);
  void S_SColRGB(int32_t r, int32_t g, int32_t b);
  void S_Attr(int32_t att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);
  // Line colour that keeps RGB values: when the colour (converted from a
  // dialog position when mode = 1) is 10, writes it through S_SCol(rgb),
  // otherwise through S_Col.
  void S_ColRGB(int32_t col, int32_t mode, int32_t rgb);
  // Writes the buffer to fn (replacing it only once fully written); returns
  // true when the file was written. On failure fn is left as it was.
  bool SaveTempFile(const std::u16string& fn);
  // Hands the bytes SaveTempFile writes to write, piece by piece.
  void WriteOutput(const std::function<void(std::string_view piece)>& write) const;

  // ---- Entity output ----
  void S_Line(double x1, double y1, double x2, double y2);
  // The line from `from` to `to`, each point's coordinates written in its
  // own form; nothing when the line is not drawn (a coordinate that is not
  // finite, ends that coincide or would be written alike).
  void S_Line(const TLinePoint& from, const TLinePoint& to);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_PLine();
  void S_PLineReset();
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int32_t cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h,
             double ka);
  void S_Text(int32_t no, double x1, double y1, double x2, double y2,
              std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3,
                double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa,
                double da, int32_t cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa,
                double da, int32_t cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);

  // ---- Re-emission of held entities ----
  // Each entity is written with its own attributes except where an
  // override a1..a8 (TReemitOverrides, field by field) replaces them:
  //   a1  layer group, every kind; applied when 0..15.
  //   a2  layer, every kind; applied when 0..15.
  //   a3  colour, unless -1: S_Col for lines, circles, arcs and dimension
  //       lines, S_PCol for points and marks; for solids 10 means S_SCol(a8).
  //   a4  line type of lines, circles, arcs and dimension lines, unless -1.
  //   a5  width of lines, circles, arcs, points, marks, dimension lines and
  //       the solids of kinds 9 and 13, unless -1.
  //   a6  text colour of texts and dimension texts, unless -1.
  //   a7  "cc" value of texts and dimension texts, unless -1.
  //   a8  the RGB value solids get when a3 is 10; otherwise unused.
  // kKeepEverything (all -1) writes every entity as it was read. Every
  // number of an entity, free text sizes included, is written exactly
  // (TRealForm::kExact), so that it reads back as the same double.
  //
  // S_EntAll: S_Zusun, every entry of EntNo in order (a polyline's lines as
  // single lines), then S_CurLGrpLay. Escape, polled before every hundredth
  // entry, discards the whole buffer (earlier output too) and ends the
  // entries; S_CurLGrpLay still follows.
  void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                int32_t a6, int32_t a7, int32_t a8);
  void S_EntAll(const TReemitOverrides& o);
  // S_EntAllp: S_Zusun; every entry of EntNo in order except the lines of
  // polylines (a line of none as a single line); then, curve number by
  // curve number upwards, the lines of each polyline in sequence order as
  // one "pl" ... "#" group; then S_CurLGrpLay. Escape, polled before every
  // hundredth entry and once per curve number (numbers without lines
  // included), discards the whole buffer and ends the entries and groups;
  // S_CurLGrpLay still follows.
  void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                 int32_t a6, int32_t a7, int32_t a8);
  void S_EntAllp(const TReemitOverrides& o);
  // Writes entry i of EntNo as one step of S_EntAll does (a line as a single
  // line), with the same overrides; no "bz", no Escape poll and no closing
  // layer lines. An i outside 0..EntN-1 or an entry of a kind that is not
  // written back writes nothing.
  void S_EntOne(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                int32_t a5, int32_t a6, int32_t a7, int32_t a8);
  void S_EntOne(int32_t i, const TReemitOverrides& o);

  // ---- Writing picked entities back (line edits) ----
  // Returns true iff entry i of EntNo can be written back so that reading
  // the output, from the host's settings, gives the same entity: every
  // number finite (re-emission writes each so that it reads back as the
  // same double), nothing the entity and setting commands would drop or
  // bring into range, attribute bits that read back (AttrWritesBack), and
  // texts and fonts that the output encoding carries. Never for a block
  // reference (no line of the output draws one) or an i outside 0..EntN-1.
  bool WritesBackExactly(int32_t i) const;
  // Returns true iff the attribute bits att, written by S_Attr, read back
  // as att: only bits 1, 2, 4, 8 and 16, and not both 8 and 16 ("z4" and
  // "z5"), of which S_Attr writes "z5" alone.
  static bool AttrWritesBack(int32_t att);
  // Returns true iff the output encoding (UTF-8 when MojiCode, else the
  // ANSI code page) carries text unchanged within one line.
  bool OutputCarries(std::u16string_view text) const;
  // Writes every entry of EntNo except position skip, each with its own
  // attributes and its numbers exact (as S_EntOne writes it), in the order
  // of the sequence; the lines of a polyline group come together as one
  // "pl" ... "#" group, in sequence order, at the place of the group's
  // first line. Calls in_its_place (when given) where position skip
  // stands, or first when skip lies outside 0..EntN-1: a line edit gives
  // the picks back in the host's order with the edited line's pieces in its
  // place, and a line at skip leaves its group. Unlike S_EntAllp: no "bz",
  // no Escape poll, no closing layer lines.
  void S_EntAllBut(int32_t skip, const std::function<void()>& in_its_place);
  // The attribute bits att, then the line from `from` to `to` (S_Line):
  // both, or nothing at all when the line is not drawn, so that no bit line
  // is left for the next entity.
  void S_LineAttr(int32_t att, const TLinePoint& from, const TLinePoint& to);

  // ---- In-memory builders ----
  void A_LGrp(int32_t lgrp);
  void A_Lay(int32_t lay);
  void A_Col(int32_t col, int32_t mode);
  void A_Ltp(int32_t ltp, int32_t mode);
  void A_Wid(int32_t wid);
  void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
             int32_t mode);
  void A_Mbs(int32_t mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(int32_t col, int32_t mode);
  void A_SCol(int32_t col);
  void A_SColRGB(int32_t r, int32_t g, int32_t b);
  void A_Attr(int32_t att);

  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(TJwwEntAttr at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
              int32_t acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
             double aea, double ah, double aka);
  void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  void A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2,
              double ay2, std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
             double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2,
                double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int32_t acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int32_t acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);

  // ---- Drawing settings (filled by the reader) ----
  bool MojiCode = false;  // the file was UTF-8: write it back as UTF-8
  double Jikukaku = 0;    // axis angle, degrees
  std::u16string ZumenFile;
  std::array<double, kLayerNumbers> LGrpScale{};
  double ZumenXsize = 0, ZumenYsize = 0;
  std::array<TMojisyuRec, kTextTypeSlots> Mojisyu{};  // by text type; slot 0 unused
  std::array<int32_t, kRgbSlots> RGB{};               // "hrgb" values; slot 0 unused
  bool Zusun = false;                     // the file held "bz"
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

  // ---- Host's current settings: the first value the file gives ----
  int32_t CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0,
          CurMjs = 0;
  double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
  int32_t CurMjsC = 0;
  std::u16string CurFont;
  // RGB value of the host's current colour when that is colour 10.
  int32_t CurSCol = 0;

  // ---- Indicated points, width flag, layer tables ----
  std::vector<TJwwIndPoint> IPoints;  // kIndicatedPointSlots, by number
  int32_t IPointN = 0;
  bool WidF = false;  // the file carried a line-width command
  std::vector<int32_t> LGrpStat;         // kLayerNumbers
  std::vector<std::u16string> LGrpName;  // kLayerNumbers
  std::vector<int32_t> LayStat;          // kLayerSlots, LayerIndex order
  std::vector<std::u16string> LayName;   // kLayerSlots

  // ---- Entities: a sequence and one list per kind ----
  int32_t EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  int32_t EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  // dimension line waiting for its text
  int32_t EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  int32_t EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  int32_t EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  int32_t EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  int32_t EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  int32_t EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  int32_t EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  int32_t EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  int32_t EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  int32_t EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  int32_t EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  int32_t EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  int32_t EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  int32_t EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;

  // ---- Output ----
  int32_t t_MemN = 0;
  TOutputLines t_Mem;
  int32_t t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;

  // ---- Builder colours ----
  int32_t aCol = 0, aSCol = 0;

 private:
  friend struct TJGdataProbe;

  // Setting values brought into range, as the setting commands and the A_
  // setters both need them (layer groups and layers: TPenState).
  int32_t PreparedWidth(int32_t wid) const;
  void PrepareTextType(int32_t& mjs, double& mw, double& mh, double& md,
                       int32_t& col, int32_t mode) const;
  std::u16string_view PreparedFont(std::u16string_view fnt) const;
  static int32_t PreparedCc(int32_t mbs);
  static int32_t PreparedRgb(int32_t col);
  static int32_t PreparedRgb(int32_t r, int32_t g, int32_t b);
  static int32_t PreparedAttr(int32_t att);

  int32_t ConvCol(int32_t index) const;
  int32_t ConvLtp(int32_t index) const;
  // What the mode argument of the colour and line-type commands selects:
  // with mode 1 value is a position of the settings dialog's list, which
  // convert (ConvCol or ConvLtp) makes an exchange number; with any other
  // mode it is one already.
  using ListConversion = int32_t (TJGdata::*)(int32_t index) const;
  int32_t ExchangeNumber(int32_t value, int32_t mode, ListConversion convert) const;
  static int32_t SxfRGB(int32_t n);

  // S_EntAllp's two passes. Returns false when Escape interrupted them.
  bool WriteGrouped(const TReemitOverrides& o);
  // A line of a polyline group: its curve number and its position in
  // EntNo.
  struct TCurveLine {
    int32_t crv, pos;
    static bool ByCurve(const TCurveLine& a, const TCurveLine& b) { return a.crv < b.crv; }
  };
  // The lines of polyline groups but the one at position skip, by curve
  // number, each curve's lines in sequence order.
  std::vector<TCurveLine> CurveLinesBut(int32_t skip) const;
  // Writes the lines first ... last - 1 of one curve as one "pl" ... "#"
  // group, each with S_EntPLine.
  void WriteCurve(const TCurveLine* first, const TCurveLine* last,
                  const TReemitOverrides& o);
  // Parts of WritesBackExactly.
  bool AttrKept(const TJwwEntAttr& a) const;
  bool WidthKept(int32_t wid) const;
  static bool RgbKept(const TJwwEntAttr& a, int32_t rgb);
  bool LineStyleKept(const TJwwEntAttr& a) const;
  bool TextStyleKept(const TJwwEntText& t) const;

  // Per-kind re-emission. scol is the RGB value written when the colour
  // override col is 10.
  void S_EntLine(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                 int32_t ltp, int32_t wid);
  void S_EntPLine(int32_t no, int32_t next, int32_t& crv, int32_t lg,
                  int32_t ly, int32_t col, int32_t scol, int32_t ltp,
                  int32_t wid);
  void S_EntCirc(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                 int32_t ltp, int32_t wid);
  void S_EntArc(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                int32_t ltp, int32_t wid);
  void S_EntText(int32_t no, int32_t lg, int32_t ly, int32_t tcol,
                 int32_t mbs);
  void S_EntPnt(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t wid);
  void S_EntMark(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t wid);
  void S_EntDim(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                int32_t ltp, int32_t wid, int32_t tcol, int32_t mbs);
  void S_EntSld2(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                 int32_t wid);
  void S_EntSld3(int32_t no, int32_t lg, int32_t ly, int32_t col,
                 int32_t scol);
  void S_EntSld4(int32_t no, int32_t lg, int32_t ly, int32_t col,
                 int32_t scol);
  void S_EntSldC(int32_t no, int32_t lg, int32_t ly, int32_t col,
                 int32_t scol);
  void S_EntSldE(int32_t no, int32_t lg, int32_t ly, int32_t col, int32_t scol,
                 int32_t wid);
  void S_EntSldO(int32_t no, int32_t lg, int32_t ly, int32_t col,
                 int32_t scol);
  void S_EntSldG(int32_t no, int32_t lg, int32_t ly, int32_t col,
                 int32_t scol);

  // ---- Pen state of the output; the reader's current attributes ----
  TPenState pen_;

  // How the entity commands and the free text size (S_Mjs) write reals:
  // kExact while a held entity is written back, kRounded otherwise.
  TRealForm real_form_ = TRealForm::kRounded;
  // Makes the output write reals exactly for its lifetime.
  class ExactReals;
};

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
