#pragma once
// How the cases of a parameterised table read in test names and failure messages: by their
// names or key fields, never as a dump of their bytes.
//
//   struct LoopCase { const char* name; int loops; };
//   QV_PRINT_CASE(LoopCase, c.name)  // PrintTo for the case type, beside it; the case is `c`
//   INSTANTIATE_TEST_SUITE_P(Table, TweenLoops, ::testing::Values(...), testing_support::CaseName());
//
//   QV_PRINT_CASE(BackoffCase, "base " << c.baseDelayMs << " ms, retry " << c.retryIndex)
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

// The test-name suffix of a case: its `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

// The test-name suffix of a case keyed by a code of letters, digits and underscores: the
// code, or "Empty" for none.
//   INSTANTIATE_TEST_SUITE_P(Codes, CreepSymbolCases, ..., testing_support::CaseNameFrom<&CreepCase::bol>());
template <auto Field>
struct CaseNameFrom {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string code(info.param.*Field);
    return code.empty() ? "Empty" : code;
  }
};

}  // namespace testing_support

// PrintTo for a case type (gtest finds it beside the type): streams the expression given, in
// which the case is `c`.
#define QV_PRINT_CASE(Case, ...)                         \
  inline void PrintTo(const Case& c, std::ostream* os) { \
    *os << __VA_ARGS__;                                  \
  }
