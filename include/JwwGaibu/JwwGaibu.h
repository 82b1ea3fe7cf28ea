/// @file
/// JwwGaibu: the host-exchange library, all of it. Includes every header of
/// the kit, so that a tool needs only `#include <JwwGaibu.h>`; each header
/// can also be included on its own.
#pragma once

#include "JwwTool.h"
#include "MyFunc.h"
#include "TJGdata.h"
#include "entities.h"
#include "sizes.h"

/// @mainpage JwwGaibu: the kit for external tools of the host
///
/// The host CAD program writes the exchange file JWC_TEMP.TXT beside a
/// tool's executable, starts the tool with a mode and an angle, waits for
/// it to end and carries out what the tool wrote back into the same file.
/// This library reads that file, keeps the pen state of the answer and
/// writes the answer in the host's command language.
///
/// @section start Where to start
///
/// 1. A tool's start (JwwTool.h): ToolExePath, TempFileBeside and
///    ModeParameter; its page has the whole run of a tool as a sample.
/// 2. TJGdata (TJGdata.h): read the host's file with OpenTempFile, call
///    S_Init, read the entity lists and the settings, write the answer
///    through the S_ commands, end with S_CurLGrpLay and SaveTempFile.
/// 3. The entity records (entities.h): what each entity of the lists
///    holds, in which units.
///
/// `#include <JwwGaibu.h>` brings all of them; with CMake,
/// `find_package(JwwGaibu 1.0 CONFIG REQUIRED)` and
/// `target_link_libraries(mytool PRIVATE JwwGaibu::JwwGaibu)`.
/// The guide for tool authors (kit-guide-ja.txt) and the file dialect
/// (exchange-format.md) lie beside this reference.
///
/// @section groups What each group is for
///
/// - @ref toolstart "A tool's start" (JwwTool.h): the exchange file and
///   the tool's own settings file beside the executable, the mode and the
///   angle the host started the tool with.
/// - @ref tjgdata "TJGdata" (TJGdata.h): the drawing the host handed over
///   and the answer, its operations in sections by concern:
///   - reading the file: OpenTempFile, the drawing settings, the host's
///     current settings, the indicated points, the entity lists;
///   - the pen state: the setting commands (S_LGrp, S_Col, S_Mjs, ...),
///     each of which writes its line only when its value changes;
///   - the output buffer and the writer: SendMem, S_Comment,
///     SaveTempFile;
///   - the entity commands: S_Line, S_Circle, S_Arc, S_Text, the solids,
///     each leaving out an entity that cannot be drawn;
///   - giving picks back: re-emission of the held entities (S_EntAll,
///     S_EntAllp, S_EntOne) and writing them back whole and exact
///     (WritesBackExactly, S_EntAllBut), for a tool that changes some of
///     the entities the host handed over;
///   - the builders: A_ setters and A_ entities, which add entities to the
///     lists without writing them.
/// - @ref entities "Entity records" (entities.h): the records, their
///   attributes, the kind codes of the sequence EntNo and what each kind
///   carries (KindCarries).
/// - @ref sizes "Sizes" (sizes.h): the sizes of the tables and the ranges
///   of the numbers that index them.
/// - @ref myfunc "MyFunc" (MyFunc.h): numbers and texts as the exchange
///   file writes them, text slicing, angles and plane geometry.
///
/// @section rules Rules that hold everywhere
///
/// Coordinates and lengths are doubles in drawing units with the y axis up;
/// angles are degrees, counterclockwise. No operation throws or reports an
/// error: bad numbers read as 0, settings out of range are replaced as each
/// contract says, entities that cannot be drawn are left out, failed file
/// operations leave the files as they were. The same input gives the same
/// bytes on Linux and Windows, when a tool is built, as the kit is, without
/// contraction into fused multiply-add (the CMake target passes
/// -ffp-contract=off).
