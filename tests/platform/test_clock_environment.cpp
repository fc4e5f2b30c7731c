/*
 * Tests the clock that can be held at a fixed reading, the lookup of environment variables and the
 * path of the running program. The fixed reading and the variables belong to the whole process, so
 * the tests that set them also take them away again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/environment.h"

namespace zanto {
namespace {

TEST(Clock, FixedReadingUntilReleased) {
  ClockReading fixed;
  fixed.year = 2031;
  fixed.month = 2;
  fixed.day = 28;
  fixed.hour = 23;
  fixed.minute = 59;
  fixed.second = 7;
  clock_fix(fixed);
  for (int i = 0; i < 2; ++i) {
    ClockReading r = clock_now();
    EXPECT_EQ(r.year, 2031);
    EXPECT_EQ(r.month, 2);
    EXPECT_EQ(r.day, 28);
    EXPECT_EQ(r.hour, 23);
    EXPECT_EQ(r.minute, 59);
    EXPECT_EQ(r.second, 7);
  }
  clock_release();
  ClockReading r = clock_now();
  EXPECT_GE(r.year, 2024);
  EXPECT_LE(r.year, 9999);  // four digits
  EXPECT_TRUE(r.month >= 1 && r.month <= 12);
  EXPECT_TRUE(r.day >= 1 && r.day <= 31);
  EXPECT_TRUE(r.hour >= 0 && r.hour <= 23);
  EXPECT_TRUE(r.minute >= 0 && r.minute <= 59);
  // Second 60 is allowed because a leap second may be reported so.
  EXPECT_TRUE(r.second >= 0 && r.second <= 60);
}

TEST(Environment, LookupOfSetEmptyAndUnsetVariables) {
  ::setenv("ZANTO_TEST_HOME", "/u/x", 1);
  ::setenv("ZANTO_TEST_EMPTY", "", 1);
  ::unsetenv("ZANTO_TEST_UNSET");
  std::string value = "old";
  EXPECT_TRUE(env_lookup("ZANTO_TEST_HOME", value));
  EXPECT_EQ(value, "/u/x");
  EXPECT_TRUE(env_lookup("ZANTO_TEST_EMPTY", value));
  EXPECT_EQ(value, "");
  // Filled again so that the empty text below can only come from the failed lookup, which clears
  // the string.
  value = "old";
  EXPECT_FALSE(env_lookup("ZANTO_TEST_UNSET", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(env_lookup("", value));
  // The variable is set at this point, so the refusal shows that text with an equals sign is not
  // taken as a name.
  EXPECT_FALSE(env_lookup("ZANTO_TEST_HOME=/u/x", value));
  ::unsetenv("ZANTO_TEST_HOME");
  ::unsetenv("ZANTO_TEST_EMPTY");
}

TEST(Environment, ExecutablePathIsThisTestProgram) {
  std::string exe = executable_path();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.front(), '/');
  EXPECT_TRUE(std::filesystem::is_regular_file(exe));
  EXPECT_EQ(std::filesystem::path(exe).filename(), "test_platform");
}

}  // namespace
}  // namespace zanto
