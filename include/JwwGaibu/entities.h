/// @file
/// The entity records and their attributes: what the host hands over of
/// each picked entity, what the builders add, and the kind codes of the
/// entity sequence with what each kind carries (KindCarries).
/// @ingroup entities
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// @defgroup entities Entity records
/// The records of the entity lists of TJGdata, their attributes, the kind
/// codes of the sequence EntNo and what each kind carries, the indicated
/// points and the drawing's text types.
/// @{

/// The attributes every entity carries: where it lies, how it is drawn,
/// and how the host marked it. The reader fills them from the setting lines
/// before the entity's line; the builders from the pen state (or an
/// explicit record).
struct TJwwEntAttr {
  /// Number of the indicated point (1 ... kMaxIndicatedPoint) with which
  /// the user picked the entity ("hhp" before it), 0 for none; an "hhp"
  /// number outside 1 ... kMaxIndicatedPoint names no point and is read as
  /// 0.
  int32_t IPNo = 0;
  int32_t LGrp = 0;  ///< Layer group, 0 ... 15.
  int32_t Lay = 0;   ///< Layer within the group, 0 ... 15.
  /// Colour in the exchange numbering: 1 ... 9 the host's line colours,
  /// 10 a colour given by its RGB value (see SCol), 101 ... 356 the SXF
  /// colours 1 ... 256.
  int32_t Col = 0;
  /// Line type in the exchange numbering: 1 ... 9 the host's line types,
  /// 11 ... 15 random lines 1 ... 5, 16 ... 19 double-length types
  /// 1 ... 4, 31 ... 62 the SXF types 1 ... 32.
  int32_t Ltp = 0;
  int32_t Wid = 0;   ///< Line width, 0 ... 30000.
  /// Attribute bits: 1, 2, 4, 8, 16 for the lines "z1" ... "z5" before the
  /// entity.
  int32_t Attr = 0;
  /// RGB value (red + 256 green + 65536 blue) of colour 10 in force when
  /// the entity was read or built, so that an entity of colour 10 is never
  /// written back without its value.
  int32_t SCol = 0;
};

/// A straight line.
struct TJwwEntLine {
  TJwwEntAttr att;    ///< Its attributes.
  /// Number of the polyline group ("pl" ... "#") it was read in, counted
  /// from 1 in file order; 0 for a single line.
  int32_t CrvNo = 0;
  ///@{
  /// Start point (x1, y1) and end point (x2, y2).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ///@}
};

/// A whole circle.
struct TJwwEntCircle {
  TJwwEntAttr att;  ///< Its attributes.
  ///@{
  /// Centre (cx, cy) and radius cr.
  double cx = 0, cy = 0, cr = 0;
  ///@}
};

/// A circular or elliptic arc, or a whole circle or ellipse. An ellipse is
/// the circle of radius cr squeezed by he across its own x axis, which is
/// turned by ka; sa and ea address its points by parameter (eccentric)
/// angle, as EllipsePointDeg does.
///
/// The arc runs counterclockwise from sa to ea; its sweep is
/// NormalizeDeg(ea - sa). A sweep of 0, that is sa and ea a whole number of
/// turns apart (0 and 360, -90 and 270, and equal angles too), is the whole
/// curve: the host writes a whole ellipse as 0 to 360, and no arc of no
/// length is ever drawn.
struct TJwwEntArc {
  TJwwEntAttr att;  ///< Its attributes.
  ///@{
  /// Centre (cx, cy) and radius cr, the semi-axis along the ellipse's own
  /// x axis.
  double cx = 0, cy = 0, cr = 0;
  ///@}
  ///@{
  /// Start and end angle in degrees, in the order of the file; the arc runs
  /// counterclockwise from sa to ea.
  double sa = 0, ea = 0;
  ///@}
  /// Flatness: the other semi-axis over cr; 1 for a circular arc. It may
  /// be negative: the points are then those of |he| mirrored across the
  /// ellipse's own x axis (EllipsePoint takes it as it is), so a whole
  /// ellipse is the same curve and an arc of the same angles is its mirror
  /// image; take fabs(he) for the size alone. At 1e-10 or below in size it
  /// is no ellipse, which S_Arc does not write and A_Arc does not add.
  double he = 0;
  double ka = 0;  ///< Tilt of the ellipse's x axis, degrees.
};

/// A text (or the text of a dimension).
///
/// The kit gives no extent of a text: how wide the host draws it depends on
/// the font and on how it sets full-width and half-width characters, which
/// the exchange file does not carry. What the record gives is the position,
/// the direction and the nominal sizes of one character (mw, mh, md).
struct TJwwEntText {
  /// Its attributes; Col is the colour of its text type, never the line
  /// colour.
  TJwwEntAttr att;
  /// Text kind 0 ... 9, by its command code "ch", "cv", "cs", "cr", "co",
  /// "cp", "ct", "ck", "cz", "c2".
  int32_t no = 0;
  int32_t cc = 0;  ///< The "cc" setting in force, 0 ... 8.
  /// Text type 0 ... 10: 1 ... 10 the drawing's table Mojisyu, 0 a free
  /// size given with it.
  int32_t cn = 0;
  ///@{
  /// Character width, height and spacing, in drawing units.
  double mw = 0, mh = 0, md = 0;
  ///@}
  ///@{
  /// Position (x1, y1).
  double x1 = 0, y1 = 0;
  ///@}
  ///@{
  /// Direction vector (x2, y2), a difference and not a second point.
  double x2 = 0, y2 = 0;
  ///@}
  std::u16string fo;  ///< Font name.
  std::u16string st;  ///< The text, spaces included.
};

/// A point.
struct TJwwEntPnt {
  TJwwEntAttr att;  ///< Its attributes; Col is the point colour ("pn").
  ///@{
  /// Position.
  double px = 0, py = 0;
  ///@}
};

/// A mark: a point drawn as a symbol.
struct TJwwEntMark {
  TJwwEntAttr att;  ///< Its attributes; Col is the point colour ("pn").
  ///@{
  /// Position.
  double px = 0, py = 0;
  ///@}
  double bai = 0;   ///< Size factor.
  double ang = 0;   ///< Angle, degrees.
  int32_t cod = 0;  ///< Mark code, -7 ... 11.
};

/// A dimension: its line and its text, each with attributes of its own.
struct TJwwEntDim {
  /// The dimension's own attributes: its layer group and layer, and those
  /// taken at its text line.
  TJwwEntAttr att;
  TJwwEntLine lin;  ///< The dimension line.
  TJwwEntText txt;  ///< The dimension text, of kind 2 ("cs").
};

/// A block reference; read, never written back.
struct TJwwEntBlk {
  TJwwEntAttr att;  ///< Its attributes.
  ///@{
  /// Insertion point.
  double px = 0, py = 0;
  ///@}
  std::u16string nam;  ///< Block name.
};

/// A solid of two corners.
struct TJwwEntSld2 {
  TJwwEntAttr att;  ///< Its attributes.
  /// RGB value, red + 256 green + 65536 blue, used when att.Col is 10.
  int32_t Color = 0;
  ///@{
  /// The corners, in order.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ///@}
};

/// A solid of three corners.
struct TJwwEntSld3 {
  TJwwEntAttr att;    ///< Its attributes.
  int32_t Color = 0;  ///< RGB value, used when att.Col is 10.
  ///@{
  /// The corners, in order.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  ///@}
};

/// A solid of four corners.
struct TJwwEntSld4 {
  TJwwEntAttr att;    ///< Its attributes.
  int32_t Color = 0;  ///< RGB value, used when att.Col is 10.
  ///@{
  /// The corners, in order.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  ///@}
};

/// A round solid of the commands "sc" (EntSldC) and "se" (EntSldE).
struct TJwwEntSldC {
  TJwwEntAttr att;    ///< Its attributes.
  int32_t Color = 0;  ///< RGB value, used when att.Col is 10.
  ///@{
  /// Centre (cx, cy), radius cr, flatness he and tilt ka (degrees) as in
  /// TJwwEntArc; the two angles sa and da (degrees).
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  ///@}
  /// Code: 0, 5, 100 or -1 for "sc"; 0 or 100 for "se".
  int32_t fl = 0;
};

/// A ring solid of the commands "so" (EntSldO) and "sg" (EntSldG).
struct TJwwEntSldD {
  TJwwEntAttr att;    ///< Its attributes.
  int32_t Color = 0;  ///< RGB value, used when att.Col is 10.
  ///@{
  /// Centre, outer radius, flatness, tilt and the two angles, as in
  /// TJwwEntSldC.
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  ///@}
  double ri = 0;  ///< Inner radius, below cr.
};

/// One point the user indicated in the host ("hp" line).
struct TJwwIndPoint {
  bool flg = false;  ///< The host gave this point.
  ///@{
  /// Its position.
  double x = 0, y = 0;
  ///@}
  /// The suffix of its "hp" line, which says what the point was indicated
  /// on: 0 none, 1 "-", 2 "ln" (a line), 3 "ci" (a circle or arc), 4 "ch"
  /// (a text).
  int32_t sta = 0;
};

/// One entry of the entity sequence EntNo.
struct TJwwEntNo {
  int32_t yn = 0;  ///< Kind code 1 ... 15 (TJwwKind).
  int32_t no = 0;  ///< Index of the record in that kind's list, from 0.
};

/// One segment of the polyline store (S_PLineSet).
struct TJwwPLine {
  ///@{
  /// Start and end point.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ///@}
};

/// One text type of the drawing's table (Mojisyu).
struct TMojisyuRec {
  ///@{
  /// Character width, height and spacing.
  double W = 0, H = 0, D = 0;
  ///@}
  int32_t C = 0;  ///< Colour number of the texts of this type.
};

/// Entity kind codes of TJwwEntNo::yn, with the list that holds each kind.
enum TJwwKind : int32_t {
  kKindLine = 1,  ///< EntLine.
  kKindCircle,    ///< EntCirc.
  kKindArc,       ///< EntArc.
  kKindText,      ///< EntText.
  kKindPoint,     ///< EntPnt.
  kKindMark,      ///< EntMark.
  kKindDim,       ///< EntDim.
  kKindBlock,     ///< EntBlk.
  kKindSolid2,    ///< EntSld2.
  kKindSolid3,    ///< EntSld3.
  kKindSolid4,    ///< EntSld4.
  kKindSolidC,    ///< EntSldC ("sc").
  kKindSolidE,    ///< EntSldE ("se").
  kKindSolidO,    ///< EntSldO ("so").
  kKindSolidG     ///< EntSldG ("sg").
};

/// The colour an entity kind carries (TJwwKindCarries::colour).
enum class TJwwColour : int32_t {
  kNone,   ///< None of its own: a text's colour is its text type's.
  kLine,   ///< The line colour ("lc"), with att.SCol when it is 10.
  kPoint,  ///< The point colour ("pn"), in att.Col; never with an RGB value.
  kSolid,  ///< The line colour ("lc"), with the record's Color when it is 10.
};

/// What an entity of one kind carries besides its layer group, layer and
/// attribute bits, which every kind carries: the settings re-emission
/// writes before it (in this order: colour, line type, width, text
/// settings), the overrides of TReemitOverrides it takes, and what the
/// write-back check (TJGdata::WritesBackExactly) requires to read back.
/// A setting a kind does not carry is whatever the pen held before it.
struct TJwwKindCarries {
  TJwwColour colour = TJwwColour::kNone;  ///< Its colour, if any.
  bool lineType = false;  ///< A line type ("lt", att.Ltp).
  bool width = false;     ///< A line width ("lw", att.Wid).
  /// The text settings: text type with its sizes and colour ("cn"), the
  /// "cc" value and the font (TJwwEntText).
  bool text = false;
  /// Written back by re-emission at all; false for block references, which
  /// no line of the output draws.
  bool writtenBack = false;
};

/// What each kind carries, by kind code (kKindLine ... kKindSolidG); entry
/// 0 is no kind. A dimension carries those of its line (colour, line type,
/// width) and of its text.
inline constexpr std::array<TJwwKindCarries, kKindSolidG + 1> kKindCarries{{
    {},                                          // no kind
    {TJwwColour::kLine, true, true, false, true},   // kKindLine
    {TJwwColour::kLine, true, true, false, true},   // kKindCircle
    {TJwwColour::kLine, true, true, false, true},   // kKindArc
    {TJwwColour::kNone, false, false, true, true},  // kKindText
    {TJwwColour::kPoint, false, true, false, true}, // kKindPoint
    {TJwwColour::kPoint, false, true, false, true}, // kKindMark
    {TJwwColour::kLine, true, true, true, true},    // kKindDim
    {},                                          // kKindBlock
    {TJwwColour::kSolid, false, true, false, true},   // kKindSolid2
    {TJwwColour::kSolid, false, false, false, true},  // kKindSolid3
    {TJwwColour::kSolid, false, false, false, true},  // kKindSolid4
    {TJwwColour::kSolid, false, false, false, true},  // kKindSolidC
    {TJwwColour::kSolid, false, true, false, true},   // kKindSolidE
    {TJwwColour::kSolid, false, false, false, true},  // kKindSolidO
    {TJwwColour::kSolid, false, false, false, true},  // kKindSolidG
}};

/// Returns what an entity of kind code kind carries (kKindCarries); for a
/// code outside 1 ... 15, nothing, not written back.
constexpr TJwwKindCarries KindCarries(int32_t kind) {
  return kind >= kKindLine && kind <= kKindSolidG ? kKindCarries[kind] : TJwwKindCarries{};
}

/// @}
