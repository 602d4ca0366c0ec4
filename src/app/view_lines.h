#pragma once
// ViewLines: the list a text view shows, borrowed from the document or its session: a list of strings (the report,
// the summary, the analysis) or a line list (the results text, kept in one buffer as it can run to many lines).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_list.h"

namespace vorda::app {

class ViewLines {
 public:
  ViewLines() = default;
  ViewLines(const std::vector<std::string>& strings) : strings_(&strings) {}
  ViewLines(const LineList& list) : list_(&list) {}

  bool bound() const { return strings_ != nullptr || list_ != nullptr; }
  std::size_t size() const {
    if (strings_ != nullptr) return strings_->size();
    return list_ != nullptr ? list_->size() : 0;
  }
  std::string_view operator[](std::size_t index) const {
    return strings_ != nullptr ? std::string_view((*strings_)[index]) : (*list_)[index];
  }
  // True when these are that very list's lines, not a copy.
  bool borrow(const std::vector<std::string>& strings) const { return strings_ == &strings; }
  bool borrow(const LineList& list) const { return list_ == &list; }

 private:
  const std::vector<std::string>* strings_ = nullptr;
  const LineList* list_ = nullptr;
};

}  // namespace vorda::app
