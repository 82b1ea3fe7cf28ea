// Escape key state: a probe (a dialog back-end or a test) replaces the
// system's source until it is reset.
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(Keyboard, ProbeReplacesTheSystemStateUntilReset) {
  platform::SetEscapeKeyProbe([] { return true; });
  EXPECT_TRUE(platform::EscapeKeyDown());
  platform::SetEscapeKeyProbe([] { return false; });
  EXPECT_FALSE(platform::EscapeKeyDown());
  platform::SetEscapeKeyProbe(nullptr);
  // Nobody presses Escape during an unattended test run.
  EXPECT_FALSE(platform::EscapeKeyDown());
}

}  // namespace
