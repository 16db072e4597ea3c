/*
 * Gives tests a read-only tree or a size-limited tmpfs for the life of an object. Root gets real
 * mounts; for other users ReadOnlyTree changes write bits and SmallTmpfs declines. A failed mount
 * is not thrown but recorded in `why_not_`, whose emptiness is what the classes report as success.
 */
#include "platform/test_support/mounts.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vocato::platform::test {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it directly after the step that failed.
std::string failure(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

void set_write_bits(const fs::path& root, bool on) {
  const auto change = [on](const fs::path& path) {
    // Errors are dropped here, so one entry that cannot be changed does not stop the rest.
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    on ? fs::perm_options::add : fs::perm_options::remove, ec);
  };
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec)) change(entry.path());
  change(root);
}

}  // namespace

ReadOnlyTree::ReadOnlyTree(fs::path root) : root_(std::move(root)) {
  if (::geteuid() != 0) {
    set_write_bits(root_, false);
    return;
  }
  // Binding the tree onto itself makes it a mount of its own, which can then turn read-only
  // separately. Linux ignores MS_RDONLY in the bind call itself, hence the second call.
  if (::mount(root_.c_str(), root_.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
    why_not_ = failure("bind mount");
    return;
  }
  // Set before the remount, so the destructor detaches the bind mount even if that remount fails.
  mounted_ = true;
  if (::mount(nullptr, root_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    why_not_ = failure("read-only remount");
  }
}

ReadOnlyTree::~ReadOnlyTree() {
  if (mounted_) {
    ::umount2(root_.c_str(), MNT_DETACH);
  } else if (::geteuid() != 0) {
    set_write_bits(root_, true);
  }
}

SmallTmpfs::SmallTmpfs(fs::path where, std::size_t bytes) : where_(std::move(where)) {
  if (::geteuid() != 0) {
    why_not_ = "mounting a tmpfs needs root";
    return;
  }
  std::error_code ec;
  fs::create_directories(where_, ec);
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", where_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_not_ = failure("tmpfs mount");
  }
}

SmallTmpfs::~SmallTmpfs() {
  // After a failed or skipped mount there is nothing of this object's to detach.
  if (mounted()) ::umount2(where_.c_str(), MNT_DETACH);
}

}  // namespace vocato::platform::test
