// The engine log's sink levels: a sink set to take only some levels gets only those lines,
// Wants answers the same, and putting the default sink back takes every level again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::Log;
using engine::LogLevel;

// The delivered levels are listed in the order the test writes them, Info then Warning then Error,
// because the vectors are compared element by element.
struct LevelCase {
  const char* name;
  LogLevel least;
  std::vector<LogLevel> delivered;
};
QV_PRINT_CASE(LevelCase, c.name)

class LogLevels : public testing::TestWithParam<LevelCase> {
 protected:
  // The sink captures a local of the test by reference, so it has to be replaced even when a check
  // fails.
  ~LogLevels() override { Log::SetEngineSink({}); }
};

TEST_P(LogLevels, SinkGetsTheLevelsItTakesAndWantsSaysSo) {
  std::vector<LogLevel> got;
  Log::SetEngineSink([&](LogLevel level, std::string_view) { got.push_back(level); }, GetParam().least);
  std::vector<LogLevel> wanted;
  // With least set to Warning, Info reaches neither vector, and both end as {Warning, Error}.
  for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    Log::Write(level, "line");
    if (Log::Wants(level)) wanted.push_back(level);
  }
  EXPECT_EQ(got, GetParam().delivered);
  EXPECT_EQ(wanted, GetParam().delivered);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevels,
    testing::Values(LevelCase{"Everything", LogLevel::Info, {LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
                    LevelCase{"WarningsAndErrors", LogLevel::Warning, {LogLevel::Warning, LogLevel::Error}},
                    LevelCase{"ErrorsOnly", LogLevel::Error, {LogLevel::Error}}),
    testing_support::CaseName());

TEST(LogDefaultSink, PuttingItBackTakesEveryLevelAgain) {
  Log::SetEngineSink([](LogLevel, std::string_view) {}, LogLevel::Error);
  // Without this the next check could pass merely because the first sink had never restricted
  // anything.
  ASSERT_FALSE(Log::Wants(LogLevel::Info));
  Log::SetEngineSink({});
  EXPECT_TRUE(Log::Wants(LogLevel::Info));
  std::vector<std::string> got;
  // No level is given here, so the Info line below also covers the default argument.
  Log::SetEngineSink([&](LogLevel, std::string_view line) { got.emplace_back(line); });
  Log::Info("taken");
  // This test has no fixture to reset the sink, and the lambda refers to got.
  Log::SetEngineSink({});
  EXPECT_EQ(got, std::vector<std::string>{"taken"});
}

}  // namespace
