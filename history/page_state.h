#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/group_journal.h"
#include "history/page_journal.h"
#include "records/field_descriptor.h"
#include "records/record_key.h"

namespace vocato::history {

// One page of a form while it is shown and edited: the section's field list
// (whose key fields carry the change marks), the value of every data field,
// kept padded to its width, and for each key field the key its group had
// when it was loaded (blank for a group without a stored record).
class PageState {
 public:
  PageState() = default;
  PageState(int section, int occurrence, records::FieldList fields);

  int section() const { return section_; }
  // The page within the section, from 1.
  int occurrence() const { return occurrence_; }
  const records::FieldList& fields() const { return fields_; }
  int size() const { return fields_.size(); }
  const records::FieldDescriptor& field(int number) const { return fields_.field(number); }

  // Field `number` (from 1) as typed or loaded; a key field has no value.
  const std::string& value(int number) const { return values_.at(index(number)); }
  // Stores `text` cut or padded to the field's width.
  void set_value(int number, std::string_view text);
  bool is_blank(int number) const;

  // Whether the user deleted the field with Del; it then skips the checks
  // for as long as it stays blank.
  bool deleted(int number) const { return deleted_.at(index(number)); }
  void set_deleted(int number, bool deleted) { deleted_.at(index(number)) = deleted; }

  // The key field that governs field `number`: the last key field at or
  // before it, 0 when there is none.
  int governing_key(int number) const;
  // The mark as the key field's descriptor holds it: ' ', 'C' or 'R'.
  char mark(int key_number) const { return fields_.field(key_number).change_mark(); }
  void set_mark(int key_number, ChangeMark mark) {
    fields_.field(key_number).set_change_mark(static_cast<char>(mark));
  }
  // Marks the group of field `number` after its value changed: "R" when the
  // field feeds the key (a key date, the year of a key month, a choice the
  // key is made from), else "C" unless the group is already "R".
  void mark_change(int number);
  // Marks every group that was loaded from a stored record, or every group.
  void mark_filed_groups(ChangeMark mark);
  void mark_all_groups(ChangeMark mark);
  // The key fields of the page, in order.
  const std::vector<int>& key_fields() const { return key_fields_; }

  // The key the group of key field `key_number` was loaded with.
  const records::RecordKey& loaded_key(int key_number) const;
  void set_loaded_key(int key_number, const records::RecordKey& key);
  // Every field's value by field number (from index 0), and the loaded
  // keys in the order of the key fields.
  const std::vector<std::string>& values() const { return values_; }
  const std::vector<records::RecordKey>& loaded_keys() const { return loaded_keys_; }

  // The page as the journal takes it.
  FormPage journal_view(bool is_companion = false) const {
    return FormPage{section_, occurrence_, &fields_, values_, loaded_keys_, is_companion};
  }

  // Every field blank, no marks, no deletions, no loaded keys: the page as a
  // new entry starts.
  void clear();

 private:
  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }
  // The place of key field `key_number` among the key fields.
  std::size_t key_index(int key_number) const;

  int section_ = 0;
  int occurrence_ = 1;
  records::FieldList fields_;
  std::vector<std::string> values_;
  std::vector<bool> deleted_;
  std::vector<records::RecordKey> loaded_keys_;  // one per key field
  std::vector<int> key_fields_;
};

}  // namespace vocato::history
