#pragma once

#include <string>
#include <vector>

namespace vocato::interchange {

// What an import cut or left out, one line for each place: the JSON pointer
// of the place and what became of it.
class ImportReport {
 public:
  void add(const std::string& pointer, const std::string& what) {
    lines_.push_back((pointer.empty() ? std::string("the document") : pointer) + ": " + what);
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace vocato::interchange
