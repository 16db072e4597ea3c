// The sample person's values for the forms, and the help screen file
// (HELP.SCN) made from them: each page one form filled in, so the help
// pages always match the forms.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form_source.h"
#include "source_io.h"

namespace vocato::tools {

struct SamplePage {
  int number = 0;  // the form's section
  int line = 0;
  // The values of each tag, one a group in order.
  std::map<std::string, std::vector<std::string>, std::less<>> values;
};

struct SampleSource {
  std::string file;
  std::string name;  // the sample person's name, shown at row 1, column 44
  std::vector<SamplePage> pages;
  std::vector<Diagnostic> errors;

  bool ok() const { return errors.empty(); }
};

// Parses the sample values against the forms they fill; file names the
// source in reports.
//
//   # comment           ignored
//   @name NAME          once, before the first page
//   @page N Title       starts the values of form N (pages in rising order)
//   TAG VALUE           the value of TAG in the next group of the page
SampleSource parse_sample_source(std::string_view text, std::string file, const FormSource& forms);

SampleSource load_sample_source(const std::filesystem::path& path, const FormSource& forms);

// A form's rows with the values put in: the page as the help shows it.
std::vector<FormRow> filled_rows(const Form& form, const SamplePage& page, std::string_view name);

// The help screen file: for each page a head record (the page number, " A"
// and the count of its lines), then its non-blank filled rows.
std::string encode_help_screen_records(const SampleSource& sample, const FormSource& forms);

}  // namespace vocato::tools
