// What a refused run tells the user: for each reason a mode run can refuse
// for, one short message saying what was wrong and what to do. The guide's
// troubleshooting section lists the same texts (a test holds them to it).
#pragma once

#include <string>
#include <vector>

#include "tool/form/Unit1.h"

// The reasons a run of `mode` can refuse for, in the order they are tested:
// the exchange file, the indicated points, the picks, then what only a line
// edit checks.
std::vector<TRefusal> RefusalsOf(const TModeEntry& mode);

// The message of `reason` for a run of `mode`; empty for kNone.
std::u16string RefusalMessage(TRefusal reason, const TModeEntry& mode);
