// Escape key state: a probe (a test) replaces the system's source until it
// is reset.
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(Keyboard, ProbeReplacesTheSystemStateUntilReset) {
  platform::SetEscapeKeyProbe([] { return false; });
  EXPECT_FALSE(platform::EscapeKeyDown());
  platform::SetEscapeKeyProbe([] { return true; });
  EXPECT_TRUE(platform::EscapeKeyDown());
  // Reset, the held key of the probe is gone: the system's own state
  // answers, and nobody presses Escape during an unattended test run (the
  // Linux build reads no keyboard at all).
  platform::SetEscapeKeyProbe(nullptr);
  EXPECT_FALSE(platform::EscapeKeyDown());
}

}  // namespace
