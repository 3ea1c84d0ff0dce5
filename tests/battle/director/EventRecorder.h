#pragma once
// A recorder of what a battle shows, sampled once a frame: each watch is a name and a reading
// (a unit's HP, its floating text, the last sound, the camera shake, ...), and every change of
// a reading is kept with the engine's scaled and unscaled clocks of the frame that saw it. The
// tests compare these times and values, so they pin what a player sees rather than the calls.
//
//   EventRecorder rec;
//   rec.Watch("hp m1", [&] { return std::to_string(MonsterSlot(1)->CurrentHP()); });
//   rec.Sample();  // after every frame
//   rec.First("hp m1")->scaledNs
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Time.h"

namespace director_test {

class EventRecorder {
 public:
  struct Event {
    std::string watch;
    std::string value;
    std::int64_t scaledNs;
    std::int64_t unscaledNs;
    friend bool operator==(const Event&, const Event&) = default;
  };

  void Watch(std::string name, std::function<std::string()> read) {
    std::string first = read();
    watches_.push_back({std::move(name), std::move(read), std::move(first)});
  }

  void Sample() {
    const std::int64_t scaled = engine::Time::timeNs();
    const std::int64_t unscaled = engine::Time::unscaledTimeNs();
    for (auto& watch : watches_) {
      std::string now = watch.read();
      if (now == watch.last) continue;
      watch.last = now;
      events_.push_back({watch.name, std::move(now), scaled, unscaled});
    }
  }

  const std::vector<Event>& events() const { return events_; }
  // The changes of one watch, in order.
  std::vector<Event> Of(const std::string& watch) const {
    std::vector<Event> found;
    for (const Event& event : events_)
      if (event.watch == watch) found.push_back(event);
    return found;
  }
  std::optional<Event> First(const std::string& watch) const {
    for (const Event& event : events_)
      if (event.watch == watch) return event;
    return std::nullopt;
  }
  // The first change of the watch to this value.
  std::optional<Event> FirstTo(const std::string& watch, const std::string& value) const {
    for (const Event& event : events_)
      if (event.watch == watch && event.value == value) return event;
    return std::nullopt;
  }
  std::string Last(const std::string& watch) const {
    for (const auto& w : watches_)
      if (w.name == watch) return w.last;
    return "";
  }

 private:
  struct WatchEntry {
    std::string name;
    std::function<std::string()> read;
    std::string last;
  };
  std::vector<WatchEntry> watches_;
  std::vector<Event> events_;
};

}  // namespace director_test
