#pragma once
// The text of a dev-server fixture reply, as the server sends it (without the file's final
// line break).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fixture_reply {

inline std::string FixtureReply(const std::string& functionId) {
  std::ifstream file(std::string(QV_DEVSERVER_FIXTURES) + "/" + functionId + ".json");
  EXPECT_TRUE(file.good()) << "no fixture for " << functionId;
  std::stringstream text;
  text << file.rdbuf();
  std::string out = text.str();
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace fixture_reply
