# The PASS and FAIL lines of the shell checks (tests/kit/, tests/package/)
# and their count. Source it; end the script with `checks_done NAME`, which
# prints the counts and exits non-zero when any check failed.
passes=0
failures=0
fail() {
  echo "  FAIL $*"
  failures=$((failures + 1))
}
pass() {
  echo "  PASS $*"
  passes=$((passes + 1))
}
checks_done() {
  echo "$1 checks: $passes passed, $failures failed"
  exit $((failures > 0))
}
