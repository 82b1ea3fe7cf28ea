// Escape key state: a probe (a test) replaces the system's source until it
// is reset.
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

int g_asked = 0;
bool Down() {
  ++g_asked;
  return true;
}
bool Up() {
  ++g_asked;
  return false;
}

// Each step's answer differs from the one before, so a probe that is not
// taken, a later probe that does not replace an earlier one, or a reset
// that keeps the last probe gives a wrong answer. After the reset the
// system answers: on Linux, which reads no keyboard, always up; on Windows
// up too, as nobody presses Escape during an unattended test run.
TEST(Keyboard, ProbeReplacesTheSystemStateUntilReset) {
  struct Step {
    const char* name;
    platform::KeyProbe probe;
    bool down;
  };
  const Step steps[] = {
      {"a probe holding the key", Down, true},
      {"a second probe, releasing it", Up, false},
      {"a third, holding it again", Down, true},
      {"reset", nullptr, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    platform::SetEscapeKeyProbe(step.probe);
    g_asked = 0;
    EXPECT_EQ(platform::EscapeKeyDown(), step.down);
    EXPECT_EQ(platform::EscapeKeyDown(), step.down);
    // The probe is asked on every call, never remembered, and once reset
    // never again.
    EXPECT_EQ(g_asked, step.probe ? 2 : 0);
  }
}

}  // namespace
