#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interchange/document_reader.h"
#include "interchange/field_bindings.h"
#include "interchange/form_sections.h"
#include "interchange/import_report.h"
#include "interchange/pc_text.h"
#include "interchange/typed_history.h"

namespace vocato::interchange {

// One item of the document with the objects inside it that bindings name
// ("vocato", "location").
class ItemReader {
 public:
  explicit ItemReader(ObjectReader item);

  ObjectReader& item() { return item_; }
  // The object of a binding; nullptr when the item has none.
  ObjectReader* object_of(const Binding& binding) { return object_named(binding.object); }
  // The item's object `name` (nullptr: the item itself), nullptr when absent.
  ObjectReader* object_named(const char* name);
  // A text of the item's object `object` (nullptr: of the item itself).
  std::optional<Located> text_in(const char* object, const char* name);
  // Every property nobody read, in the item and its objects.
  void report_unread(ImportReport& report) const;

 private:
  ObjectReader item_;
  std::map<std::string, std::optional<ObjectReader>> objects_;
};

// The entries one item types, by section.
using ItemEntries = std::map<int, TypedEntry>;

// Types document values into fields as the keyboard would: texts into the
// PC character set and cut to their field, numbers as their digits, dates
// as two-digit months and years read back by the clock's century rule.
// What does not fit is cut or left out and reported at its place.
class Typist {
 public:
  Typist(const FormLayouts& layouts, int clock_year, ImportReport& report)
      : layouts_(layouts), clock_year_(clock_year), report_(report) {}

  // Types the properties `bindings` name from `item` into `entries`.
  void type_bindings(std::span<const Binding> bindings, ItemReader& item, ItemEntries& entries);

  // A text in the PC character set cut to `width`, what was dropped reported.
  std::string pc_text(const Located& text, std::size_t width);
  // A text as lines of the given widths, wrapped at blanks as data entry
  // wraps them, each "\n" starting a new line; lines beyond the last are cut.
  std::vector<std::string> lines(const Located& text, const std::vector<int>& widths);

  ImportReport& report() { return report_; }
  const FormLayouts& layouts() const { return layouts_; }
  // One line for the whole document naming each letter that was typed as
  // the nearest letter the PC character set holds; none when there was none.
  void report_folded_letters();

 private:
  void note_folded(const std::vector<FoldedLetter>& folded);

  const FormLayouts& layouts_;
  int clock_year_;
  ImportReport& report_;
  std::vector<FoldedLetter> folded_;  // each letter once, in the order met
};

// An empty entry of `section`, sized for its fields.
TypedEntry blank_entry(const SectionLayout& layout, const std::string& pointer);

}  // namespace vocato::interchange
