/*
 * Writes the fields of one stored entry as JSON properties, led by a list of bindings. One writer
 * serves the whole item: it keeps the current binding in a pointer, and its helpers read the
 * property's name, object and fields through that. Texts are turned into UTF-8 on the way, and
 * blank ones stop before a property is made. Stored choices, dates and skills that have no meaning
 * become notes at the property's place instead.
 */
#include "interchange/item_export.h"

#include <algorithm>

#include "interchange/resume_date.h"
#include "platform/cp437.h"

namespace vocato::interchange {

namespace {

using nlohmann::ordered_json;

class ItemWriter {
 public:
  ItemWriter(const EntryFields& fields, const records::PersonSkills& skills,
             const std::string& where, ordered_json& item, ExportNotes& notes)
      : fields_(fields), skills_(skills), where_(where), item_(item), notes_(notes) {}

  // The binding is set first because the helpers below follow the pointer without a test.
  void write(const Binding& binding) {
    binding_ = &binding;
    const int first = binding.fields[0];
    switch (binding.form) {
      case Form::text:
      case Form::digits:
        put_text(fields_.text(first));
        break;
      case Form::letter: {
        const std::string letter = fields_.text(first).substr(0, 1);
        // Another letter gives no property and, unlike an unknown choice, no note.
        if (letter == "Y" || letter == "N" || letter == "E") put_text(letter);
        break;
      }
      case Form::choice:
        put_choice(fields_.text(first));
        break;
      case Form::month_year:
        put_date(fields_.number(first), resume_date_text(fields_.number(first)));
        break;
      case Form::year:
        put_date(fields_.number(first), resume_year_text(fields_.number(first)));
        break;
      case Form::skill:
        if (const auto name = skill_name(fields_.number(first))) put_text(*name);
        break;
      case Form::skills:
        put_skills();
        break;
      case Form::lines:
        put_utf8(lines_of(0, binding.field_count()));
        break;
      case Form::line_groups:
        put_line_groups();
        break;
      case Form::place:
        put_text(joined(fields_.text(first), fields_.text(binding.fields[1])));
        break;
      case Form::postal_code: {
        const std::string plus_four = fields_.text(binding.fields[1]);
        // The dash comes only with a second part: "12345" and "6789" give "12345-6789", and
        // "12345" alone stays as it is.
        put_text(fields_.text(first) + (plus_four.empty() ? "" : "-" + plus_four));
        break;
      }
      case Form::title_and_org: {
        const std::string title = fields_.text(first);
        const std::string organisation = fields_.text(binding.fields[1]);
        // When one of the two is blank the other stands without a comma; when both are, the empty
        // text gives no property.
        put_text(title.empty() || organisation.empty() ? title + organisation
                                                       : title + ", " + organisation);
        break;
      }
    }
  }

 private:
  // The object the property goes in, made when it is first needed.
  ordered_json& target() {
    if (binding_->object == nullptr) return item_;
    // Indexing adds a null member when the name is new, and the next line makes it an object. A
    // later binding with the same object name finds it and adds to it. As this runs only when a
    // value is put, blank fields leave no empty object behind.
    ordered_json& object = item_[binding_->object];
    if (!object.is_object()) object = ordered_json::object();
    return object;
  }

  void put(ordered_json value) { target()[binding_->name] = std::move(value); }
  void put_text(const std::string& pc_text) { put_utf8(platform::cp437_to_utf8(pc_text)); }
  void put_utf8(std::string text) {
    if (!text.empty()) put(std::move(text));
  }

  std::string place() const {
    return where_ + (binding_->object ? std::string("/") + binding_->object : "") + "/" +
           binding_->name;
  }
  void note(const std::string& what) { notes_.push_back(place() + ": " + what); }

  void put_choice(const std::string& stored) {
    if (stored.empty()) return;
    // Only the first character of the stored text is compared.
    const auto found =
        std::find_if(binding_->words.begin(), binding_->words.end(),
                     [&](const ChoiceWord& w) { return w.stored == stored.front(); });
    if (found == binding_->words.end()) {
      note("left out: the stored choice \"" + platform::cp437_to_utf8(stored) +
           "\" has no meaning");
      return;
    }
    put(found->word);
  }

  // A stored zero without a text is a blank date and passes silently; any other value without a
  // text is noted as damaged.
  void put_date(std::int16_t stored, const std::optional<std::string>& text) {
    if (text) {
      put(*text);
    } else if (stored != 0) {
      note("left out: the stored date " + std::to_string(stored) + " is damaged");
    }
  }

  std::optional<std::string> skill_name(std::int16_t code) {
    if (code == 0) return std::nullopt;
    auto name = skills_.name_of(code);
    if (!name)
      note("a skill the catalogs do not hold (code " + std::to_string(code) + ") is left out");
    return name;
  }

  // Blank and unknown skills leave no gap in the array, so a name's place in it can differ from
  // its field's place on the form.
  void put_skills() {
    ordered_json names = ordered_json::array();
    for (int i = 0; i < binding_->field_count(); ++i) {
      const auto name = skill_name(fields_.number(binding_->fields[static_cast<std::size_t>(i)]));
      if (name) names.push_back(platform::cp437_to_utf8(*name));
    }
    if (!names.empty()) put(std::move(names));
  }

  // Fields first to first + count - 1 of the binding as one UTF-8 text.
  std::string lines_of(int first, int count) const {
    std::vector<std::string> lines;
    for (int i = first; i < first + count; ++i) {
      lines.push_back(
          platform::cp437_to_utf8(fields_.text(binding_->fields[static_cast<std::size_t>(i)])));
    }
    return joined_lines(lines);
  }

  void put_line_groups() {
    ordered_json texts = ordered_json::array();
    // The binding's group must be above zero, or this loop would not move on. Six fields in groups
    // of three are read from 0 and from 3. A blank group is skipped, so later texts move up.
    for (int first = 0; first < binding_->field_count(); first += binding_->group) {
      std::string text = lines_of(first, binding_->group);
      if (!text.empty()) texts.push_back(std::move(text));
    }
    if (!texts.empty()) put(std::move(texts));
  }

  // The import splits a place at its last ", ", so the separator here has to match it.
  static std::string joined(const std::string& city, const std::string& state) {
    if (state.empty()) return city;
    return city + ", " + state;
  }

  const EntryFields& fields_;
  const records::PersonSkills& skills_;
  const std::string& where_;
  ordered_json& item_;
  ExportNotes& notes_;
  const Binding* binding_ = nullptr;
};

}  // namespace

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Only an empty line counts as blank here, so the padding must be off before the lines come
    // in.
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

void export_bindings(std::span<const Binding> bindings, const EntryFields& fields,
                     const records::PersonSkills& skills, const std::string& where,
                     nlohmann::ordered_json& item, ExportNotes& notes) {
  ItemWriter writer(fields, skills, where, item, notes);
  // The item keeps its properties in the order they are added, so the order of the bindings is the
  // order in the document.
  for (const Binding& binding : bindings) writer.write(binding);
}

}  // namespace vocato::interchange
