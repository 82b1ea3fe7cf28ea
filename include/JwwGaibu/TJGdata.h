/// @file
/// TJGdata, the drawing the host handed over and the answer a tool gives
/// back: reading the exchange file, the pen state, the entity commands,
/// giving picks back, the builders; with the types its operations take
/// (TReemitOverrides, TRealForm, TLinePoint) and the output lines t_Mem.
/// doc/exchange-format.md describes the file's dialect.
///
/// Units everywhere: coordinates and lengths are doubles in drawing units
/// with the y axis up; angles are degrees, counterclockwise; colours, line
/// types and widths are the exchange file's numbers unless an argument
/// `mode` says otherwise. No operation throws or reports an error: bad
/// numbers read as 0, settings out of range are replaced as each contract
/// says, entities that cannot be drawn are left out, failed file operations
/// leave the files as they were.
/// @ingroup tjgdata
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entities.h"
#include "sizes.h"

/// @defgroup tjgdata TJGdata
/// The class TJGdata and the types its operations take. Its operations come
/// in groups by concern, each a section of the class's page: making and
/// freeing, reading the file, the pen state (setting commands), the output
/// buffer and the writer, the entity commands, giving picks back
/// (re-emission, and writing back whole and exact), and the builders (pen
/// setters and entities); then its fields by what fills them.
/// @{

/// The output lines of TJGdata (t_Mem). Each line is kept once, as UTF-8
/// followed by CR LF, back to back in blocks that start at 4 KB and double
/// up to a megabyte (a longer line gets a block of its own): the bytes the
/// exchange file gets in UTF-8, so that a run writing back a whole drawing
/// needs neither an object per line nor a second copy to write, and its
/// buffer never moves. A line can never hold CR, LF or NUL: each becomes a
/// space, so that no text can split its line in the exchange file and let
/// the host carry out the rest as a command. Tools append through
/// TJGdata::SendMem and read it; t_MemN is the count in force.
/// @ingroup tjgdata
class TOutputLines {
 public:
  TOutputLines();   ///< No line.
  ~TOutputLines();  ///< Frees the storage.
  TOutputLines(const TOutputLines&) = delete;             ///< Not copyable.
  TOutputLines& operator=(const TOutputLines&) = delete;  ///< Not copyable.
  /// Returns line i as text. REQUIRES: i < size().
  std::u16string operator[](size_t i) const;
  /// Returns the number of lines held.
  size_t size() const;
  /// Returns true when no line is held.
  bool empty() const;
  /// Appends text, given as UTF-8, as one line.
  void Append(std::string_view utf8);
  /// Keeps the first n lines (all when there are fewer).
  void Truncate(size_t n);
  /// Drops every line and frees the storage.
  void Release();
  /// Calls take with the bytes of lines first to last - 1, in pieces:
  /// UTF-8, each line followed by CR LF. REQUIRES: first <= last <= size().
  void ForEachPiece(size_t first, size_t last,
                    const std::function<void(std::string_view piece)>& take) const;

 private:
  /// @cond
  struct Store;  // the blocks and where each line ends (output_buffer.cpp)
  std::unique_ptr<Store> store_;
  /// @endcond
};

/// What re-emission writes in place of a held entity's own attributes: the
/// overrides a1 ... a8 of TJGdata::S_EntAll, S_EntAllp and S_EntOne,
/// described there. -1 keeps the entity's own value.
struct TReemitOverrides {
  int32_t lgrp = -1;     ///< a1: layer group, applied when 0 ... 15.
  int32_t lay = -1;      ///< a2: layer, applied when 0 ... 15.
  int32_t col = -1;      ///< a3: colour.
  int32_t ltp = -1;      ///< a4: line type.
  int32_t wid = -1;      ///< a5: width.
  int32_t textCol = -1;  ///< a6: text colour.
  int32_t cc = -1;       ///< a7: "cc" value of texts.
  int32_t scol = -1;     ///< a8: RGB value of solids when a3 is 10.
};
/// Overrides that keep every entity's own attributes.
inline constexpr TReemitOverrides kKeepEverything{};

/// How the output writes a real. kRounded: as FloatStr, with at most 15
/// significant digits, the form of every number the tool computes. kExact:
/// as ExactFloatStr, the form of a number the host handed over and gets
/// back, which it then reads as the very same double; re-emission writes
/// every number of a held entity so.
enum class TRealForm { kRounded, kExact };

/// A point of an output line and the form its coordinates are written in.
struct TLinePoint {
  double x = 0;                          ///< x, in the file's coordinates.
  double y = 0;                          ///< y, in the file's coordinates.
  TRealForm form = TRealForm::kRounded;  ///< how both are written.
};

/// The drawing the host handed over and the answer a tool gives back.
///
/// The life of one run: create one object (every field at its default,
/// DataInit), read the host's file with OpenTempFile, call S_Init, read the
/// lists and settings and write the answer through the S_ commands (each
/// setting command writes its line only when the value changes), end with
/// S_CurLGrpLay and SaveTempFile; a run that gives no answer does not save
/// and leaves the host's file as it was.
///
/// Exact lines below are shown between double quotes; "x y" stands for the
/// FloatStr texts of x and y with one space between them.
class TJGdata {
 public:
  /// Creates the object with every field at its default (DataInit).
  TJGdata();
  /// Releases everything (DataFree).
  ~TJGdata();
  TJGdata(const TJGdata&) = delete;             ///< Not copyable.
  TJGdata& operator=(const TJGdata&) = delete;  ///< Not copyable.

  /// @name Making and freeing
  ///@{

  /// Sets every field to its default: no entities, empty output buffer and
  /// polyline store, the drawing settings of a host that said nothing
  /// (axis angle 0, every layer-group scale 1, the A0 sheet 1189 x 841,
  /// every text type 3 x 3 with spacing 0 and colour 2), the host's current
  /// settings and the pen state at the pen defaults (see S_Init; the
  /// current font empty), no indicated point. RGB keeps its values.
  void DataInit();
  /// Releases the entities, the output and the names; every count becomes 0
  /// and the tables keep their lengths, so that the object may still be
  /// used and no later call reads past a list.
  void DataFree();
  /// Copies every field of a2 into a1 (IPNo included).
  static void CopyEntAttr(TJwwEntAttr& a1, TJwwEntAttr a2);

  ///@}
  /// @name Reading the file
  ///@{

  /// Reads the exchange file fn (its full name, see TempFileBeside) into
  /// the fields below: drawing settings, the host's current settings,
  /// layer tables, indicated points and one list per entity kind, every
  /// entity also in EntNo in file order. The encoding is taken from the
  /// byte-order mark: UTF-8 (MojiCode becomes true, so that the answer is
  /// UTF-8 too), UTF-16 LE or BE, else the ANSI code page (the system's on
  /// Windows, CP932 elsewhere); bytes that do not decode become U+FFFD.
  /// Returns true when the file was read whole. A missing, unreadable or
  /// half-read file leaves every default in place (MojiCode false) and
  /// returns false. Call it once, on a fresh object, before S_Init.
  bool OpenTempFile(const std::u16string& fn);
  /// Reads exchange text already decoded (the file's lines), line by line
  /// as OpenTempFile reads a file, but without setting MojiCode: for
  /// callers that hold the text already (tests, figures, fuzzing).
  /// REQUIRES: text is not held by this object (an entity's text), whose
  /// lists the reading may move.
  void ParseText(std::u16string_view text);

  ///@}
  /// @name The pen state: setting commands
  /// The settings the next entities are drawn with. Each command writes its
  /// line only when its value is not the one last written or its force flag
  /// is set (the change rule), and S_Init arms every flag; a tool sets the
  /// pen, then writes entities.
  ///@{

  /// Resets the pen state for output: every force flag armed, so that
  /// every setting command writes its next line whatever its value, and
  /// every setting at its default: layer group 0, layer 0, colour 1, line
  /// type 1, width 0, text type 1 (free size 2 x 2, spacing 0, colour 1),
  /// "cc" 0, the host's default font, point colour 1, RGB value 0. Call it after
  /// OpenTempFile, whose reading leaves the pen at the file's last
  /// settings, and before the first output.
  void S_Init();

  /// Writes "bz" when the file that was read held it (Zusun), else
  /// nothing. The host sends "bz" when it gives its coordinates in paper
  /// units; a tool that answers writes it as its first line so that the
  /// host reads the answer in the same units.
  void S_Zusun();

  /// Writes the host's current layer group and layer (CurLGrp, CurLay)
  /// through S_LGrp and S_Lay, so each line only when the pen holds another
  /// value or its force flag is set. Constructions draw in that layer, and
  /// a run ends with it, so that the host goes on in the layer it was in.
  void S_CurLGrpLay();

  /// Layer group lgrp, 0 ... 15: writes "lg" and its uppercase hexadecimal
  /// digit ("lgA" for 10), when it differs from the pen's or the force
  /// flag is set; writing it arms the layer's flag, so that an "ly" line
  /// always follows at the next S_Lay. A value outside 0 ... 15 is taken
  /// as 0.
  void S_LGrp(int32_t lgrp);

  /// Layer lay, 0 ... 15: writes "ly" and its hexadecimal digit under the
  /// same rule as S_LGrp; outside 0 ... 15 it is 0.
  void S_Lay(int32_t lay);

  /// Line colour. mode 1: col is a position in the settings dialog's list
  /// (0 the host's current colour CurCol, 1 ... 9 the colours 1 ... 9,
  /// 10 ... 265 SXF 1 ... 256, i.e. exchange number position + 91; a
  /// position that is no entry of the list, negative or past 265, is the
  /// current colour as 0 is); any other mode: col is an exchange colour
  /// number already (TJwwEntAttr::Col). Writes "lc" and the number
  /// ("lc3", "lc101") when it differs from the pen's or the force flag is
  /// set; no range check. Colour 10 written here goes without an RGB value:
  /// use S_SCol or S_ColRGB for it.
  void S_Col(int32_t col, int32_t mode);

  /// Line type. mode 1: ltp is a position in the dialog's list (0 the
  /// host's current type CurLtp, 1 ... 9 the types 1 ... 9, 10 ... 18 the
  /// numbers 11 ... 19, 19 ... 50 the numbers 31 ... 62; a position that
  /// is no entry of the list, negative or past 50, is the current type as 0
  /// is); any other mode: an exchange line-type number
  /// (TJwwEntAttr::Ltp). Writes "lt" and the number under the change rule;
  /// no range check.
  void S_Ltp(int32_t ltp, int32_t mode);

  /// Line width: -1 is the host's current width CurWid, then a value
  /// outside 0 ... 30000 becomes 0. Writes "lw" and the width under the
  /// change rule, but only when the host's file carried a width (WidF):
  /// otherwise the call does nothing at all.
  void S_Wid(int32_t wid);

  /// Text type mjs, 0 ... 10. mode 1: col is a dialog colour position
  /// (as S_Col), else a colour number. A type outside 0 ... 10 is the
  /// host's current one (CurMjs, and when that is 0 its sizes CurMjsW,
  /// CurMjsH, CurMjsD and colour CurMjsC in place of the arguments); when
  /// CurMjs is outside 0 ... 10 too, the default type 1.
  /// Types 1 ... 10 write "cn" and the type; type 0, a free size, writes
  /// "cn0 mw mh md col" (width, height, spacing in drawing units, and the
  /// colour, whose text has plain digits). Written when the type differs
  /// from the pen's, for type 0 also when any size or the colour differs
  /// (exactly, no tolerance), or when the force flag is set. A type 0
  /// with a size that is not finite writes nothing and leaves the pen.
  void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
             int32_t mode);

  /// The texts' "cc" setting mbs, 0 ... 8 (outside: 0): writes "cc" and
  /// the digit under the change rule.
  void S_Mbs(int32_t mbs);

  /// Font fnt, a font name as the host's fonts are written. "<>" or an
  /// empty name stands for the host's current font CurFont, and when the
  /// host's file named none, for the font in force (after S_Init the
  /// default font), so that no font line names no font. Writes "cn", a
  /// double quote, "$" and the name (the quote keeps the spaces in it)
  /// under the change rule, names compared exactly.
  void S_Font(std::u16string_view fnt);

  /// Point colour of the points and marks that follow. mode as for S_Col.
  /// Writes "pn" and the number under the change rule; no range check.
  void S_PCol(int32_t col, int32_t mode);

  /// Line colour 10 with the RGB value col (red + 256 green + 65536 blue;
  /// outside 0 ... 16777215 it is 0). Writes "lc10 " and the value when
  /// the value differs from the pen's, when the line colour in force is
  /// not 10 (so after any S_Col), or when either force flag is set; the
  /// pen's colour becomes 10.
  void S_SCol(int32_t col);

  /// S_SCol with the value r + 256 g + 65536 b; each component outside
  /// 0 ... 255 is 0.
  void S_SColRGB(int32_t r, int32_t g, int32_t b);

  /// Attribute bits att for the next entity: "z1", "z2", "z3", "z4", "z5"
  /// for the bits 1, 2, 4, 8, 16, in that order, one line each, every call
  /// (no pen state). Bits 8 and 16 together write "z5" alone; higher bits
  /// are ignored.
  void S_Attr(int32_t att);

  /// S_Attr with one argument per bit: at1 for 1 ... at5 for 16.
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);

  /// S_Attr with one argument per bit, non-zero meaning set.
  void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);

  /// Line colour that keeps RGB values: when the colour (converted from a
  /// dialog position when mode = 1, as S_Col) is 10, writes it through
  /// S_SCol(rgb), otherwise through S_Col. S_ColRGB(CurCol, 0, CurSCol)
  /// writes the host's current colour whatever it is.
  void S_ColRGB(int32_t col, int32_t mode, int32_t rgb);

  ///@}
  /// @name The output buffer and the writer
  /// The lines of the answer, kept until the end of the run, and the file
  /// they go into.
  ///@{

  /// Appends s to the output as one line, unchanged except that CR, LF and
  /// NUL become spaces (no text may start a line of its own). The writer
  /// adds the line end.
  void SendMem(std::u16string_view s);

  /// SendMem of a line given as UTF-8 (the lines the output formats
  /// itself). REQUIRES: valid UTF-8.
  void SendMemUtf8(std::string_view s);

  /// Discards every buffered line (t_MemN becomes 0, storage released); the
  /// pen state stays as it is, so a setting already written is not written
  /// again unless its value changes.
  void StopJwwGaibu();

  /// Writes "h#" followed by s: a comment, which the host does not carry
  /// out. No pen state.
  void S_Comment(std::u16string_view s);

  /// Writes "hn x1 y1 x2 y2" from AreaX1, AreaY1, AreaX2, AreaY2 (the area
  /// the host gave with "hn"); nothing when one of them is not finite. No
  /// pen state.
  void S_Area();

  /// Writes the buffer to the file fn: the first t_MemN lines, or the
  /// single line "hq" (an answer that draws nothing) when there are none;
  /// each line ends in CR LF; UTF-8 with a byte-order mark when MojiCode,
  /// else the ANSI code page, in which a character it lacks becomes "?".
  /// The file is replaced only once fully written and flushed. Returns
  /// true when it was written; on failure fn is left as it was. The buffer
  /// is kept.
  bool SaveTempFile(const std::u16string& fn);

  /// Hands write the bytes SaveTempFile writes, piece by piece.
  void WriteOutput(const std::function<void(std::string_view piece)>& write) const;

  ///@}
  /// @name Entity commands
  /// Each writes its line(s) with the pen state as it is; set the pen first.
  /// An entity that cannot be drawn, or one with a number that is not
  /// finite, writes nothing. Two points coincide when both coordinate
  /// differences are below 1e-10, or when their coordinates would be
  /// written as the same texts; a radius or flatness is zero at 1e-10 or
  /// below (a negative radius too).
  ///@{

  /// A line from (x1, y1) to (x2, y2): the plain line "x1 y1 x2 y2";
  /// nothing when the points coincide.
  void S_Line(double x1, double y1, double x2, double y2);
  /// The line from `from` to `to`, each point's coordinates written in its
  /// own form: the plain line "x1 y1 x2 y2"; nothing when the line is not
  /// drawn (a coordinate that is not finite, ends that coincide or would be
  /// written alike).
  void S_Line(const TLinePoint& from, const TLinePoint& to);
  /// Writes "pl", which opens a polyline group: the host joins the plain
  /// lines up to "#" into one polyline.
  void S_PLineStart();
  /// Writes "#", which closes the polyline group.
  void S_PLineEnd();
  /// Adds the segment (px1, py1)-(px2, py2) to the polyline store; writes
  /// nothing.
  void S_PLineSet(double px1, double py1, double px2, double py2);
  /// Writes the polyline store, counting only the segments S_Line draws (a
  /// segment whose ends coincide writes nothing): none, nothing at all, not
  /// even an empty group; one, a plain line; two or more, "pl", each
  /// segment through S_Line, "#". The store is kept, so that a second call
  /// writes it again.
  void S_PLine();
  /// Empties the polyline store.
  void S_PLineReset();
  /// A point: "pt x y", in the point colour (S_PCol).
  void S_Ten(double x, double y);
  /// A mark: "pt x y bai ang cod"; a code outside -7 ... 11 is written as
  /// -3, a size factor of absolute value 1e-10 or less as 1. Never left
  /// out for its values.
  void S_Mark(double x, double y, double bai, double ang, int32_t cod);
  /// A circle of centre (x, y) and radius r: "ci x y r"; nothing for a
  /// zero radius.
  void S_Circle(double x, double y, double r);
  /// An arc or ellipse (as TJwwEntArc: centre, radius r, start and end
  /// angles sa, ea, flatness h, tilt ka, degrees): "ci x y r sa ea h ka",
  /// always all seven numbers; nothing for a zero radius or flatness.
  void S_Arc(double x, double y, double r, double sa, double ea, double h,
             double ka);
  /// A circle on a curve the host handed over: S_Circle with x, y and r
  /// written in `form` (kExact: so that the host reads back the very
  /// numbers it gave, and the circle is that curve).
  void S_Circle(double x, double y, double r, TRealForm form);
  /// An arc of a curve the host handed over: S_Arc with the curve's numbers
  /// x, y, r, h and ka written in `curve` form (kExact: so that the arc
  /// lies on that very curve) and the computed angles sa, ea as FloatStr.
  void S_Arc(double x, double y, double r, double sa, double ea, double h,
             double ka, TRealForm curve);
  /// A text of kind no (0 ... 9, any other value 0) at (x1, y1), running
  /// along the vector (x2, y2), in the text settings of the pen (S_Mjs,
  /// S_Mbs, S_Font): the kind's code ("ch", "cv", ... "c2"), " x1 y1 x2 y2
  /// ", a double quote and m unchanged (no closing quote). Nothing when
  /// (x2, y2) is zero or m is blank (StripSpaces empty).
  void S_Text(int32_t no, double x1, double y1, double x2, double y2,
              std::u16string_view m);
  /// A dimension: "msg", the line "lx1 ly1 lx2 ly2", then "cs tx1 ty1 tx2
  /// ty2 " with a double quote and the text m. A blank m is replaced by the
  /// line's length rounded half up to 1e-10 (FloatStr). Nothing when the
  /// line's points coincide, (tx2, ty2) is zero, or a blank m stands for a
  /// length too large to be finite.
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  /// A solid of two corners: "sl x1 y1 x2 y2"; nothing when they coincide.
  void S_Solid2(double x1, double y1, double x2, double y2);
  /// A solid of three corners: "sl x1 y1 x2 y2 x3 y3"; nothing when any
  /// two coincide.
  void S_Solid3(double x1, double y1, double x2, double y2, double x3,
                double y3);
  /// A solid of four corners P1 ... P4: "sl" and the eight numbers. The
  /// first matching case decides: P2 on P1 writes the triangle P1 P3 P4, P3
  /// on P1 nothing, P4 on P1 the triangle P1 P2 P3, P3 on P2 the triangle
  /// P1 P2 P4, P4 on P2 nothing, P4 on P3 the triangle P1 P2 P3 (each
  /// through S_Solid3, which tests it again).
  void S_Solid4(double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4);
  /// A round solid (as TJwwEntSldC): "sc x y r h ka sa da cod"; nothing
  /// for a zero radius or flatness or a code other than 0, 5, 100, -1.
  void S_SolidC(double x, double y, double r, double h, double ka, double sa,
                double da, int32_t cod);
  /// A round solid of the command "se": "se x y r h ka sa da cod"; nothing
  /// for a zero radius or flatness or a code other than 0 and 100.
  void S_SolidD(double x, double y, double r, double h, double ka, double sa,
                double da, int32_t cod);
  /// A ring solid (as TJwwEntSldD): "so x y r h ka sa da ri"; nothing for
  /// a zero radius, inner radius or flatness, or ri not below r - 1e-10.
  void S_SolidO(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);
  /// A ring solid of the command "sg", as S_SolidO.
  void S_SolidG(double x, double y, double r, double h, double ka, double sa,
                double da, double ri);

  ///@}
  /// @name Giving picks back: re-emission of held entities
  /// Each entity is written as its setting lines (through the S_ setting
  /// commands, so only changes), its attribute bits and its entity line,
  /// with its own attributes except where an override a1 ... a8
  /// (TReemitOverrides, field by field) replaces them. Which settings a
  /// kind writes, and so which overrides it takes, is its entry of
  /// kKindCarries (KindCarries):
  /// - a1 layer group, every kind; applied when 0 ... 15.
  /// - a2 layer, every kind; applied when 0 ... 15.
  /// - a3 colour of the kinds that carry one, unless -1: S_Col for a line
  ///   colour (10: S_SCol(a8)), S_PCol for a point colour.
  /// - a4 line type of the kinds that carry one, unless -1.
  /// - a5 width of the kinds that carry one, unless -1.
  /// - a6 text colour of the kinds that carry text settings, unless -1:
  ///   the text is written as type 0 of its own size in that colour.
  /// - a7 "cc" value of the kinds that carry text settings, unless -1.
  /// - a8 the RGB value written when a3 is 10; otherwise unused.
  ///
  /// Only -1 keeps; any other value is passed on, and the setting command
  /// applies its own limits. kKeepEverything writes every entity as it was
  /// read. Block references are never written. Every number of an entity,
  /// free text sizes included, is written exactly (TRealForm::kExact, with
  /// ExactFloatStr), so that it reads back as the same double.
  ///@{

  /// S_Zusun, every entry of EntNo in order (a polyline's lines as single
  /// lines), then S_CurLGrpLay. Escape, polled before every hundredth
  /// entry, discards the whole buffer (earlier output too) and ends the
  /// entries; S_CurLGrpLay still follows.
  void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                int32_t a6, int32_t a7, int32_t a8);
  /// S_EntAll with the overrides as a record.
  void S_EntAll(const TReemitOverrides& o);
  /// S_Zusun; every entry of EntNo in order except the lines of polylines
  /// (a line of none as a single line); then, curve number by curve number
  /// upwards, the lines of each polyline in sequence order as one "pl" ...
  /// "#" group (only the numbers that have lines are walked, whatever their
  /// size); then S_CurLGrpLay. Escape, polled before every hundredth entry
  /// and once before each polyline group, discards the whole buffer and
  /// ends the entries and groups; S_CurLGrpLay still follows.
  void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                 int32_t a6, int32_t a7, int32_t a8);
  /// S_EntAllp with the overrides as a record.
  void S_EntAllp(const TReemitOverrides& o);
  /// Writes entry i of EntNo as one step of S_EntAll does (a line as a
  /// single line), with the same overrides; no "bz", no Escape poll and no
  /// closing layer lines. An i outside 0 ... EntN - 1 or an entry of a kind
  /// that is not written back writes nothing.
  void S_EntOne(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                int32_t a5, int32_t a6, int32_t a7, int32_t a8);
  /// S_EntOne with the overrides as a record.
  void S_EntOne(int32_t i, const TReemitOverrides& o);

  ///@}
  /// @name Giving picks back: whole and exact
  /// After "hd" the host removes every entity it handed over; a tool that
  /// changes one of them must give the others back as they were, or not
  /// answer at all.
  ///@{

  /// Returns true iff entry i of EntNo can be written back so that reading
  /// the output, from the host's settings, gives the same entity: every
  /// number finite (re-emission writes each so that it reads back as the
  /// same double), nothing the entity and setting commands would drop or
  /// bring into range, attribute bits that read back (AttrWritesBack), and
  /// texts and fonts that the output encoding carries. Never for a block
  /// reference (no line of the output draws one) or an i outside
  /// 0 ... EntN - 1.
  bool WritesBackExactly(int32_t i) const;
  /// Returns true iff the attribute bits att, written by S_Attr, read back
  /// as att: only bits 1, 2, 4, 8 and 16, and not both 8 and 16 ("z4" and
  /// "z5"), of which S_Attr writes "z5" alone.
  static bool AttrWritesBack(int32_t att);
  /// Returns true iff the output encoding (UTF-8 when MojiCode, else the
  /// ANSI code page) carries text unchanged within one line.
  bool OutputCarries(std::u16string_view text) const;
  /// Writes every entry of EntNo except position skip, each with its own
  /// attributes and its numbers exact (as S_EntOne writes it), in the order
  /// of the sequence; the lines of a polyline group come together as one
  /// "pl" ... "#" group, in sequence order, at the place of the group's
  /// first line. Calls in_its_place (when given) where position skip
  /// stands, or first when skip lies outside 0 ... EntN - 1: a line edit
  /// gives the picks back in the host's order with the edited line's pieces
  /// in its place, and a line at skip leaves its group. Unlike S_EntAllp: no
  /// "bz", no Escape poll, no closing layer lines.
  void S_EntAllBut(int32_t skip, const std::function<void()>& in_its_place);
  /// The attribute bits att (S_Attr), then the line from `from` to `to`
  /// (S_Line): both, or nothing at all when the line is not drawn, so that
  /// no bit line is left for the next entity.
  void S_LineAttr(int32_t att, const TLinePoint& from, const TLinePoint& to);

  ///@}
  /// @name Builders: pen setters
  /// Each sets the pen state that the next entity built takes, by the same
  /// rules as its S_ command, and writes nothing. Their force flags stay as
  /// they are, so a following S_ command with the same value writes nothing
  /// unless its flag is set.
  ///@{

  /// Layer group for new entities; outside 0 ... 15 it is 0.
  void A_LGrp(int32_t lgrp);
  /// Layer for new entities; outside 0 ... 15 it is 0.
  void A_Lay(int32_t lay);
  /// Colour (mode as for S_Col); aCol becomes its RGB value (SxfRGB: the
  /// host's colours 1 ... 9 and SXF 1 ... 16 have one, any other number
  /// gives 0).
  void A_Col(int32_t col, int32_t mode);
  /// Line type (mode as for S_Ltp).
  void A_Ltp(int32_t ltp, int32_t mode);
  /// Width: -1 the host's current width, then outside 0 ... 30000 it is 0.
  /// Unlike S_Wid, set whether or not the file carried a width.
  void A_Wid(int32_t wid);
  /// Text type, sizes and colour, prepared as S_Mjs does; aCol becomes the
  /// colour's RGB value as for A_Col.
  void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
             int32_t mode);
  /// "cc" value; outside 0 ... 8 it is 0.
  void A_Mbs(int32_t mbs);
  /// Font; "<>" or an empty name is the host's current font, or when the
  /// host named none the font in force, as for S_Font.
  void A_Font(std::u16string_view fnt);
  /// Point colour (mode as for S_Col); aCol becomes its RGB value.
  void A_PCol(int32_t col, int32_t mode);
  /// RGB value of solids (outside 0 ... 16777215: 0), also into aSCol.
  void A_SCol(int32_t col);
  /// A_SCol of r + 256 g + 65536 b; each component outside 0 ... 255 is 0.
  void A_SColRGB(int32_t r, int32_t g, int32_t b);
  /// Attribute bits of the entities built next, as S_Attr writes them:
  /// bits 1, 2, 4, 8, 16, with 16 alone when both 8 and 16 are set.
  void A_Attr(int32_t att);

  ///@}
  /// @name Builders: entities
  /// Each appends a record to its kind's list and its entry to EntNo, with
  /// the pen's attributes (its layer group, layer, colour, line type,
  /// width, attribute bits and RGB value, and the indicated point of the
  /// last "hhp" read), or with at copied into
  /// the record's attributes by the overload that takes it (taken by value,
  /// so it may be an attribute held in a list). Nothing is added, and at
  /// changes nothing, when the entity cannot be drawn: points coincide when
  /// both differences are below 1e-10, a radius or flatness is zero at
  /// 1e-10 or below. Numbers are stored as given; S_EntAll writes the
  /// entity with the others at its place in EntNo.
  ///@{

  /// A line (kind 1), CrvNo 0; nothing when the points coincide.
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  /// A_Line with the attributes at.
  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  /// A point (kind 5) in the point colour (att.Col from the pen's point
  /// colour); always added.
  void A_Ten(double ax, double ay);
  /// A_Ten with the attributes at.
  void A_Ten(TJwwEntAttr at, double ax, double ay);
  /// A mark (kind 6) in the point colour; a code outside -7 ... 11 is
  /// stored as -3, a size factor of absolute value 1e-10 or less as 1;
  /// always added.
  void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
  /// A_Mark with the attributes at.
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
              int32_t acod);
  /// A circle (kind 2); nothing for a zero radius.
  void A_Circle(double ax, double ay, double ar);
  /// A_Circle with the attributes at.
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  /// An arc (kind 3, fields as TJwwEntArc); nothing for a zero radius or a
  /// zero flatness, as S_Arc writes nothing for them. A negative flatness
  /// is stored as it is (see TJwwEntArc::he).
  void A_Arc(double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  /// A_Arc with the attributes at.
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa,
             double aea, double ah, double aka);
  /// A text (kind 4) of kind ano (outside 0 ... 9: 0) with the pen's text
  /// settings: cc, type, and for types 1 ... 10 the sizes and colour of
  /// Mojisyu, for type 0 the pen's own; fo the pen's font. Nothing when
  /// (ax2, ay2) is zero (both parts at most 1e-10) or am is blank.
  void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  /// A_Text with the attributes at, its colour included (at.Col replaces
  /// the text type's colour).
  void A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2,
              double ay2, std::u16string_view am);
  /// A dimension (kind 7): its line, and its text of kind 2 with the text
  /// settings as A_Text; a blank m becomes the line's length as S_Dim
  /// writes it. Nothing when the line's points coincide or (tx2, ty2) is
  /// zero.
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  /// A_Dim with the attributes at for the dimension, its line and its
  /// text, the text of types 1 ... 10 keeping its type's colour.
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
             double tx1, double ty1, double tx2, double ty2,
             std::u16string_view m);
  /// A solid of two corners (kind 9) with the pen's RGB value in Color;
  /// nothing when they coincide.
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  /// A_Solid2 with the attributes at.
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2,
                double ay2);
  /// A solid of three corners (kind 10); nothing when any two coincide.
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  /// A_Solid3 with the attributes at.
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3);
  /// A solid of four corners (kind 11), reduced as S_Solid4 reduces it: a
  /// triangle is added through A_Solid3 (kind 10), opposite corners on each
  /// other add nothing.
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  /// A_Solid4 with the attributes at, given to whichever record was added.
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                double ax3, double ay3, double ax4, double ay4);
  /// A round solid of "sc" (kind 12); nothing for a zero radius or flatness
  /// or a code other than 0, 5, 100, -1.
  void A_SolidC(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  /// A_SolidC with the attributes at.
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int32_t acod);
  /// A round solid of "se" (kind 13, list EntSldE); nothing for a zero
  /// radius or flatness or a code other than 0 and 100.
  void A_SolidD(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  /// A_SolidD with the attributes at.
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, int32_t acod);
  /// A ring solid of "so" (kind 14); nothing for a zero radius, inner
  /// radius or flatness, or ari not below ar - 1e-10.
  void A_SolidO(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  /// A_SolidO with the attributes at.
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);
  /// A ring solid of "sg" (kind 15), as A_SolidO.
  void A_SolidG(double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  /// A_SolidG with the attributes at.
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah,
                double aka, double asa, double ada, double ari);

  ///@}

  /// @name Drawing settings (filled by the reader)
  ///@{

  /// The file was read as UTF-8: the answer is written back as UTF-8.
  bool MojiCode = false;
  /// Axis angle of the drawing, degrees ("hk"). An angle the user gives
  /// against the drawing's axis is this much more against the file's x
  /// axis.
  double Jikukaku = 0;
  std::u16string ZumenFile;  ///< File name of the host's drawing ("file=").
  /// Scale of each layer group 0 ... 15 ("hs"): a length on the paper times
  /// the scale of its layer group is the length in the file's coordinates
  /// (unless Zusun, when the file gives paper lengths).
  std::array<double, kLayerNumbers> LGrpScale{};
  ///@{
  /// Sheet width and height ("hzs"), paper millimetres.
  double ZumenXsize = 0, ZumenYsize = 0;
  ///@}
  /// The drawing's text types 1 ... 10 ("hcw", "hch", "hcd", "hcc"), by
  /// type; slot 0 unused.
  std::array<TMojisyuRec, kTextTypeSlots> Mojisyu{};
  /// The "hrgb" values in file order, slots 1 ... kMaxRgbSlot; slot 0
  /// unused.
  std::array<int32_t, kRgbSlots> RGB{};
  /// The file held "bz": its coordinates are paper lengths; an answer
  /// starts with "bz" too (S_Zusun).
  bool Zusun = false;
  ///@{
  /// The area rectangle of "hn", corners (AreaX1, AreaY1) and (AreaX2,
  /// AreaY2).
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;
  ///@}

  ///@}
  /// @name Host's current settings: the first value the file gives
  /// What the host draws with when it gets the answer; the default of
  /// DataInit where the file gives none.
  ///@{

  ///@{
  /// Layer group, layer, colour, line type, width and text type
  /// (TJwwEntAttr's numbering).
  int32_t CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0,
          CurMjs = 0;
  ///@}
  ///@{
  /// Width, height and spacing of the current text type when that is 0.
  double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
  ///@}
  int32_t CurMjsC = 0;     ///< Colour of the current text type when that is 0.
  std::u16string CurFont;  ///< Font of the first font line; empty before one.
  /// RGB value of the host's current colour when that is colour 10.
  int32_t CurSCol = 0;

  ///@}
  /// @name Indicated points, width flag, layer tables
  ///@{

  /// Indicated points by number (kIndicatedPointSlots entries); 1 ...
  /// kMaxIndicatedPoint are used, entry 0 never. A point the file did not
  /// give has flg false.
  std::vector<TJwwIndPoint> IPoints;
  /// Number of indicated-point lines accepted (a number given twice counts
  /// twice).
  int32_t IPointN = 0;
  /// The file carried a line-width command: only then does S_Wid write.
  bool WidF = false;
  std::vector<int32_t> LGrpStat;         ///< State value of each layer group (kLayerNumbers).
  std::vector<std::u16string> LGrpName;  ///< Name of each layer group (kLayerNumbers).
  /// State value of each layer (kLayerSlots): layer l of group g at
  /// g * kLayerNumbers + l.
  std::vector<int32_t> LayStat;
  std::vector<std::u16string> LayName;  ///< Name of each layer, indexed as LayStat.

  ///@}
  /// @name Entities: a sequence and one list per kind
  /// Each list holds exactly its count of records, in the order they were
  /// read or built; EntNo lists every entity of every kind once, in that
  /// order.
  ///@{

  int32_t EntN = 0;               ///< Number of entities of all kinds.
  std::vector<TJwwEntNo> EntNo;   ///< Every entity's kind and index, in order.
  int32_t EntLineN = 0;           ///< Number of lines.
  std::vector<TJwwEntLine> EntLine;  ///< Lines (kind 1).
  /// The dimension line read last, waiting for its text; not an entity.
  TJwwEntLine EntSunLine;
  int32_t EntCircN = 0;                 ///< Number of circles.
  std::vector<TJwwEntCircle> EntCirc;   ///< Circles (kind 2).
  int32_t EntArcN = 0;                  ///< Number of arcs.
  std::vector<TJwwEntArc> EntArc;       ///< Arcs and ellipses (kind 3).
  int32_t EntTextN = 0;                 ///< Number of texts.
  std::vector<TJwwEntText> EntText;     ///< Texts (kind 4).
  int32_t EntPntN = 0;                  ///< Number of points.
  std::vector<TJwwEntPnt> EntPnt;       ///< Points (kind 5).
  int32_t EntMarkN = 0;                 ///< Number of marks.
  std::vector<TJwwEntMark> EntMark;     ///< Marks (kind 6).
  int32_t EntDimN = 0;                  ///< Number of dimensions.
  std::vector<TJwwEntDim> EntDim;       ///< Dimensions (kind 7).
  int32_t EntBlkN = 0;                  ///< Number of block references.
  std::vector<TJwwEntBlk> EntBlk;       ///< Block references (kind 8).
  int32_t EntSld2N = 0;                 ///< Number of two-corner solids.
  std::vector<TJwwEntSld2> EntSld2;     ///< Two-corner solids (kind 9).
  int32_t EntSld3N = 0;                 ///< Number of three-corner solids.
  std::vector<TJwwEntSld3> EntSld3;     ///< Three-corner solids (kind 10).
  int32_t EntSld4N = 0;                 ///< Number of four-corner solids.
  std::vector<TJwwEntSld4> EntSld4;     ///< Four-corner solids (kind 11).
  int32_t EntSldCN = 0;                 ///< Number of "sc" solids.
  std::vector<TJwwEntSldC> EntSldC;     ///< Round solids of "sc" (kind 12).
  int32_t EntSldEN = 0;                 ///< Number of "se" solids.
  std::vector<TJwwEntSldC> EntSldE;     ///< Round solids of "se" (kind 13).
  int32_t EntSldON = 0;                 ///< Number of "so" solids.
  std::vector<TJwwEntSldD> EntSldO;     ///< Ring solids of "so" (kind 14).
  int32_t EntSldGN = 0;                 ///< Number of "sg" solids.
  std::vector<TJwwEntSldD> EntSldG;     ///< Ring solids of "sg" (kind 15).

  ///@}
  /// @name Output
  ///@{

  int32_t t_MemN = 0;  ///< Number of output lines in force.
  TOutputLines t_Mem;  ///< The output lines, in the order written.
  int32_t t_PLineN = 0;           ///< Number of segments in the polyline store.
  std::vector<TJwwPLine> t_PLine; ///< The polyline store (S_PLineSet).

  ///@}
  /// @name Builder colours
  ///@{

  int32_t aCol = 0;   ///< RGB value of the colour last set by A_Col, A_Mjs or A_PCol.
  int32_t aSCol = 0;  ///< RGB value last set by A_SCol or A_SColRGB.

  ///@}

 private:
  /// @cond
  // The pen state and the form of reals in force live in the library's own
  // sources, with its helpers: nothing of them is part of the kit.
  struct Private;
  friend struct TJGdataAccess;
  std::unique_ptr<Private> private_;
  /// @endcond
};

/// @}
