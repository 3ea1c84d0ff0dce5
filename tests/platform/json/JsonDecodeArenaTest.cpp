// The memory decodes work in, kept by each thread: usable again after a decode that failed,
// safe for a decode made while another is under way on the same thread, bounded, and never
// shared between threads.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <string>
#include <thread>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

struct Entry {
  int id = 0;
  std::string name;
  json::RawJson extra;
  bool operator==(const Entry& other) const { return id == other.id && name == other.name && extra == other.extra; }
};
BOOST_DESCRIBE_STRUCT(Entry, (), (id, name, extra))

struct Book {
  std::vector<Entry> entries;
};
BOOST_DESCRIBE_STRUCT(Book, (), (entries))

std::string BookText(int count, int seed) {
  std::string text = "{\"entries\":[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    const std::string n = std::to_string(seed * 1000 + i);
    text += "{\"id\":" + n + ",\"name\":\"entry number " + n + "\",\"extra\":{\"tags\":[\"t" + n + "\",2.5],\"n\":" + n +
            "}}";
  }
  return text + "]}";
}

void ExpectBook(const std::optional<Book>& book, int count, int seed) {
  ASSERT_TRUE(book.has_value());
  ASSERT_EQ(book->entries.size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Entry& entry = book->entries[static_cast<std::size_t>(i)];
    EXPECT_EQ(entry.id, seed * 1000 + i);
    EXPECT_EQ(entry.name, "entry number " + std::to_string(seed * 1000 + i));
    EXPECT_EQ(json::Serialize(entry.extra).size() > 10, true);
  }
}

TEST(JsonDecodeArena, DecodesAfterADecodeThatFailed) {
  // Failing at every stage: the text, a member, a kept value, deep in a list.
  const std::string good = BookText(20, 1);
  const std::string failing[] = {
      "{\"entries\":[{\"id\":1,",
      "{\"entries\":[{\"id\":\"one\"}]}",
      "{\"entries\":[{\"id\":1,\"extra\":{\"a\":[1,}}]}",
      good.substr(0, good.size() - 2) + ",{\"id\":1.5}]}",
  };
  for (const std::string& text : failing) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_THROW(json::Deserialize<Book>(text), json::ReadError);
    ExpectBook(json::Deserialize<Book>(good), 20, 1);
    EXPECT_THROW(json::JsonUtility::FromJson<Book>(text), json::ReadError);
    ExpectBook(json::JsonUtility::FromJson<Book>(good), 20, 1);
  }
}

// A record whose members are themselves read from JSON when it is made, as a reader of a list
// of them makes each one in the middle of its own decode.
struct Preset {
  Book book = *json::Deserialize<Book>(BookText(3, 7));
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(Preset, (), (book, level))

struct Presets {
  std::vector<Preset> items;
};
BOOST_DESCRIBE_STRUCT(Presets, (), (items))

TEST(JsonDecodeArena, DecodesInsideADecodeOnTheSameThread) {
  const std::string extra = R"({"nested":{"deep":[1,2,{"x":"y"}]}})";
  // The second text has a key twice, so it is read through the document: both walks nest.
  for (const std::string& text : {std::string(R"({"items":[{"level":1},{"level":2,"book":{"entries":[{"id":5,"extra":)") +
                                      extra + "}]}}]}",
                                  std::string(R"({"items":[{"level":1,"level":1},{"level":2,"book":{"entries":[{"id":5,"extra":)") +
                                      extra + "}]}}]}"}) {
    SCOPED_TRACE(text);
    const auto presets = json::Deserialize<Presets>(text);
    ASSERT_TRUE(presets.has_value());
    ASSERT_EQ(presets->items.size(), 2u);
    ExpectBook(presets->items[0].book, 3, 7);
    EXPECT_EQ(presets->items[0].level, 1);
    ASSERT_EQ(presets->items[1].book.entries.size(), 1u);
    EXPECT_EQ(presets->items[1].book.entries[0].id, 5);
    EXPECT_EQ(json::Serialize(presets->items[1].book.entries[0].extra), extra);
  }
}

TEST(JsonDecodeArena, KeepsWhatADecodeNeededUpToABound) {
  using json::detail::DecodeArena;
  // A kept value is parsed into the arena's documents: one of about 1 MB, then one of 8 MB.
  const auto keptAfter = [](std::size_t bytes) {
    const std::string text = "{\"entries\":[{\"extra\":[\"" + std::string(bytes, 'x') + "\"]}]}";
    EXPECT_TRUE(json::Deserialize<Book>(text).has_value());
    const DecodeArena::Lease arena;
    return arena->KeptBytes();
  };
  const std::size_t afterMegabyte = keptAfter(std::size_t{1} << 20);
  EXPECT_GE(afterMegabyte, std::size_t{1} << 20);
  EXPECT_LE(afterMegabyte, DecodeArena::kKeptAtMost);
  EXPECT_LE(keptAfter(std::size_t{8} << 20), DecodeArena::kKeptAtMost);
}

TEST(JsonDecodeArena, DecodesOnTwoThreadsAtOnceThreaded) {
  constexpr int kRounds = 40;
  std::vector<std::thread> threads;
  std::vector<std::string> failures(2);
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([t, &failures] {
      const std::string text = BookText(30 + t * 7, t + 1);
      const std::string bad = "{\"entries\":[{\"id\":true}]}";
      for (int round = 0; round < kRounds; ++round) {
        const auto book = round % 2 == 0 ? json::Deserialize<Book>(text) : json::JsonUtility::FromJson<Book>(text);
        if (!book || book->entries.size() != static_cast<std::size_t>(30 + t * 7) ||
            book->entries.back().id != (t + 1) * 1000 + 29 + t * 7) {
          failures[static_cast<std::size_t>(t)] = "a wrong record in round " + std::to_string(round);
          return;
        }
        try {
          (void)json::Deserialize<Book>(bad);
          failures[static_cast<std::size_t>(t)] = "a bad text was read";
          return;
        } catch (const json::ReadError&) {
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures[0], "");
  EXPECT_EQ(failures[1], "");
}

}  // namespace
