// The last few things made from files, by path, newest first: moving back and forth over
// rows shows their previews again without reading the drawings again.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <utility>

namespace dovevar {

template <typename Value>
class RecentByPath {
 public:
  explicit RecentByPath(std::size_t capacity) : capacity_(capacity) {}

  // The value kept for the path, made the newest; null when there is none.
  const Value* find(const std::u16string& path) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first != path) continue;
      entries_.splice(entries_.begin(), entries_, it);
      return &entries_.front().second;
    }
    return nullptr;
  }

  // Keeps the value as the newest, the oldest dropped past the capacity.
  void keep(const std::u16string& path, Value value) {
    if (find(path) != nullptr) entries_.pop_front();
    entries_.emplace_front(path, std::move(value));
    if (entries_.size() > capacity_) entries_.pop_back();
  }

 private:
  std::size_t capacity_;
  std::list<std::pair<std::u16string, Value>> entries_;
};

}  // namespace dovevar
