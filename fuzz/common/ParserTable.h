#pragma once
// The driver shared by the fuzz targets that feed several parsers: an input's first byte picks
// the parser (modulo their number) and the rest is the text it reads. Each parser catches its
// own failure answer; anything else that leaves it (another exception, a crash, a sanitizer
// report) is a finding, and so is a disagreement, which aborts through Disagree.
//
// With QV_FUZZ_LIST_PARSERS set in the environment the target prints "<byte> <name>" for each
// parser and exits, so that tools/fuzz seeds each parser's corpus with its byte in front.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace fuzz {

struct Parser {
  const char* name;  // the server function or frame it reads; a seed folder of the same name
  void (*read)(std::string_view text);
};

// Aborts with the parser's name and what disagreed, so the crash report says which check failed.
[[noreturn]] inline void Disagree(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

inline void ListParsersWhenAsked(std::span<const Parser> parsers) {
  if (std::getenv("QV_FUZZ_LIST_PARSERS") == nullptr) return;
  for (std::size_t i = 0; i < parsers.size(); ++i) std::printf("%zu %s\n", i, parsers[i].name);
  std::exit(0);
}

// The parsers' log lines are still written, into a sink that drops them: the fuzzer's own
// report stays readable and the run does not spend its time printing.
inline void DropLogLines() {
  engine::Log::SetEngineSink([](engine::LogLevel, std::string_view) {});
  engine::Log::SetOutputSink([](std::string_view) {});
}

inline void ReadSelected(std::span<const Parser> parsers, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const Parser& parser = parsers[data[0] % parsers.size()];
  parser.read(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
}

}  // namespace fuzz
