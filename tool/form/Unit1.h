// Unit1: the tool's form TForm1. Shown, it reads JWC_TEMP.TXT beside the
// executable and either runs the mode named by the first parameter or serves
// as the settings dialog; closed, it writes the output and the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

struct TSegment;
struct TTangentLine;
struct TTangentSegment;

// What a mode's entry condition asks of the picks: a circle or arc (the
// first is taken), two of them, a line, a line that can be edited (its
// other picks can be given back as they were), a line and a circle or arc
// (the first of each); kAllCurves: two or more circles or arcs, every one
// taken.
enum class TModePicks {
  kCurve,
  kTwoCurves,
  kLine,
  kEditableLine,
  kLineAndCurve,
  kAllCurves
};

// Why a mode run wrote nothing back, leaving the exchange file as it was;
// kNone: the run was accepted.
enum class TRefusal {
  kNone,
  kExchangeFile,     // JWC_TEMP.TXT is missing or could not be read
  kPicks,            // the picks do not suit the mode
  kPoints,           // an indicated point the mode reads was not delivered
  kPicksNotRestorable,  // a line edit could not give every pick back exactly
  kZeroLengthLine,   // the line to edit or to measure from has no length
  kNothingLeft,      // the line edit would leave no line
  kNoBelt,           // fewer than two usable curves, or all one curve
};

// The indicated points a mode reads, by number; 0 fills unused places.
using TModePoints = std::array<int32_t, 2>;

// A mode as the mode table lists it.
struct TModeEntry {
  int32_t number;
  TModePicks picks;
  TModePoints points;
};

// What the settings file gives when it is missing or a line of it is: the
// one place of these defaults (the fields of TForm1 start from them, and
// OpenDatFile falls back to them).
struct TSettingsDefaults {
  static constexpr int32_t kLeft = 50;  // dialog position on the screen
  static constexpr int32_t kTop = 50;
  static constexpr int32_t kCol = 0;   // the host's current colour
  static constexpr int32_t kLtp = 0;   // the host's current line type
  static constexpr int32_t kWid = -1;  // the host's current width
};

class TForm1 : public platform::DialogHandlers {
 public:
  // exePath: full path of the executable; parameters: the command-line
  // parameters after the program name. Nothing is read before FormShow.
  TForm1(std::u16string exePath, std::vector<std::u16string> parameters);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Loads the settings and the exchange file; a mode run constructs and
  // requests the close, a dialog run fills the controls and waits.
  void FormShow();
  // Runs once after the close was requested: writes the exchange file when
  // the run was accepted, frees JG and saves the settings file (neither
  // when it was there but could not be read).
  void FormClose();

  void Button1Click() override;  // OK
  void Button2Click() override;  // Cancel
  void Button3Click() override;  // register a preset
  void Button4Click() override;  // delete the selected preset
  void ListBox1Click() override;  // apply the selected preset
  void CloseBoxClick() override;  // as Cancel

  // The control models, for a toolkit back-end to draw.
  platform::DialogView View();

  // Settings file: dialog position, col, ltp, wid and the presets.
  void OpenDatFile();
  void SaveDatFile();

  // Every mode of the mode table, by ascending number: for the tools that
  // must cover every mode (the guide, the generated cases, the fuzzer).
  static std::vector<TModeEntry> ModeList();

  // What the run tells the user when it was refused (RefusalMessage of
  // Refusal for the mode run); empty when it was not.
  std::u16string RefusalText() const;

  // ---- Controls ----
  platform::FormModel Form;
  platform::LabelModel LabelM, Label1, Label2, Label3;
  platform::ComboBoxModel ComboBox1, ComboBox2, ComboBox3;
  platform::ListBoxModel ListBox1;
  platform::ButtonModel Button1, Button2, Button3, Button4;

  // ---- State of the run ----
  std::u16string AppPath;  // folder of the executable, with the separator
  std::u16string DatFile;  // the executable's path with extension .dat
  bool OKflag = false;     // accepted: the exchange file is written at close
  TRefusal Refusal = TRefusal::kNone;  // why a mode run was not accepted
  int32_t pa = 0;          // a mode of the mode table, 0 for the dialog
  double par = 0;          // angle of parameter 2, degrees
  int32_t col = TSettingsDefaults::kCol;  // colour list position, 0 = current colour
  int32_t ltp = TSettingsDefaults::kLtp;  // line-type list position, 0 = current type
  int32_t wid = TSettingsDefaults::kWid;  // line width, -1 = current width
  std::unique_ptr<TJGdata> JG;

 private:
  std::u16string TempFileName() const;
  void ReadParameters();
  void RequestClose();
  void FillDialog();
  // The table of modes, and the row of a mode number (nullptr for none).
  struct ModeRow;
  static std::span<const ModeRow> Modes();
  static const ModeRow* FindMode(int32_t number);
  // Runs the mode's construction when its points were delivered and its
  // picks meet its entry condition; kNone when the run was accepted.
  TRefusal RunModeIfEntryHolds(const ModeRow& mode);

  // True when the host delivered every indicated point numbered (0: none).
  bool PointsDelivered(const TModePoints& numbers) const;
  // The entry condition of a mode that asks for these picks.
  bool EntryHolds(TModePicks picks) const;
  bool LinePicked() const;

  // Constructions, one per mode; each returns kNone when it ran, or why it
  // refused (and then wrote nothing that is kept).
  TRefusal TangentAtAngle();
  TRefusal TangentsInDirection();
  TRefusal TangentsFromIndicatedPoint();
  TRefusal CommonTangents();
  TRefusal CutLineBetweenPoints();
  TRefusal TrimLineToPoints();
  TRefusal MoveLineEndToPoint();
  TRefusal DeletePicks();
  TRefusal TangentSegmentsFromIndicatedPoint();
  TRefusal CommonTangentsContactToContact();
  TRefusal TangentsAtAngleToLine();
  TRefusal NormalsFromIndicatedPoint();
  TRefusal BeltAroundPicks();
  // Modes 3 and 9, modes 4 and 10: the same tangents, drawn as lines or as
  // segments between their ends.
  TRefusal TangentsFromPoint2(bool segments);
  TRefusal TangentsOfPickedPair(bool segments);

  // Output steps the constructions share.
  // How far a tangent line reaches to either side of its contact, in the
  // file's units (TangentReach of the drawing, tool/form/picked_curves.h).
  double Reach() const;
  void SendDialogPenState();
  void SendSegment(const TSegment& s);
  // The tangent's line, reaching Reach() to either side.
  void SendTangentLine(const TTangentLine& t);
  // The tangent's line; or its segment, and its line where the segment is
  // not drawn (its ends are one point once written).
  void SendTangent(const TTangentSegment& t, bool segment);
  // The output of a line edit, pieces writing the edited line's pieces:
  // kNothingLeft, and nothing kept, when `leavesLine` and no piece was
  // drawn.
  TRefusal WriteLineEdit(bool leavesLine, const std::function<void()>& pieces);
  // A piece of the edited line, preceded by the line's attribute bits; an
  // end the edit keeps is written exactly, a computed one as FloatStr.
  void SendPiece(const TLinePoint& from, const TLinePoint& to);
  // The position of the edited line (the first picked line) in EntNo.
  int32_t EditedLinePosition() const;
  // True iff the edited line's bits and every other pick can be given back
  // exactly (see TJGdata::AttrWritesBack and WritesBackExactly); otherwise
  // a line edit does not run.
  bool PicksWriteBack() const;

  std::u16string exePath_;
  std::vector<std::u16string> parameters_;
  bool closed_ = false;
  // The settings file or the exchange file is there but could not be read
  // whole: it is not overwritten at close.
  bool datUnread_ = false;
  bool exchangeUnread_ = false;
};
