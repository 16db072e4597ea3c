#pragma once

#include <fcntl.h>

#include <filesystem>

namespace vocato::platform {

// The flags that create a file's new copy: made here and now, never an
// existing file, never through a symbolic link planted in its place.
int new_copy_flags();

// Clears the place of a new copy that a crash or a planter may have left:
// a plain file or a symbolic link there is removed (the link itself, never
// what it points to). Anything else (a directory) stays, and the exclusive
// create that follows fails on it.
void remove_stale_copy(const std::filesystem::path& path);

// Creates the new copy `path`, open with the access mode `access` (write
// only unless told), removing a stale one that is in its way. Returns the
// descriptor, or -1 with errno set.
int create_new_copy(const std::filesystem::path& path, int access = O_WRONLY);

}  // namespace vocato::platform
