/*
 * Checks that a default-constructed TJGdata has zero EntN and 100 IPoints.
 */
#include <gtest/gtest.h>
#include "exchange/JwwGaibu.h"
TEST(DataModel, NewObjectHasDefaults) {
  TJGdata jg;
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.IPoints.size(), 100u);
}
