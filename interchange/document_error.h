#pragma once

#include <stdexcept>
#include <string>

namespace vocato::interchange {

// A document refused as a whole: `pointer` is the JSON pointer of the place
// (RFC 6901; "" is the whole document), `reason` says what is wrong there.
class DocumentError : public std::runtime_error {
 public:
  DocumentError(std::string pointer, const std::string& reason)
      : std::runtime_error((pointer.empty() ? std::string("the document") : pointer) + ": " +
                           reason),
        pointer_(std::move(pointer)) {}

  const std::string& pointer() const { return pointer_; }

 private:
  std::string pointer_;
};

// A JSON pointer one step below `parent`: a property name (with "~" and "/"
// escaped as "~0" and "~1") or an array index.
std::string pointer_to(const std::string& parent, const std::string& property);
std::string pointer_to(const std::string& parent, std::size_t index);

}  // namespace vocato::interchange
