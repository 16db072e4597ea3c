#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vocato::platform::test {

// A directory tree made read-only for the life of the object: as root (who
// ignores file modes) a read-only bind mount of the tree over itself,
// otherwise the write bits taken away. `why_not` says why it could not be
// done, for a test that then skips.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(std::filesystem::path root);
  ~ReadOnlyTree();
  ReadOnlyTree(const ReadOnlyTree&) = delete;
  ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

  bool read_only() const { return why_not_.empty(); }
  const std::string& why_not() const { return why_not_; }

 private:
  std::filesystem::path root_;
  bool mounted_ = false;
  std::string why_not_;
};

// A tmpfs of `bytes` mounted on `where` (created when missing) for the life
// of the object, for tests of a full disk. Needs root; `why_not` says why
// it is not mounted.
class SmallTmpfs {
 public:
  SmallTmpfs(std::filesystem::path where, std::size_t bytes);
  ~SmallTmpfs();
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return why_not_.empty(); }
  const std::string& why_not() const { return why_not_; }

 private:
  std::filesystem::path where_;
  std::string why_not_;
};

}  // namespace vocato::platform::test
