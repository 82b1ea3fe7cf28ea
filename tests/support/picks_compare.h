// Whether a line edit gave the host's other picks back: the exchange file the
// host wrote and the one the tool left are read with the project's reader,
// the second from the host's settings in force, and every pick but the
// edited line is compared field by field. Shared by the tests and the fuzz
// targets (no test framework).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"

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

// Compares the picks of in with what out read from the answer of a line
// edit, in the host's order: every pick but the edited line, field by field
// and every number bit for bit (but the sign of a zero), each polyline group
// whole at the place of its first line, and in the edited line's place its
// pieces (up to two lines with its attributes and bits). Returns an empty
// text when all came back, else the first difference.
std::string OtherPicksDiffer(const TJGdata& in, const TJGdata& out);

// The positions of jg's entities in sequence order, and in the order
// S_EntAllp writes them (single entities in sequence order, then the lines
// of each polyline group by curve number).
std::vector<int32_t> SequenceOrder(const TJGdata& jg);
std::vector<int32_t> GroupedOrder(const TJGdata& jg);

// Compares the kinds and the numbers of a's entities at the positions order
// with b's entities, which must be as many, in sequence order, bit for bit
// (but the sign of a zero). Returns an empty text when they agree, else the
// first difference.
std::string NumbersDiffer(const TJGdata& a, const std::vector<int32_t>& order, const TJGdata& b);

// True iff every entity of jg can be written back exactly
// (TJGdata::WritesBackExactly).
bool AllWriteBackExactly(const TJGdata& jg);

// Why a line edit of mode `mode` on the host's file bytes must be refused:
// an indicated point the mode reads (by the mode table) was not delivered,
// the edited line
// has both z4 and z5, or the first difference that writing its other picks
// back regardless would make (as OtherPicksDiffer), or a text has a type
// outside 0 ... 10, whose free size the answer cannot be sure to restore.
// Empty when nothing forbids the run.
std::string WhyRefused(std::string_view bytes, int32_t mode);

// Why a line edit of mode 6, 7 or 8 on the host's file bytes leaves no
// line although it was asked to leave one, worked out apart from the tool
// (positions along the line as projections by dot products): the edited
// line has no length (both differences below kDrawTol), or every piece the
// mode would keep is shorter than kDrawTol (mode 6 with both points beyond
// the ends keeps none, as asked). Empty when the edit leaves a line.
std::string WhyEditLeavesNothing(std::string_view bytes, int32_t mode);
