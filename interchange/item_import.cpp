/*
 * Types the values of a JSON item into form fields, as PC characters within the fields' widths.
 * Each binding gets a short-lived BindingTypist, which finds the property through the ItemReader,
 * converts it by the binding's form and puts it in the entry of the binding's section. The
 * bindings of an item share these entries, so their order matters: a fallback gives way only to
 * fields that earlier bindings have filled. Cut and refused values are reported at their own
 * place, while letters typed as a near one are gathered in the Typist for a single line at the
 * end.
 */
#include "interchange/item_import.h"

#include <algorithm>

#include "common/text.h"
#include "history/field_checks.h"
#include "interchange/pc_text.h"
#include "interchange/resume_date.h"
#include "platform/cp437.h"
#include "platform/message_text.h"
#include "records/dates.h"
#include "records/field_descriptor.h"

namespace vocato::interchange {

namespace {

std::string in_quotes(std::string_view text) {
  return "\"" + platform::excerpt_for_message(text) + "\"";
}

// Only blanks are taken off; tabs and line ends stay. A text of nothing but blanks gives an empty
// one.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The pieces of a text between its line ends ("\r\n" counts as one).
std::vector<std::string> split_lines(std::string_view text) {
  // Starting with one piece means an empty text still gives one empty line, and a line end at the
  // close of a text gives an empty last piece.
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The "\r" of a pair is skipped and its "\n" makes the break, so the pair does not give two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') {
      pieces.emplace_back();
    } else {
      pieces.back() += text[i];
    }
  }
  return pieces;
}

// Takes the first line of at most `width` off a text of PC characters: up to
// the last blank that fits (the blank goes), or within a word longer than a
// line. So a paragraph fills the fields as a person typing it on to the next
// line at the end of a word would.
std::string take_line(std::string& text, std::size_t width) {
  // With a width of zero nothing would be taken off the text, and the loop in Typist::lines would
  // not end.
  const std::size_t room = std::max<std::size_t>(width, 1);  // every line takes something
  std::string line;
  if (text.size() <= room) {
    line = std::move(text);
    text.clear();
    return line;
  }
  // The search starts one past the last character that fits, so a word ending exactly at the width
  // is kept whole: "ab cd ef" at width 5 gives "ab cd" and leaves "ef".
  const std::size_t cut = text.rfind(' ', room);
  // A blank found only at the very start would give an empty line, so that case is cut at the full
  // width too.
  const bool within_word = cut == std::string::npos || cut == 0;
  line = text.substr(0, within_word ? room : cut);
  text.erase(0, within_word ? room : cut + 1);
  return line;
}

}  // namespace

ItemReader::ItemReader(ObjectReader item) : item_(std::move(item)) {}

ObjectReader* ItemReader::object_named(const char* name) {
  if (name == nullptr) return &item_;
  auto found = objects_.find(name);
  // The answer is kept even when the item has no such object, so the item is asked once for each
  // name and all bindings share one reader.
  if (found == objects_.end()) found = objects_.emplace(name, item_.object(name)).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<Located> ItemReader::text_in(const char* object, const char* name) {
  ObjectReader* reader = object_named(object);
  return reader == nullptr ? std::nullopt : reader->text(name);
}

void ItemReader::report_unread(ImportReport& report) const {
  item_.report_unread(report);
  // Holds only the objects that some binding has asked for; those the item lacks are kept as empty
  // and are skipped.
  for (const auto& [name, object] : objects_) {
    if (object) object->report_unread(report);
  }
}

TypedEntry blank_entry(const SectionLayout& layout, const std::string& pointer) {
  TypedEntry entry;
  // One place more than there are fields: field numbers count from 1 and index the vector
  // directly, so place 0 stays unused.
  entry.fields.resize(static_cast<std::size_t>(layout.fields_per_entry()) + 1);
  entry.pointer = pointer;
  return entry;
}

// Keeps one entry for each source letter, in the order they were first met, however often a letter
// comes up in the document.
void Typist::note_folded(const std::vector<FoldedLetter>& folded) {
  for (const FoldedLetter& fold : folded) {
    const bool known = std::any_of(folded_.begin(), folded_.end(), [&](const FoldedLetter& seen) {
      return seen.letter == fold.letter;
    });
    if (!known) folded_.push_back(fold);
  }
}

// Belongs after the last text is typed, since letters folded later would miss the line. The list
// is not emptied, so a second call would report it again. The empty pointer makes the line stand
// for the whole document.
void Typist::report_folded_letters() {
  if (folded_.empty()) return;
  std::string list;
  for (const FoldedLetter& fold : folded_) {
    if (!list.empty()) list += ", ";
    list += fold.letter + " as " +
            platform::cp437_to_utf8(std::string(1, static_cast<char>(fold.typed)));
  }
  report_.add(
      "", "letters the PC character set does not hold are typed as the nearest it holds: " + list);
}

std::string Typist::pc_text(const Located& text, std::size_t width) {
  PcText pc = pc_text_from_utf8(text.text);
  note_folded(pc.folded);
  if (!pc.dropped.empty()) {
    report_.add(text.pointer, "characters the PC character set does not hold are left out: " +
                                  in_quotes(pc.dropped));
  }
  // The width is applied after the conversion, when each character is one byte. Cutting the UTF-8
  // text instead could split a character and would count marked letters more than once.
  if (pc.bytes.size() > width) {
    pc.bytes.resize(width);
    report_.add(text.pointer, "cut to its " + std::to_string(width) + " characters");
  }
  return pc.bytes;
}

// Fills the fields in turn, and goes on taking lines after the last one only to learn whether any
// text is lost. With widths 5 and 3, "ab cd ef gh" gives "ab cd" and "ef"; "gh" finds no field and
// is reported as cut. Blank lines past the end are dropped without a report.
std::vector<std::string> Typist::lines(const Located& text, const std::vector<int>& widths) {
  std::vector<std::string> out;
  bool cut = false;
  for (const std::string& piece : split_lines(text.text)) {
    PcText pc = pc_text_from_utf8(piece);
    note_folded(pc.folded);
    if (!pc.dropped.empty()) {
      report_.add(text.pointer, "characters the PC character set does not hold are left out: " +
                                    in_quotes(pc.dropped));
    }
    // Each line is as wide as its own field.
    std::string rest = std::move(pc.bytes);
    // The test comes at the end so that an empty piece still takes a field, which keeps a blank
    // line in its place.
    do {
      // Lines past the last field are measured by the last width. The list of widths must not be
      // empty, for its size less one would wrap round.
      const std::size_t width =
          static_cast<std::size_t>(widths[std::min(out.size(), widths.size() - 1)]);
      std::string line = take_line(rest, width);
      if (out.size() < widths.size()) {
        out.push_back(std::move(line));
      } else if (!trimmed(line).empty()) {
        cut = true;
      }
    } while (!rest.empty());
  }
  if (cut) {
    report_.add(text.pointer, "cut to the " + std::to_string(widths.size()) +
                                  (widths.size() == 1 ? " line" : " lines") + " its fields hold");
  }
  return out;
}

namespace {

// Types one binding of one item.
class BindingTypist {
 public:
  BindingTypist(Typist& typist, int clock_year, const Binding& binding, ItemReader& item,
                ItemEntries& entries)
      : typist_(typist),
        report_(typist.report()),
        clock_year_(clock_year),
        binding_(binding),
        item_(item),
        layout_(typist.layouts()(binding.section)),
        entry_(entry_of(entries)) {}

  void type() {
    ObjectReader* object = item_.object_of(binding_);
    if (object == nullptr) return;
    // A fallback is typed only while all of its fields are still empty, so the binding it stands
    // in for has to come earlier in the list.
    if (binding_.fallback && any_field_given()) {
      object->pass_over(binding_.name);
      return;
    }
    // These two forms take a list of texts; the others take a single one and share the test for
    // blank below.
    switch (binding_.form) {
      case Form::skills:
        type_skills(object->texts(binding_.name));
        return;
      case Form::line_groups:
        type_line_groups(object->texts(binding_.name));
        return;
      default:
        break;
    }
    const std::optional<Located> value = object->text(binding_.name);
    // A blank value puts nothing, so what an earlier binding typed in the field stays.
    if (!value || trimmed(value->text).empty()) return;
    type_one(*value);
  }

 private:
  // Runs from the constructor, before the property is looked up, so a section gets its blank entry
  // even when the item holds nothing for it.
  TypedEntry& entry_of(ItemEntries& entries) {
    auto found = entries.find(binding_.section);
    if (found == entries.end()) {
      found = entries.emplace(binding_.section, blank_entry(layout_, item_.item().pointer())).first;
    }
    return found->second;
  }

  int field(int i) const { return binding_.fields[static_cast<std::size_t>(i)]; }
  std::size_t width_of(int number) const {
    // A negative width would turn into a huge one in the cast, so it counts as zero.
    return static_cast<std::size_t>(std::max(layout_.field(number).width(), 0));
  }
  // Replaces what the field held. The number is the form's own, from 1, and is not checked against
  // the entry's size.
  void put(int number, std::string text, const std::string& pointer) {
    entry_.fields[static_cast<std::size_t>(number)] = {std::move(text), pointer};
  }
  bool any_field_given() const {
    for (int i = 0; i < binding_.field_count(); ++i)
      if (entry_.has(field(i))) return true;
    return false;
  }

  void type_one(const Located& value) {
    const int first = field(0);
    switch (binding_.form) {
      case Form::text:
      case Form::skill:
        put(first, typist_.pc_text(value, width_of(first)), value.pointer);
        break;
      case Form::digits:
        type_digits(first, value);
        break;
      case Form::letter:
        // Only the first character is tried, so "Yes" goes in as "Y", while a refusal quotes the
        // whole value.
        type_checked(first, value, trimmed(value.text).substr(0, 1));
        break;
      case Form::choice:
        type_choice(value);
        break;
      case Form::month_year:
        type_date(value, true);
        break;
      case Form::year:
        type_date(value, false);
        break;
      case Form::lines:
        type_lines(value, 0, binding_.field_count());
        break;
      case Form::place:
        type_place(value);
        break;
      case Form::postal_code:
        type_postal_code(value);
        break;
      case Form::title_and_org:
        type_title_and_org(value);
        break;
      // Both are handled in type() before a single value is read.
      case Form::skills:
      case Form::line_groups:
        break;
    }
  }

  // A value the form's own field check accepts, as it keeps it ("8" in a
  // two-digit number becomes "08"); a refused one is left out.
  void type_checked(int number, const Located& value, std::string typed) {
    history::FieldCheck check = history::check_field(layout_.field(number), std::move(typed), {});
    if (check.verdict != history::Verdict::accepted) {
      report_.add(value.pointer, "left out: " + in_quotes(value.text) +
                                     " does not fit the field (" + check.message + ")");
      return;
    }
    // The check's own value is put, not the typed one, because the check may have changed it.
    put(number, std::move(check.value), value.pointer);
  }

  // Phone numbers and the like: their digits; blanks, dashes, dots,
  // brackets and plus signs only set them apart.
  void type_digits(int number, const Located& value) {
    // Any other character refuses the whole value, so a number with words in it is not typed in
    // part. "+1 (212) 555-0100" becomes "12125550100".
    std::string digits;
    for (const char c : value.text) {
      if (c >= '0' && c <= '9') {
        digits += c;
      } else if (std::string_view(" -.()/+").find(c) == std::string_view::npos) {
        report_.add(value.pointer, "left out: " + in_quotes(value.text) + " is not a number");
        return;
      }
    }
    // A value of nothing but separators is passed over without a report.
    if (digits.empty()) return;
    // Too long a number is left out whole rather than cut, as the shortened one would be a
    // different number.
    if (digits.size() > width_of(number)) {
      report_.add(value.pointer, "left out: " + in_quotes(value.text) +
                                     " has more digits than its " +
                                     std::to_string(width_of(number)) + " places");
      return;
    }
    type_checked(number, value, digits);
  }

  void type_choice(const Located& value) {
    // The value is in lower case from here on, so a word in the binding's list matches only if it
    // is written in lower case.
    const std::string wanted = lower(trimmed(value.text));
    for (const ChoiceWord& word : binding_.words) {
      if (wanted == word.word || wanted == std::string(1, word.stored)) {
        put(field(0), std::string(1, word.stored), value.pointer);
        return;
      }
    }
    std::string known;
    for (const ChoiceWord& word : binding_.words)
      known += (known.empty() ? "" : ", ") + std::string(word.word);
    report_.add(value.pointer, "left out: " + in_quotes(value.text) + " is none of " + known);
  }

  // Two digits for a year, read back by the clock's century rule.
  std::optional<std::string> typed_year(const Located& value, int year) {
    const int two_digits = year % 100;
    // A year is accepted only when its two digits lead back to it under the clock's rule. Without
    // this, a year of another century with the same last digits would be stored as the wrong one.
    if (year < records::base_year ||
        records::full_year_from_typed(two_digits, clock_year_) != year) {
      report_.add(value.pointer,
                  "left out: the forms take two-digit years, and " +
                      std::string(1, static_cast<char>('0' + two_digits / 10)) +
                      static_cast<char>('0' + two_digits % 10) + " is read as " +
                      std::to_string(records::full_year_from_typed(two_digits, clock_year_)) +
                      ", not " + std::to_string(year));
      return std::nullopt;
    }
    // Both digits are written, so 2007 is typed as "07".
    return std::string{static_cast<char>('0' + two_digits / 10),
                       static_cast<char>('0' + two_digits % 10)};
  }

  void type_date(const Located& value, bool with_month) {
    const std::optional<ResumeDate> date = parse_resume_date(value.text, value.pointer);
    if (!date) {
      report_.add(value.pointer, "left out: " + in_quotes(value.text) +
                                     " is not a date (YYYY, YYYY-MM or YYYY-MM-DD)");
      return;
    }
    // The year is settled before the month or day is reported, so a refused date gives one line
    // and leaves both fields alone.
    const std::optional<std::string> year = typed_year(value, date->year);
    if (!year) return;
    const int first = field(0);
    if (!with_month) {
      if (date->month != 0)
        report_.add(value.pointer, "the month is left out: the field holds a year");
      put(first, *year, value.pointer);
      return;
    }
    if (date->day != 0) report_.add(value.pointer, "the day is left out: the field holds a month");
    // A date without a month, such as "2019", types two blanks there. "2019-06-15" types "06" and
    // "19" and reports the day, provided the year is accepted.
    std::string month = "  ";
    if (date->month != 0) {
      month = {static_cast<char>('0' + date->month / 10),
               static_cast<char>('0' + date->month % 10)};
    }
    put(first, month, value.pointer);
    // The year goes in the field right after the month's; the binding's first field alone places
    // both.
    put(first + 1, *year, value.pointer);
  }

  // Here `first` is a position in the binding's list, not a field number. The lines that come back
  // are never more than the widths handed over, so the loop stays within `count` fields.
  void type_lines(const Located& value, int first, int count) {
    std::vector<int> widths;
    for (int i = first; i < first + count; ++i)
      widths.push_back(static_cast<int>(width_of(field(i))));
    std::vector<std::string> lines = typist_.lines(value, widths);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      put(field(first + static_cast<int>(i)), std::move(lines[i]), value.pointer);
    }
  }

  void type_line_groups(const std::vector<Located>& texts) {
    // The group must not be zero, as it divides here.
    const int groups = binding_.field_count() / binding_.group;
    int used = 0;
    for (const Located& text : texts) {
      if (trimmed(text.text).empty()) continue;
      if (used == groups) {
        report_.add(text.pointer, "left out: the form holds " + std::to_string(groups));
        continue;
      }
      // Blank texts use up no group. With groups of three, the texts "a", "" and "b" put "b" at
      // position 3, the start of the second group.
      type_lines(text, used * binding_.group, binding_.group);
      ++used;
    }
  }

  void type_skills(const std::vector<Located>& names) {
    int used = 0;
    for (const Located& name : names) {
      if (trimmed(name.text).empty()) continue;
      if (used == binding_.field_count()) {
        report_.add(name.pointer,
                    "left out: the form holds " + std::to_string(binding_.field_count()) + " here");
        continue;
      }
      // The field is claimed only for a name that holds something, so the skills stand together
      // from the first field on.
      const int number = field(used++);
      put(number, typist_.pc_text(name, width_of(number)), name.pointer);
    }
  }

  // "City, ST": the state after the last comma, when it fits its field.
  void type_place(const Located& value) {
    const std::size_t comma = value.text.rfind(", ");
    std::string state = comma == std::string::npos ? "" : trimmed(value.text.substr(comma + 2));
    // What follows the comma counts as a state only when it fits. With a state field of two
    // places, "Austin, TX" is split, but "Paris, Texas" goes whole into the city's field and is
    // cut only by that field's width.
    if (comma == std::string::npos || state.size() > width_of(field(1))) {
      put(field(0), typist_.pc_text(value, width_of(field(0))), value.pointer);
      return;
    }
    const Located city{value.text.substr(0, comma), value.pointer};
    put(field(0), typist_.pc_text(city, width_of(field(0))), value.pointer);
    put(field(1), typist_.pc_text({state, value.pointer}, width_of(field(1))), value.pointer);
  }

  // "12345" or "12345-6789".
  void type_postal_code(const Located& value) {
    const std::size_t dash = value.text.find('-');
    // Without a dash the whole value is the first part. The two parts are checked apart, so one
    // can be refused and the other still typed.
    type_digits(field(0), {value.text.substr(0, dash), value.pointer});
    if (dash != std::string::npos)
      type_digits(field(1), {value.text.substr(dash + 1), value.pointer});
  }

  // "Title, Organisation": the title up to the first comma.
  void type_title_and_org(const Located& value) {
    // Unlike a place, this splits at the first comma, so later ones stay with the organisation:
    // "Treasurer, Club, Inc." gives "Treasurer" and "Club, Inc.". Without a comma the whole text
    // is the title.
    const std::size_t comma = value.text.find(", ");
    const Located title{value.text.substr(0, comma), value.pointer};
    put(field(0), typist_.pc_text(title, width_of(field(0))), value.pointer);
    if (comma == std::string::npos) return;
    const Located organisation{trimmed(value.text.substr(comma + 2)), value.pointer};
    put(field(1), typist_.pc_text(organisation, width_of(field(1))), value.pointer);
  }

  Typist& typist_;
  ImportReport& report_;
  int clock_year_;
  const Binding& binding_;
  ItemReader& item_;
  const SectionLayout& layout_;
  // Has to stay below binding_, item_ and layout_: members are set up in the order they are
  // declared, and entry_of reads those three.
  TypedEntry& entry_;
};

}  // namespace

void Typist::type_bindings(std::span<const Binding> bindings, ItemReader& item,
                           ItemEntries& entries) {
  for (const Binding& binding : bindings) {
    // A new typist for each binding carries nothing over; what one binding leaves for the next is
    // in `entries` and `item`.
    BindingTypist(*this, clock_year_, binding, item, entries).type();
  }
}

}  // namespace vocato::interchange
