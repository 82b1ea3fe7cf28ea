/// @file
/// JwwTool: what every external tool of the host does before and after it
/// works on the drawing: finding the exchange file and its own settings file
/// beside its executable, and reading the mode and the angle the host
/// started it with. The host writes JWC_TEMP.TXT into the folder of the
/// tool's executable, starts the tool with a mode (parameter 1) and, for
/// the modes that need one, an angle in degrees (parameter 2), waits for it
/// to end and reads JWC_TEMP.TXT back.
///
/// A run of a tool, as the guide for tool authors gives it (section 4):
/// @code
/// int main(int argc, char** argv) {
///   const std::u16string exe = ToolExePath();
///   const std::vector<std::u16string> params = ToolParameters(argc, argv);
///   TJGdata jg;                            // every field at its default
///   jg.OpenTempFile(TempFileBeside(exe));  // settings, tables, points, entities
///   if (ModeParameter(params) != 1 || jg.EntCircN == 0) return 0;  // no answer
///   jg.S_Init();        // the pen made ready for output
///   jg.S_Zusun();       // "bz" when the host wrote it
///   jg.S_CurLGrpLay();  // the layer to draw in
///   // ... setting commands and entity commands ...
///   jg.S_CurLGrpLay();  // back to the host's layer
///   jg.SaveTempFile(TempFileBeside(exe));  // the answer
///   return 0;
/// }
/// @endcode
/// A run that gives no answer returns before SaveTempFile: the host finds
/// its file as it was and draws nothing. An answer starts with S_Zusun, so
/// that the host reads it in the units it wrote; without it, a drawing in
/// paper units would read the answer's lengths as the drawing's.
/// @ingroup toolstart
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// @defgroup toolstart A tool's start
/// Where a tool's files are and the mode and angle the host started it
/// with.
/// @{

/// The exchange file's name, which the host gives no other way: it is always
/// this file in the folder of the tool's executable.
inline constexpr char16_t kTempFileName[] = u"JWC_TEMP.TXT";

/// Returns the full path of the running executable, or the empty text when
/// the system cannot tell it (then every file below names a file in the
/// working folder, which is not where the host put it).
std::u16string ToolExePath();

/// Returns the command-line parameters after the program's name, as UTF-16.
/// On Windows they are taken from the process's wide command line, by the
/// rules the C runtime uses for argv, so that a parameter keeps characters
/// the ANSI code page lacks; argc and argv are not read there. Elsewhere
/// they are argv[1] ... argv[argc - 1], decoded as UTF-8.
std::vector<std::u16string> ToolParameters(int argc, char** argv);

/// Returns the folder of exePath with its separator at the end
/// ("C:\\tools\\cl.exe" gives "C:\\tools\\"). Both the platform's separator
/// and '/' count; a path without one gives the empty text (the working
/// folder).
std::u16string ToolFolder(const std::u16string& exePath);

/// Returns the full name of the exchange file of the tool at exePath:
/// ToolFolder(exePath) followed by kTempFileName. Pass it to
/// TJGdata::OpenTempFile at the start and to TJGdata::SaveTempFile at the
/// end of an accepted run.
std::u16string TempFileBeside(const std::u16string& exePath);

/// Returns the name of the tool's own settings file: exePath with the
/// extension of its last component replaced by ".dat" (or ".dat" added
/// when it has none; a dot in a folder's name is no extension):
/// "C:\\tools\\cl.exe" gives "C:\\tools\\cl.dat". The host never reads it;
/// a tool that remembers nothing need not have one.
std::u16string DatFileBeside(const std::u16string& exePath);

/// Returns the mode the host started the tool with: parameter 1 read as a
/// person types a whole number in decimal (TypedDecimalInt: "3", " 3 " and
/// "３" are 3; "$3", "0x3", "x3" and "3.0" are no number), or 0 when there is
/// no parameter or it is no such number. Modes are numbered from 1; a tool
/// shows its settings (or does nothing) for 0 and for any number it has no
/// mode of.
int32_t ModeParameter(const std::vector<std::u16string>& params);

/// Returns the angle the host started the tool with, in degrees: parameter
/// 2 read as a person types an angle (TypedAngle: spaces around it,
/// full-width digits and signs, and a degree sign after it are taken), or 0
/// when there is no second parameter or it is no number ("30,5", "abc").
/// Any finite value may come; bring it into one turn with NormalizeDeg where
/// that matters.
double AngleParameter(const std::vector<std::u16string>& params);

/// @}
