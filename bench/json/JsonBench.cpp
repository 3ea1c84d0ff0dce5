// Decoding and encoding game-shaped replies with our two codecs, against simdjson's DOM parse
// of the same text (the fastest document parse on hand), raw Boost.JSON parses (default
// allocator and monotonic buffer) and nlohmann::json's struct mapping. The codecs' decodes
// also run after the heap has been churned, and report their minor page faults.
#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/json/BenchRecords.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

using namespace bench_json;

template <class T>
struct Input {
  static const T& Record();
  static const std::string& Text() {
    static const std::string text = json::Serialize(Record());
    return text;
  }
};

template <>
const BattleReply& Input<BattleReply>::Record() {
  static const BattleReply record = MakeBattleReply();
  return record;
}
template <>
const DragonList& Input<DragonList>::Record() {
  static const DragonList record = MakeDragons();
  return record;
}
template <>
const MailList& Input<MailList>::Record() {
  static const MailList record = MakeMails();
  return record;
}

// Every decoder must read the text back to the same record, or the figures mean nothing.
template <class T>
void CheckAgreement() {
  const std::string& text = Input<T>::Text();
  const bool serializer = json::Serialize(*json::Deserialize<T>(text)) == text;
  const bool utility = json::Serialize(*json::JsonUtility::FromJson<T>(text)) == text;
  const bool nlohmann = json::Serialize(nlohmann::json::parse(text).get<T>()) == text;
  const bool nlohmannWrites = json::Serialize(*json::Deserialize<T>(nlohmann::json(Input<T>::Record()).dump())) == text;
  if (!serializer || !utility || !nlohmann || !nlohmannWrites) {
    std::fprintf(stderr, "the decoders disagree on a bench input\n");
    std::abort();
  }
}

template <class T>
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Input<T>::Text().size()));
}

// Minor page faults (pages the kernel had to map) per iteration, as the counter "faults".
class PageFaults {
 public:
  explicit PageFaults(benchmark::State& state) : state_(state), start_(Now()) {}
  ~PageFaults() {
    state_.counters["faults"] = benchmark::Counter(static_cast<double>(Now() - start_), benchmark::Counter::kAvgIterations);
  }
  PageFaults(const PageFaults&) = delete;
  PageFaults& operator=(const PageFaults&) = delete;

 private:
  static long Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
  }

  benchmark::State& state_;
  long start_;
};

// The heap of a long session: blocks of assorted sizes (16 bytes to 256 KB) taken and given
// back, every other one still held while the decodes run, so that free space is scattered
// and large blocks come and go from the system.
class ChurnedHeap {
 public:
  ChurnedHeap() {
    std::uint64_t state = 7;
    std::vector<void*> taken;
    taken.reserve(kBlocks);
    for (int i = 0; i < kBlocks; ++i) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const auto shift = static_cast<unsigned>((state >> 33) % 15);     // 16 B << 0..14
      const auto extra = static_cast<std::size_t>((state >> 20) % 16);  // not all powers of two
      taken.push_back(std::malloc((std::size_t{16} << shift) + extra * 8));
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
      if (i % 2 == 0) {
        std::free(taken[i]);
      } else {
        held_.push_back(taken[i]);
      }
    }
  }
  ~ChurnedHeap() {
    for (void* block : held_) std::free(block);
  }
  ChurnedHeap(const ChurnedHeap&) = delete;
  ChurnedHeap& operator=(const ChurnedHeap&) = delete;

 private:
  static constexpr int kBlocks = 12000;
  std::vector<void*> held_;
};

template <class T>
void BM_DecodeSerializer(benchmark::State& state) {
  CheckAgreement<T>();
  const std::string& text = Input<T>::Text();
  const PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(json::Deserialize<T>(text));
  SetBytes<T>(state);
}

template <class T>
void BM_DecodeUtility(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  const PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(json::JsonUtility::FromJson<T>(text));
  SetBytes<T>(state);
}

template <class T>
void BM_DecodeSerializerChurned(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  const ChurnedHeap churned;
  const PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(json::Deserialize<T>(text));
  SetBytes<T>(state);
}

template <class T>
void BM_DecodeUtilityChurned(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  const ChurnedHeap churned;
  const PageFaults faults(state);
  for (auto _ : state) benchmark::DoNotOptimize(json::JsonUtility::FromJson<T>(text));
  SetBytes<T>(state);
}

template <class T>
void BM_DecodeNlohmann(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).get<T>());
  SetBytes<T>(state);
}

// The document alone, no records: with the default allocator, and with a monotonic buffer
// as our codecs use.
template <class T>
void BM_ParseBoost(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(text));
  SetBytes<T>(state);
}

template <class T>
void BM_ParseBoostMonotonic(benchmark::State& state) {
  const std::string& text = Input<T>::Text();
  for (auto _ : state) {
    unsigned char buffer[4096];
    boost::json::monotonic_resource resource(buffer);
    benchmark::DoNotOptimize(boost::json::parse(text, &resource));
  }
  SetBytes<T>(state);
}

// simdjson's DOM, its parser kept between runs as simdjson is meant to be used: the fastest
// document parse on hand, the peer of the codecs' decode.
template <class T>
void BM_ParseSimdjson(benchmark::State& state) {
  const simdjson::padded_string text(Input<T>::Text());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the text");
    benchmark::DoNotOptimize(root);
  }
  SetBytes<T>(state);
}

template <class T>
void BM_EncodeSerializer(benchmark::State& state) {
  const T& record = Input<T>::Record();
  for (auto _ : state) benchmark::DoNotOptimize(json::Serialize(record));
  SetBytes<T>(state);
}

template <class T>
void BM_EncodeUtility(benchmark::State& state) {
  const T& record = Input<T>::Record();
  for (auto _ : state) benchmark::DoNotOptimize(json::JsonUtility::ToJson(record));
  SetBytes<T>(state);
}

template <class T>
void BM_EncodeNlohmann(benchmark::State& state) {
  const T& record = Input<T>::Record();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json(record).dump());
  SetBytes<T>(state);
}

#define QV_JSON_BENCH_ALL(Type)                                                  \
  BENCHMARK_TEMPLATE(BM_DecodeSerializer, Type)->Unit(benchmark::kMicrosecond);    \
  BENCHMARK_TEMPLATE(BM_DecodeUtility, Type)->Unit(benchmark::kMicrosecond);       \
  BENCHMARK_TEMPLATE(BM_DecodeSerializerChurned, Type)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(BM_DecodeUtilityChurned, Type)->Unit(benchmark::kMicrosecond);    \
  BENCHMARK_TEMPLATE(BM_ParseBoost, Type)->Unit(benchmark::kMicrosecond);          \
  BENCHMARK_TEMPLATE(BM_ParseBoostMonotonic, Type)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(BM_ParseSimdjson, Type)->Unit(benchmark::kMicrosecond);       \
  BENCHMARK_TEMPLATE(BM_DecodeNlohmann, Type)->Unit(benchmark::kMicrosecond);      \
  BENCHMARK_TEMPLATE(BM_EncodeSerializer, Type)->Unit(benchmark::kMicrosecond);    \
  BENCHMARK_TEMPLATE(BM_EncodeUtility, Type)->Unit(benchmark::kMicrosecond);       \
  BENCHMARK_TEMPLATE(BM_EncodeNlohmann, Type)->Unit(benchmark::kMicrosecond)

QV_JSON_BENCH_ALL(BattleReply);
QV_JSON_BENCH_ALL(DragonList);
QV_JSON_BENCH_ALL(MailList);

}  // namespace
