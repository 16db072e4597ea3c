/*
 * Checks a sample person's values against the form definitions and writes the filled-in forms as
 * screen records. The parser gathers values by tag into the open page, where the nth value of a
 * tag belongs to group n; the next page marker or the end of the text closes the page, which is
 * then checked for gaps and stored. Errors are collected while parsing goes on. Encoding looks up
 * each page's form again, lays the values over a copy of its rows and writes the rows that are not
 * blank, so it needs the forms the sample was parsed with.
 */
#include "sample_source.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "records/field_descriptor.h"
#include "records/screen_record.h"

namespace vocato::tools {

namespace {

namespace field_type = records::field_type;

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A two-digit value from `low` to `high`.
bool two_digits_within(std::string_view value, int low, int high) {
  // The length test comes first so that both characters exist; "07" gives 0 * 10 + 7 = 7, while
  // "7" is refused.
  if (value.size() != 2 || !all_digits(value)) return false;
  const int number = (value[0] - '0') * 10 + (value[1] - '0');
  return number >= low && number <= high;
}

// Why the form would refuse `value` in a field of `type`; empty when it
// takes it as written.
std::string refusal(char type, std::string_view value) {
  switch (type) {
    case field_type::number:
      if (value.find_first_not_of("0123456789 ") != std::string_view::npos) {
        return "a number field holds digits and spaces only";
      }
      return {};
    case field_type::day:
      // The month is not known here, so 31 passes for every month.
      return two_digits_within(value, 1, 31) ? "" : "a day is written 01 to 31";
    case field_type::month:
    case field_type::key_month:
      return two_digits_within(value, 1, 12) ? "" : "a month is written 01 to 12";
    case field_type::year:
    case field_type::key_year:
      return two_digits_within(value, 0, 99) ? "" : "a year is written as two digits";
    case field_type::sex:
      return value == "M" || value == "F" ? "" : "sex is M or F";
    case field_type::yes_no_e:
      return value == "Y" || value == "N" || value == "E" ? "" : "the answer is Y, N or E";
    case field_type::choice_3:
    case field_type::choice_4:
    case field_type::choice_6:
      // The type is itself the highest digit allowed, so the characters compare directly: type '4'
      // takes '1' to '4' and refuses '5'.
      return value.size() == 1 && value[0] >= '1' && value[0] <= type
                 ? ""
                 : concat("the choice is 1 to ", std::string(1, type));
    case field_type::skill:
      return value.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos
                 ? ""
                 : "a skill is shown in upper case, as the skill tables hold it";
    default:
      return {};
  }
}

class SampleParser {
 public:
  SampleParser(std::string file, const FormSource& forms) : forms_(forms) {
    sample_.file = std::move(file);
  }

  SampleSource run(std::string_view text) {
    for (std::string_view raw : split_lines(text)) {
      ++line_;
      const std::string_view line = trim(raw);
      if (line.empty() || line.front() == '#') continue;
      if (line.front() == '@') {
        directive(line.substr(1));
      } else {
        value_line(line);
      }
    }
    finish_page();
    if (name_line_ == 0) refuse(0, "no @name line names the sample person");
    return std::move(sample_);
  }

 private:
  void refuse(int line, std::string message) {
    sample_.errors.push_back({sample_.file, line, std::move(message)});
  }

  void directive(std::string_view body) {
    const std::string_view word = first_word(body);
    const std::string_view rest = after_first_word(body);
    if (word == "name") {
      // name_line_ is set only by an accepted name, so after a refused one another @name may still
      // follow.
      if (name_line_ != 0) {
        refuse(line_, concat("@name is already given on line ", name_line_));
      } else if (!sample_.pages.empty() || page_) {
        refuse(line_, "@name must come before the first page");
      } else if (rest.empty() || rest.size() > static_cast<std::size_t>(kNameWidth) ||
                 first_unprintable(rest) != std::string_view::npos) {
        refuse(line_, concat("the name must be 1 to ", kNameWidth, " printable characters"));
      } else {
        sample_.name = std::string(rest);
        name_line_ = line_;
      }
    } else if (word == "page") {
      start_page(first_word(rest));
    } else {
      refuse(line_, concat("unknown directive '@", word, "'; use @name or @page"));
    }
  }

  void start_page(std::string_view number_text) {
    finish_page();
    const auto number = parse_count(number_text);
    // The page is opened even when its marker is refused. A null form_ then makes value_line and
    // finish_page skip their checks, so a marker without a form does not bring a report for each
    // value under it.
    form_ = number ? forms_.form(*number) : nullptr;
    page_ = SamplePage{number.value_or(0), line_, {}};
    if (!number) {
      refuse(line_, "malformed line: expected '@page N Title' with N a form's section");
    } else if (form_ == nullptr) {
      refuse(line_, concat("the forms have no form ", *number));
    } else if (!sample_.pages.empty() && *number <= sample_.pages.back().number) {
      // The refused page still becomes the last one, so after pages 5, 3 and 4 only page 3 is
      // reported as out of order.
      refuse(line_, concat("page ", *number, " comes after page ", sample_.pages.back().number,
                           "; pages go in rising order"));
    }
  }

  void value_line(std::string_view line) {
    if (!page_) {
      refuse(line_, "a value before the first @page line");
      return;
    }
    if (form_ == nullptr) return;  // the page was refused
    const std::string_view tag = first_word(line);
    const std::string_view value = after_first_word(line);
    // Each group has its own copy of a field under the same tag; the first match supplies the
    // width and type for them all. Key fields cannot be given a value.
    const auto field = std::find_if(form_->fields.begin(), form_->fields.end(),
                                    [&](const FormField& f) { return !f.key && f.tag == tag; });
    if (field == form_->fields.end()) {
      refuse(line_, concat("form ", form_->section, " has no field '", tag, "'"));
      return;
    }
    std::vector<std::string>& values = page_->values[std::string(tag)];
    // The list length is the number of groups already served, so with four groups the fifth value
    // is refused.
    if (static_cast<int>(values.size()) == form_->repeat) {
      refuse(line_, concat("field '", tag, "' already has a value in each of the ", form_->repeat,
                           form_->repeat == 1 ? " group" : " groups"));
      return;
    }
    if (const std::size_t bad = first_unprintable(value); bad != std::string_view::npos) {
      refuse(line_, concat("character ", bad + 1, " of the value is not printable ASCII"));
    } else if (value.size() > static_cast<std::size_t>(field->width)) {
      refuse(line_, concat("the value is ", value.size(), " characters long; field '", tag,
                           "' holds ", field->width));
    } else if (const std::string why = refusal(field->type, value);
               !value.empty() && !why.empty()) {
      refuse(line_, concat("value ", in_quotes(value), " for field '", tag, "': ", why));
    }
    // A refused value is stored as well, and a tag with nothing after it adds an empty string, so
    // later values keep their group: a bare TAG followed by "TAG x" puts x in group 2.
    values.emplace_back(value);
  }

  // A group that is filled in at all has its important fields filled.
  void finish_page() {
    if (!page_) return;
    if (form_ != nullptr) {
      for (int group = 1; group <= form_->repeat; ++group) {
        // A tag may have fewer values than there are groups; the remaining groups read as blank.
        const auto value_of = [&](const FormField& f) {
          const auto it = page_->values.find(f.tag);
          const auto index = static_cast<std::size_t>(group - 1);
          return it == page_->values.end() || index >= it->second.size() ? std::string_view()
                                                                         : it->second[index];
        };
        // Two passes are needed, because the value that marks the group as filled may come later
        // in the list than an important field left blank.
        bool filled = false;
        for (const FormField& f : form_->fields) {
          if (f.repetition == group && !f.key && !value_of(f).empty()) filled = true;
        }
        for (const FormField& f : form_->fields) {
          if (filled && f.repetition == group && f.importance == 'M' && value_of(f).empty()) {
            refuse(page_->line, concat("group ", group, " of page ", page_->number,
                                       " leaves important field '", f.tag, "' blank"));
          }
        }
      }
    }
    // The page is stored even with errors, so start_page can compare the next number with it.
    sample_.pages.push_back(std::move(*page_));
    // A moved-from optional still holds a value; without the reset the same page would be finished
    // again.
    page_.reset();
    form_ = nullptr;
  }

  // Only a reference is kept, and form_ points into the forms, so they must outlive the parser.
  const FormSource& forms_;
  SampleSource sample_;
  std::optional<SamplePage> page_;
  const Form* form_ = nullptr;
  int line_ = 0;
  int name_line_ = 0;
};

}  // namespace

SampleSource parse_sample_source(std::string_view text, std::string file, const FormSource& forms) {
  return SampleParser(std::move(file), forms).run(text);
}

SampleSource load_sample_source(const std::filesystem::path& path, const FormSource& forms) {
  return load_source<SampleSource>(path, [&forms](std::string_view text, std::string file) {
    return parse_sample_source(text, std::move(file), forms);
  });
}

std::vector<FormRow> filled_rows(const Form& form, const SamplePage& page, std::string_view name) {
  std::vector<FormRow> rows = form.rows;
  // Rows are found by position, so form.rows must hold row 1 first and leave none out.
  const auto put = [&](int row, int column, std::string_view value) {
    if (row < 1 || row > static_cast<int>(rows.size()) || column < 1) return;
    std::string& text = rows[static_cast<std::size_t>(row - 1)].text;
    // Only value.size() characters are overwritten. A value running past the last column makes the
    // text longer, and the resize cuts it back to kFormColumns.
    text.replace(static_cast<std::size_t>(column - 1), value.size(), value);
    text.resize(static_cast<std::size_t>(kFormColumns), ' ');
  };
  put(1, kNameColumn, name.substr(0, static_cast<std::size_t>(kNameWidth)));
  for (const FormField& field : form.fields) {
    const auto it = page.values.find(field.tag);
    const auto index = static_cast<std::size_t>(field.repetition - 1);
    if (field.key || it == page.values.end() || index >= it->second.size()) continue;
    put(field.row, field.column, std::string_view(it->second[index]).substr(0, field.width));
  }
  return rows;
}

std::string encode_help_screen_records(const SampleSource& sample, const FormSource& forms) {
  std::string bytes;
  for (const SamplePage& page : sample.pages) {
    const Form* form = forms.form(page.number);
    if (form == nullptr) continue;
    std::vector<FormRow> rows = filled_rows(*form, page, sample.name);
    // Blank rows go before the header is made, because it carries the count of rows that follow.
    // Each remaining row keeps its own row number, so the gaps do not shift it.
    std::erase_if(rows, [](const FormRow& row) { return trim(row.text).empty(); });
    append_record(bytes,
                  records::ScreenRecord::header(page.number, 'A', static_cast<int>(rows.size())));
    for (const FormRow& row : rows) {
      append_record(
          bytes, records::ScreenRecord::text_line(page.number, row.row, row.attributes, row.text));
    }
  }
  return bytes;
}

}  // namespace vocato::tools
