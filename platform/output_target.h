#pragma once

#include <string>
#include <string_view>

namespace vocato::platform {

// Writes `bytes` where a command's --out names:
//  - "-" is standard output;
//  - a target that exists and is no regular file (a device, a FIFO, a
//    symbolic link) is written to directly, as it stands, never replaced;
//  - anything else is written whole as a new copy beside it (".NAME.new",
//    created exclusively) and renamed over it, so that a full disk or a
//    crash never leaves part of a file in its place.
// Failures throw PlatformError with the layer's error number and a message
// that names the target and the cause ("no space left on the device").
void write_output(const std::string& target, std::string_view bytes);

}  // namespace vocato::platform
