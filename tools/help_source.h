// The readable help source (pages of plain text lines) and the 78-byte help
// records compiled from it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/help_text_record.h"
#include "source_io.h"

namespace vocato::tools {

// The record layout is the one the programs read.
inline constexpr std::size_t kHelpLineLength = records::HelpTextRecord::text_width;
inline constexpr std::size_t kHelpRecordSize = records::HelpTextRecord::size;
inline constexpr std::size_t kHelpLinesPerPage = records::HelpTextRecord::lines_per_page;

struct HelpPage {
  int number = 0;
  std::string title;  // from the page marker; for readers of the source only
  int line = 0;       // source line of the page marker
  // Text lines without trailing spaces; trailing blank lines are dropped
  // because the page is padded with blank lines anyway.
  std::vector<std::string> lines;
  std::vector<int> line_numbers;  // source line of each entry in lines
};

struct HelpSource {
  std::string file;
  int declared_pages = 0;
  std::vector<HelpPage> pages;
  std::vector<Diagnostic> errors;

  bool ok() const { return errors.empty(); }
};

// Parses a help source. file is only used to name the source in reports.
//
//   # comment                 ignored anywhere
//   @pages N                  once, before the first page
//   @page K Title             starts page K (1, 2, ... N in order)
//   any other line            the next text line of the current page
//   \#... or \@...            a text line that starts with # or @
HelpSource parse_help_source(std::string_view text, std::string file);

// Reads and parses a help source; a missing file is reported as an error.
HelpSource load_help_source(const std::filesystem::path& path);

// Twenty records per page: the text padded with spaces to 75 characters,
// then three spaces.
std::string encode_help_records(std::span<const HelpPage> pages);

}  // namespace vocato::tools
