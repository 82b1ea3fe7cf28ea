// Whether a line edit gave the host's other picks back: the exchange file the
// host wrote and the one the tool left are read with the project's reader,
// the second from the host's settings in force, and every pick but the
// edited line is compared field by field. Shared by the tests and the fuzz
// targets (no test framework).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"

// The settings the host has in force when it reads the tool's answer, as
// exchange lines: its text-type table and its current layer group, layer,
// colour, line type, width (when the file carried widths), text type and
// font.
std::u16string HostSettingsLines(const TJGdata& in);

// Reads an exchange file's bytes (decoded by their mark) after prefix.
void ReadExchange(TJGdata& jg, std::string_view bytes, std::u16string_view prefix = {});

// The position of the edited line (the first line read) in EntNo; -1 when
// there is none.
int32_t EditedLine(const TJGdata& in);

// Compares the picks of in, except the edited line, with what out read from
// the answer of a line edit: the edited line's pieces first (lines with its
// attributes), then the other picks in the order the tool writes them
// (single entities in sequence order, then the polyline groups). Numbers are
// compared after the writer's 15 significant digits. Returns an empty text
// when all came back, else the first difference.
std::string OtherPicksDiffer(const TJGdata& in, const TJGdata& out);

// Why a line edit on the host's file bytes must be refused: the first
// difference that writing its other picks back regardless would make (as
// OtherPicksDiffer), or that a text has a type outside 0 ... 10, whose free
// size the answer cannot be sure to restore. Empty when nothing forbids the
// run.
std::string WhyRefused(std::string_view bytes);
