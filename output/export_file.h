#pragma once

#include <span>
#include <string>
#include <vector>

#include "output/resume_lines.h"
#include "platform/drives.h"

namespace vocato::output {

// The résumé's lines as a word processor gets them: each one 80 characters,
// letters outside ASCII in UTF-8; a digit flag's blank lines become real
// empty lines, header lines and headings ordinary ones.
std::vector<std::string> export_lines(const ResumeLines& lines);
// `lines`, each followed by CR and LF.
std::string crlf_text(const std::vector<std::string>& lines);

// A file of an export: its name ("B:SMITH.RES") and its whole contents.
struct ExportedFile {
  std::string name;
  std::string bytes;
};

// Writes each of `files` whole in one commit of the drive layer: a full
// disk or a crash leaves every old file whole, never part of a new one, and
// never some files new and others old. The files lie on one drive. Failures
// throw PlatformError, a name the file layer refuses as 64.
void replace_files(platform::Drives& drives, std::span<const ExportedFile> files);

}  // namespace vocato::output
