#pragma once
// LineList: many lines of text kept in one character buffer, each line a stretch of it. A long text, such as the
// moderator's results, costs the buffer and the table of stretches, not an allocation (and a free) for every line.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {

class LineList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const LineList* list, std::size_t index) : list_(list), index_(index) {}
    std::string_view operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const LineList* list_ = nullptr;
    std::size_t index_ = 0;
  };

  LineList() = default;
  LineList(std::initializer_list<std::string_view> lines);

  std::size_t size() const { return stretches_.size(); }
  bool empty() const { return stretches_.empty(); }
  // The line stays as it is until the list changes.
  std::string_view operator[](std::size_t index) const {
    const Stretch& stretch = stretches_[index];
    return {chars_.data() + stretch.start, stretch.length};
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void reserve(std::size_t lines, std::size_t chars);
  void push_back(std::string_view line);
  // Line `index` becomes `line`; the characters it had stay in the buffer until the list is cleared.
  void replace(std::size_t index, std::string_view line);
  // Drops the lines from `count` on, or adds empty lines up to it.
  void resize(std::size_t count);
  void clear();

  // Lists are equal when their lines are, however their characters lie.
  friend bool operator==(const LineList& a, const LineList& b);

 private:
  struct Stretch {
    std::size_t start = 0;
    std::size_t length = 0;
  };

  std::string chars_;
  std::vector<Stretch> stretches_;
};

}  // namespace vorda
