/*
 * Turns a résumé document in JSON into a TypedHistory, the entries that the sections of the forms
 * hold, and notes in an ImportReport what is cut or left out. DocumentTypist::type goes through
 * the document's properties; an item is read through an ItemReader and tables of bindings into
 * ItemEntries, and its entries move to history_ while the section has room. Room and widths come
 * from the FormLayouts. The readers know which properties were read, so report_unread must come
 * after the last read of the same object. The steps share history_ and report_.
 */
#include "interchange/document_import.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "forms/form_fields.h"
#include "history/page_state.h"
#include "history/position_fold.h"
#include "interchange/document_reader.h"
#include "interchange/field_bindings.h"
#include "interchange/item_import.h"
#include "interchange/resume_date.h"
#include "records/header_record.h"
#include "records/skill_record.h"

namespace vocato::interchange {

namespace {

using nlohmann::json;

// The kind of a position in the work list.
enum class Position { present, concurrent, past, additional };

// A work item and what it types.
struct WorkItem {
  // Keyed by section number; one position can fill two sections, its first and its second page.
  ItemEntries entries;
  // The item's place in the document, kept for reports made after its reader is gone.
  std::string pointer;
  int start = -1;  // YYYYMM of its start date, -1 when it has none
};

// Items whose second property belongs in the first one's field: a
// certificate's issuer after its name, an activity's office after the
// organisation, an award's giver after its title.
json merged(const json& item, const char* into, const char* from) {
  // Unless both properties are strings the item is returned as it is, so the bindings meet the
  // value unchanged.
  if (!item.is_object()) return item;
  const auto second = item.find(from);
  const auto first = item.find(into);
  if (second == item.end() || !second->is_string() || first == item.end() || !first->is_string())
    return item;
  json copy = item;
  // "First Aid" with the issuer "County Clinic" becomes "First Aid, County Clinic". A blank issuer
  // adds nothing, not even the comma, but is erased below all the same.
  if (!is_blank(second->get<std::string>())) {
    copy[into] = first->get<std::string>() + ", " + second->get<std::string>();
  }
  copy.erase(from);
  return copy;
}

// Types one document and is then used up, because type moves history_ out. Each type_ method
// handles one part of the document; type_item does the reading and keep, keep_position and
// add_in_typing_order put the results in their sections.
class DocumentTypist {
 public:
  DocumentTypist(const FormLayouts& layouts, int clock_year, ImportReport& report)
      : layouts_(layouts), typist_(layouts, clock_year, report), report_(report) {}

  TypedHistory type(const json& document) {
    ObjectReader root(document, "");
    root.pass_over("$schema");
    if (auto basics = root.object("basics")) type_basics(*basics);
    type_work(root.objects("work"));
    type_education(root.objects("education"));
    type_list(root, "awards", section::academic_awards, bindings::academic_award(), "awarder");
    type_certificates(root.objects("certificates"));
    type_list(root, "publications", section::publications, bindings::publication());
    type_projects(root.objects("projects"));
    type_list(root, "volunteer", section::civic_activities, bindings::civic_activity(), "position");
    type_list(root, "references", section::references, bindings::reference());
    type_skills(root.objects("skills"));
    if (auto meta = root.object("meta")) type_meta(*meta);
    // Has to follow every read of root, since a property not yet read would be reported as left
    // out.
    root.report_unread(report_);
    typist_.report_folded_letters();
    return std::move(history_);
  }

 private:
  // Both tables write into the same entries, which lets one item fill two pages. Unread properties
  // are reported only after the second table, or those that belong to the second page would be
  // reported as left out.
  ItemEntries type_item(ItemReader& item, std::span<const Binding> first,
                        std::span<const Binding> second = {}) {
    ItemEntries entries;
    typist_.type_bindings(first, item, entries);
    typist_.type_bindings(second, item, entries);
    item.report_unread(report_);
    return entries;
  }

  // Keeps an item's entry of `section_number` when the section has room.
  void keep(int section_number, ItemEntries& entries, const std::string& pointer,
            const char* what) {
    std::vector<TypedEntry>& kept = history_.sections[section_number];
    // An item that typed nothing for this section still gets a blank entry, which keeps the two
    // pages of a position paired.
    auto found = entries.find(section_number);
    TypedEntry entry = found != entries.end() ? std::move(found->second)
                                              : blank_entry(layouts_(section_number), pointer);
    // Room is checked against what is already kept, so the items that come first win.
    if (static_cast<int>(kept.size()) >= layouts_(section_number).capacity()) {
      report_.add(pointer, "left out: the forms hold " +
                               std::to_string(layouts_(section_number).capacity()) + " " + what);
      return;
    }
    kept.push_back(std::move(entry));
  }

  void type_basics(ObjectReader basics) {
    ItemReader item(std::move(basics));
    if (auto name = item.item().text("name")) {
      history_.name = {typist_.pc_text(*name, name_width), name->pointer};
    }
    ItemEntries entries;
    typist_.type_bindings(bindings::basics(), item, entries);
    // After the bindings, because it looks at whether basics.url has already filled the web field.
    type_profile_url(item.item(), entries);
    if (auto summary = item.item().text("summary")) type_objective(*summary);
    item.report_unread(report_);
    keep(section::demographics, entries, "/basics", "pages of demographics");
  }

  // A document without basics.url gives its web address among its
  // profiles: the first one's url. Without need for them the profiles stay
  // unread and are reported as left out.
  void type_profile_url(ObjectReader& basics, ItemEntries& entries) {
    const int web = forms::demographics::field::web;
    const SectionLayout& layout = layouts_(section::demographics);
    // The basics may have typed no demographics at all; try_emplace then puts in a blank entry to
    // hold the address, and otherwise leaves the existing one alone.
    TypedEntry& demographics =
        entries.try_emplace(section::demographics, blank_entry(layout, basics.pointer()))
            .first->second;
    if (demographics.has(web)) return;
    bool typed = false;
    // The loop goes on after an address is found so that the other profiles are reported. A
    // profile with a blank url is passed by: if the first one is blank and the second is not, the
    // second is used.
    for (ObjectReader& profile : basics.objects("profiles")) {
      if (!typed) {
        if (const std::optional<Located> url = profile.text("url"); url && !is_blank(url->text)) {
          const auto width = static_cast<std::size_t>(layout.field(web).width());
          demographics.fields[static_cast<std::size_t>(web)] = {typist_.pc_text(*url, width),
                                                                url->pointer};
          typed = true;
        }
      }
      profile.report_unread(report_);
    }
  }

  // The objective: each paragraph its notes of two lines.
  void type_objective(const Located& summary) {
    // Paragraphs are parted by an empty line, and each starts a new note. With two lines to a
    // note, a paragraph of three lines makes two notes, the second with its last line left blank.
    const SectionLayout& layout = layouts_(section::objective);
    const std::span<const Binding> note = bindings::objective_note();
    const int lines_per_note = note.front().field_count();
    std::vector<int> widths;
    std::vector<std::string> lines;
    std::size_t at = 0;
    // The test allows at to equal the size, which gives an empty last paragraph that is skipped
    // below. After the last paragraph at is size + 2, which ends the loop.
    while (at <= summary.text.size()) {
      std::size_t end = summary.text.find("\n\n", at);
      if (end == std::string::npos) end = summary.text.size();
      const Located paragraph{summary.text.substr(at, end - at), summary.pointer};
      at = end + 2;
      if (is_blank(paragraph.text)) continue;
      // Counted in lines, and anew for each paragraph because the earlier ones have used up notes:
      // three free notes of two lines leave room for six lines.
      const int room =
          (layout.capacity() - static_cast<int>(history_.sections[section::objective].size())) *
          lines_per_note;
      if (room <= 0) {
        report_.add(summary.pointer,
                    "cut to the " + std::to_string(layout.capacity()) + " notes the forms hold");
        return;
      }
      // One width for each line that still fits, so that the typist cannot return more lines than
      // there are notes for.
      widths.assign(static_cast<std::size_t>(room), layout.field(note.front().fields[0]).width());
      lines = typist_.lines(paragraph, widths);
      for (std::size_t first = 0; first < lines.size(); first += lines_per_note) {
        TypedEntry entry = blank_entry(layout, summary.pointer);
        // The second test stops at the last line when a paragraph ends in the middle of a note.
        for (int k = 0; k < lines_per_note && first + k < lines.size(); ++k) {
          entry.fields[static_cast<std::size_t>(note.front().fields[static_cast<std::size_t>(k)])] =
              {lines[first + k], summary.pointer};
        }
        history_.sections[section::objective].push_back(std::move(entry));
      }
    }
  }

  // Works in two passes. The first sorts the items into four kinds and types each with the
  // bindings of its kind; the second puts them in their sections. The past positions need this,
  // because which of them get pages is known only when all of them have been read and sorted by
  // date.
  void type_work(std::vector<ObjectReader> items) {
    std::vector<WorkItem> present;
    std::vector<WorkItem> concurrent;
    std::vector<WorkItem> past;
    std::vector<WorkItem> additional;
    for (ObjectReader& reader : items) {
      ItemReader item(std::move(reader));
      const std::string pointer = item.item().pointer();
      const std::optional<Position> kind = kind_of(item);
      std::optional<ResumeDate> end;
      bool has_end = false;
      if (auto text = item.item().text("endDate")) {
        // An end date that cannot be parsed counts as no end date when the kind is chosen.
        end = parse_resume_date(text->text, text->pointer);
        has_end = end.has_value();
      }
      // A stated kind wins over the dates. Without one, a position with an end date is past and
      // one without is present.
      Position position = kind ? *kind : has_end ? Position::past : Position::present;
      // There is one present position, the first found. Three items with neither kind nor end date
      // become one present and two concurrent positions.
      if (position == Position::present && !present.empty()) position = Position::concurrent;
      // The start date is taken here for the sort, apart from the typing of the item.
      WorkItem work{{}, pointer, start_of(item)};
      switch (position) {
        case Position::present:
          if (has_end) report_.add(pointer + "/endDate", "left out: the present position has none");
          // Keeps the end date out of the present position's unread properties, as it has been
          // dealt with here.
          item.item().pass_over("endDate");
          work.entries =
              type_item(item, bindings::present_position(),
                        bindings::position_second_page(section::present_position_second_page));
          present.push_back(std::move(work));
          break;
        case Position::concurrent:
          work.entries = type_item(item, bindings::concurrent_position());
          concurrent.push_back(std::move(work));
          break;
        case Position::past:
          work.entries =
              type_item(item, bindings::past_position(),
                        bindings::position_second_page(section::past_position_second_page));
          past.push_back(std::move(work));
          break;
        case Position::additional:
          work.entries = type_item(item, bindings::additional_position());
          additional.push_back(std::move(work));
          break;
      }
    }
    for (WorkItem& work : present)
      keep_position(work, {section::present_position, section::present_position_second_page},
                    "present position");
    for (WorkItem& work : concurrent)
      keep(section::concurrent_positions, work.entries, work.pointer, "concurrent positions");
    // The newest past positions have pages; the older ones are folded
    // into the additional past positions, as ending the present position
    // folds the oldest.
    std::stable_sort(past.begin(), past.end(),
                     [](const WorkItem& a, const WorkItem& b) { return a.start > b.start; });
    const int past_pages = layouts_(section::past_position).capacity();
    // Before the past positions, so that entries the document itself calls additional get their
    // room ahead of the folded ones.
    for (WorkItem& work : additional)
      keep(section::additional_past_positions, work.entries, work.pointer,
           "additional past positions");
    for (std::size_t i = 0; i < past.size(); ++i) {
      if (static_cast<int>(i) < past_pages) {
        keep_position(past[i], {section::past_position, section::past_position_second_page},
                      "past positions");
      } else {
        fold(past[i]);
      }
    }
  }

  // The word is compared in lower case, so "Past" is accepted. An unknown word is reported and
  // then treated as if no kind was given, which leaves the choice to the dates.
  std::optional<Position> kind_of(ItemReader& item) {
    const std::optional<Located> kind = item.text_in(own_object, "kind");
    if (!kind) return std::nullopt;
    static constexpr std::pair<const char*, Position> kinds[] = {
        {"present", Position::present},
        {"concurrent", Position::concurrent},
        {"past", Position::past},
        {"additional", Position::additional}};
    for (const auto& [word, position] : kinds) {
      if (lower(kind->text) == word) return position;
    }
    report_.add(kind->pointer,
                "left out: the kinds of positions are present, concurrent, past "
                "and additional");
    return std::nullopt;
  }

  static int start_of(ItemReader& item) {
    const std::optional<Located> text = item.item().text("startDate");
    if (!text) return -1;
    const std::optional<ResumeDate> date = parse_resume_date(text->text, text->pointer);
    // March 1987 gives 1987 * 100 + 3 = 198703, so comparing the numbers compares the dates.
    return date ? date->year * 100 + date->month : -1;
  }

  // Room is checked once, on the first page, before anything is kept. Otherwise a position without
  // room would be reported again for its second page.
  void keep_position(WorkItem& work, std::initializer_list<int> pages, const char* what) {
    const int first = *pages.begin();
    if (static_cast<int>(history_.sections[first].size()) >= layouts_(first).capacity()) {
      report_.add(work.pointer, "left out: the forms hold " +
                                    std::to_string(layouts_(first).capacity()) + " " + what);
      return;
    }
    for (const int page : pages) keep(page, work.entries, work.pointer, what);
  }

  // A past position beyond the pages of past positions, as one entry of the
  // additional past positions, as ending the present position folds the
  // oldest: its first
  // page's dates, title and employer, its first primary skill, its first
  // line of duties, its employment type and supervision, and whether it
  // trained others.
  void fold(WorkItem& work) {
    // Folded positions share this section with the additional ones kept before them, so its room
    // may already be used up.
    std::vector<TypedEntry>& kept = history_.sections[section::additional_past_positions];
    const SectionLayout& layout = layouts_(section::additional_past_positions);
    const std::string past_pages = std::to_string(layouts_(section::past_position).capacity());
    if (static_cast<int>(kept.size()) >= layout.capacity()) {
      report_.add(work.pointer, "left out: the forms hold " + past_pages + " past positions and " +
                                    std::to_string(layout.capacity()) +
                                    " additional past positions");
      return;
    }
    // fold_position works on pages of the forms, so the typed entry is copied into one. Key fields
    // are not set, and a page the item never typed stays as PageState made it.
    const auto page_of = [&](int section_number) {
      history::PageState page(section_number, 1, layouts_(section_number).page_fields());
      if (const auto found = work.entries.find(section_number); found != work.entries.end()) {
        // Field numbers start at 1; index 0 of fields is not a field of the page.
        for (int n = 1; n < static_cast<int>(found->second.fields.size()); ++n) {
          if (!page.field(n).is_key()) page.set_value(n, found->second.text(n));
        }
      }
      return page;
    };
    const history::PageState first = page_of(section::past_position);
    const history::PageState second = page_of(section::past_position_second_page);
    namespace second_page = forms::past_position_second_page::field;
    // Either of the two fields being filled is enough to count as having trained others.
    const bool trained = !second.is_blank(second_page::t1) || !second.is_blank(second_page::t2);
    const std::vector<std::string> folded = history::fold_position(first, second, trained);
    TypedEntry entry = blank_entry(layout, work.pointer);
    // The folded values start at field 2: folded[0] goes to field 2 and folded[1] to field 3. The
    // second test keeps the writing inside the entry if there are more values than fields.
    for (std::size_t k = 0; k < folded.size() && k + 2 < entry.fields.size(); ++k)
      entry.fields[k + 2] = {folded[k], work.pointer};
    kept.push_back(std::move(entry));
    report_.add(work.pointer,
                "the forms hold " + past_pages +
                    " past positions: folded into the additional past positions, with its dates, "
                    "title, employer, first primary skill, first line of duties, employment type "
                    "and supervision; the rest is left out");
  }

  // A school counts as high school if its own object has a status or a graduation year, or if its
  // studyType is "high school" in whatever case. Anything else is typed as a school after high
  // school.
  void type_education(std::vector<ObjectReader> items) {
    for (ObjectReader& reader : items) {
      ItemReader item(std::move(reader));
      const std::string pointer = item.item().pointer();
      bool high_school = false;
      if (ObjectReader* own = item.object_named(own_object))
        high_school = own->has("status") || own->has("graduationYear");
      if (auto study = item.item().text("studyType");
          study && lower(study->text) == "high school") {
        high_school = true;
      }
      if (high_school) {
        ItemEntries entries = type_item(item, bindings::high_school());
        keep(section::high_school, entries, pointer, "high school");
      } else {
        ItemEntries entries = type_item(item, bindings::post_high_school());
        keep(section::post_high_school, entries, pointer, "schools after high school");
      }
    }
  }

  // A list whose items each type one entry of `section_number`. Entries of
  // one year keep the order they were typed in, the later one first, so
  // these lists are typed from their end.
  void type_list(ObjectReader& root, const char* name, int section_number,
                 std::span<const Binding> table, const char* merged_property = nullptr) {
    // Collected apart from history_ first, because the order can only be turned round when the
    // whole list is there.
    std::vector<ItemEntries> kept;
    for (ObjectReader& reader : root.objects(name))
      type_into(kept, reader, section_number, table, merged_property);
    add_in_typing_order(section_number, kept);
  }

  void type_into(std::vector<ItemEntries>& kept, ObjectReader& reader, int section_number,
                 std::span<const Binding> table, const char* merged_property) {
    const std::string& pointer = reader.pointer();
    json item = reader.value();
    // The joined text goes into the property named by the first binding of the table, so that
    // binding has to stay first.
    if (merged_property != nullptr) item = merged(item, table.front().name, merged_property);
    // Reads the local item, which may differ from the reader's own value after merging; reports
    // still use the pointer of the place in the document.
    ItemReader typed(ObjectReader(item, pointer));
    // What chose the section: a certificate's kind, a project's type.
    if (ObjectReader* own = typed.object_named(own_object)) own->pass_over("kind");
    if (section_number == section::presentations) typed.item().pass_over("type");
    ItemEntries entries = type_item(typed, table);
    // Checked while the items are in document order, before any reversal, so the items cut off are
    // the last ones of the document.
    if (static_cast<int>(kept.size()) >= layouts_(section_number).capacity()) {
      report_.add(pointer, "left out: the forms hold " +
                               std::to_string(layouts_(section_number).capacity()) + " of these");
      return;
    }
    auto found = entries.find(section_number);
    // An item with nothing for this section keeps its place as an empty map, which
    // add_in_typing_order skips.
    kept.push_back({});
    if (found != entries.end()) kept.back().emplace(section_number, std::move(found->second));
  }

  void add_in_typing_order(int section_number, std::vector<ItemEntries>& kept) {
    // In a section with a year counter, A, B, C in the document are added as C, B, A.
    if (records::history_section(section_number).uses_year_counter)
      std::reverse(kept.begin(), kept.end());
    for (ItemEntries& entries : kept) {
      auto found = entries.find(section_number);
      if (found == entries.end()) continue;
      history_.sections[section_number].push_back(std::move(found->second));
    }
  }

  // Only the kind "training" leads to the training section; a certificate with another kind or
  // none is typed as a license. The two lists are kept apart so that each has its own room and its
  // own order.
  void type_certificates(std::vector<ObjectReader> items) {
    std::vector<ItemEntries> licenses;
    std::vector<ItemEntries> training;
    for (ObjectReader& reader : items) {
      bool is_training = false;
      if (auto own = reader.object(own_object)) {
        if (auto kind = own->text("kind")) is_training = lower(kind->text) == "training";
      }
      if (is_training) {
        type_into(training, reader, section::training, bindings::training(), "issuer");
      } else {
        type_into(licenses, reader, section::licenses, bindings::license(), "issuer");
      }
    }
    add_in_typing_order(section::training, training);
    add_in_typing_order(section::licenses, licenses);
  }

  void type_projects(std::vector<ObjectReader> items) {
    std::vector<ItemEntries> kept;
    for (ObjectReader& reader : items) {
      const std::optional<Located> kind = reader.text("type");
      const std::string type = kind ? lower(kind->text) : "";
      // The type was put in lower case above, so "Talk" is taken too. Other projects are reported
      // as a whole and their properties are not looked at.
      if (type != "presentation" && type != "talk") {
        report_.add(reader.pointer(), "left out: only presentations have a form");
        continue;
      }
      type_into(kept, reader, section::presentations, bindings::presentation(), nullptr);
    }
    add_in_typing_order(section::presentations, kept);
  }

  // The tally the export writes is worked out again from the entries; only
  // the names count, for skills no entry names.
  void type_skills(std::vector<ObjectReader> items) {
    for (ObjectReader& skill : items) {
      // Passed over rather than read, so that a document made by the export does not report them
      // as left out.
      for (const char* derived : {"level", "keywords", own_object}) skill.pass_over(derived);
      if (auto name = skill.text("name"); name && !is_blank(name->text)) {
        history_.more_skills.push_back({typist_.pc_text(*name, skill_name_width), name->pointer});
      }
      skill.report_unread(report_);
    }
  }

  void type_meta(ObjectReader& meta) {
    // Taken out first and reported on by itself at the end: passing over the rest of meta does not
    // hide unread properties inside this object.
    auto own = meta.object(own_object);
    // The rest of meta is for the tools that made the document.
    for (const auto& [name, value] : meta.value().items()) meta.pass_over(name);
    if (!own) return;
    for (const Located& code : own->texts("catalogs")) {
      // Comparing text is enough for the range only when both characters are digits: "1a" lies
      // between "01" and "25" and is turned down by the digit test. "7" fails on its length and
      // "26" on the range.
      const bool valid = code.text.size() == 2 && code.text >= "01" && code.text <= "25" &&
                         code.text[0] >= '0' && code.text[0] <= '2' && code.text[1] >= '0' &&
                         code.text[1] <= '9';
      // The fourth valid code is reported in the same way as an invalid one.
      if (!valid || history_.catalogs.size() == 3) {
        report_.add(code.pointer, "left out: a person has up to three catalogs, \"01\" to \"25\"");
        continue;
      }
      history_.catalogs.push_back(code.text);
    }
    for (const Located& name : own->texts("userCatalog")) {
      if (is_blank(name.text)) continue;
      history_.user_catalog.push_back({typist_.pc_text(name, skill_name_width), name.pointer});
    }
    own->report_unread(report_);
  }

  // The widths come from the records the texts are stored in, so a change of a record carries over
  // to the import.
  static constexpr auto name_width =
      static_cast<std::size_t>(records::HeaderRecord::name_field.width);
  static constexpr auto skill_name_width = static_cast<std::size_t>(records::skill_name_length);

  // A reference, as is report_: the caller's objects must outlive the typist.
  const FormLayouts& layouts_;
  Typist typist_;
  // The same report typist_ was given, so both add to one list.
  ImportReport& report_;
  TypedHistory history_;
};

}  // namespace

TypedHistory type_document(const json& document, const FormLayouts& layouts, int clock_year,
                           ImportReport& report) {
  // A new DocumentTypist for each document, since type leaves its history_ moved from.
  return DocumentTypist(layouts, clock_year, report).type(document);
}

}  // namespace vocato::interchange
