// The scene of a run from the two exchange files: which picked entities the
// run keeps, which it removes and what it draws, and the indicated points.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figures/run_files.h"

namespace {

using figures::Role;
using figures::Shape;

const char kPickedLine[] =
    "hzs 420 297\r\nhp1 280 105\r\nhp2 150 95\r\nhp3 210 110\r\nhhp1\r\n50 100 300 100\r\n";
const char kLineAndCircle[] = "hzs 420 297\r\nhhp1\r\n50 100 300 100\r\nhhp1ci\r\nci 0 0 5\r\n";

struct RunCase {
  const char* name;
  const char* before;
  const char* after;
  std::vector<Role> after_roles;  // in order: picked ones, then the answer's
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class SceneOfRun : public testing::TestWithParam<RunCase> {};

TEST_P(SceneOfRun, GivesEachShapeItsRole) {
  const figures::Scene scene = figures::SceneOfRun(GetParam().before, GetParam().after);
  std::vector<Role> roles;
  for (const Shape& s : scene.after) roles.push_back(s.role);
  EXPECT_EQ(roles, GetParam().after_roles);
  for (const Shape& s : scene.before) EXPECT_EQ(s.role, Role::Picked);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SceneOfRun,
    testing::Values(
        // Tangents are added; the host keeps the picked curve.
        RunCase{"TangentsKeepThePicked", "hhp1ci\r\nci 0 0 5\r\n",
                "lg0\r\nly0\r\n-5 -700 -5 700\r\n5 -700 5 700\r\n",
                {Role::Kept, Role::Drawn, Role::Drawn}},
        // "hd" removes the picked line; the piece kept is drawn anew.
        RunCase{"CutRemovesThePickedLine", kPickedLine,
                "hd\r\nlg0\r\nly0\r\n150 100 210 100\r\n", {Role::Removed, Role::Drawn}},
        // An entity written back exactly as it was is kept, not removed and
        // drawn again.
        RunCase{"EntityWrittenBackUnchangedIsKept", kLineAndCircle,
                "hd\r\n50 100 150 100\r\nci 0 0 5\r\n", {Role::Removed, Role::Drawn, Role::Kept}},
        RunCase{"RemovalLeavesOnlyRemoved", kLineAndCircle, "hd\r\nlg0\r\nly0\r\n",
                {Role::Removed, Role::Removed}},
        // A rejected run leaves the file as it was: nothing removed, and the
        // picked entities, read again, are not mistaken for drawn ones.
        RunCase{"UnchangedFileDrawsNothing", kLineAndCircle, kLineAndCircle,
                {Role::Kept, Role::Kept}}));

TEST(SceneOfRun, TakesTheIndicatedPointsAndTheTangentReach) {
  const figures::Scene scene = figures::SceneOfRun(kPickedLine, "hd\r\n");
  ASSERT_EQ(scene.points.size(), 3u);
  EXPECT_EQ(scene.points[1].number, 2);
  EXPECT_EQ(scene.points[1].x, 150);
  EXPECT_EQ(scene.points[1].y, 95);
  EXPECT_EQ(scene.tangent_reach, 420 + 297);
}

TEST(SceneOfRun, ArcSweepsCounterClockwiseFromItsFirstAngle) {
  const figures::Scene scene =
      figures::SceneOfRun("ci 0 0 5 300 30 0.5 10\r\nci 0 0 5 0 360 1 0\r\n", "hq\r\n");
  ASSERT_EQ(scene.before.size(), 2u);
  EXPECT_DOUBLE_EQ(scene.before[0].start, 300);
  EXPECT_DOUBLE_EQ(scene.before[0].sweep, 90);
  EXPECT_DOUBLE_EQ(scene.before[0].he, 0.5);
  EXPECT_DOUBLE_EQ(scene.before[1].sweep, 360);  // equal angles: the whole curve
}

TEST(RemovesPicked, OnlyAWholeLineHd) {
  EXPECT_TRUE(figures::RemovesPicked(u"hd\r\nlg0"));
  EXPECT_TRUE(figures::RemovesPicked(u"lg0\nhd"));
  EXPECT_FALSE(figures::RemovesPicked(u"hdx\r\nlg0"));
  EXPECT_FALSE(figures::RemovesPicked(u"ch 0 0 1 0 hd"));
}

}  // namespace
