// The program's file gate: every call goes through unchanged.
#include "platform/file_gate.h"

namespace platform::file_gate {

Verdict Ask(const Request&) { return {}; }

}  // namespace platform::file_gate
