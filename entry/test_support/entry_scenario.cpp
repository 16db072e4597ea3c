/*
 * Sets up the disks and stub programs a CVENTRY run needs, feeds the run its keys and reads back
 * what it left on drive A. The constructor writes the files and registers the programs; run() then
 * starts at the stub and keeps the screen's text at each wait. store_history() replaces the
 * history files, while history() and index() decode the bytes on disk, so a test checks what was
 * really written.
 */
#include "entry/test_support/entry_scenario.h"

#include <algorithm>

#include "common/test_support/screen_text.h"
#include "entry/cventry.h"
#include "entry/test_support/form_fixture.h"
#include "platform/test_support/scratch_directory.h"
#include "records/header_record.h"
#include "records/index_entry.h"
#include "records/person_files.h"

namespace vocato::entry::testing {

namespace {

namespace fs = std::filesystem;

// Passes the keys on and keeps the screen's text at every wait.
class ScreenLog : public platform::KeySource {
 public:
  // Keeps references only: the screen, the key source and the log must outlive it, as they do in
  // run(), where it lives for one call.
  ScreenLog(const platform::Screen& screen, platform::KeySource& keys,
            std::vector<std::string>& log)
      : screen_(screen), keys_(keys), log_(log) {}
  // The screen is saved before the key is fetched, so a wait that finds no key left is logged too.
  platform::Key next_key() override {
    log_.push_back(vocato::testing::screen_dump(screen_));
    return keys_.next_key();
  }
  bool key_ready(std::chrono::milliseconds timeout) override { return keys_.key_ready(timeout); }

 private:
  const platform::Screen& screen_;
  platform::KeySource& keys_;
  std::vector<std::string>& log_;
};

}  // namespace

// The code's literal is in two pieces because a hex escape takes in every hex digit after it: \xF5
// followed directly by ANN would read as \xF5A.
EntryScenario::EntryScenario()
    : person_(records::person_code_from("LEE \xF5"
                                        "ANN\x1D\x01")) {
  for (const char* name : {"CVFORMS.SCN", "HELP.SCN", "ADDHELP.DOC"}) {
    fs::copy_file(fs::path(VOCATO_DATA_DIR) / "system" / name, on_system(name));
  }
  platform::Drives& drives = *machine.drives;
  platform::RecordFile header =
      drives.open("A:LEE.DMO", records::HeaderRecord::size, platform::OpenMode::output);
  records::HeaderRecord::for_new_person(person_, "Ann Lee").write_to(header, 1);
  header.close();
  for (const char* name : {"A:LEE.OMN", "A:LEE.OKY"}) {
    drives.open(name, 1, platform::OpenMode::output);
  }
  write_user_catalog(drives, "A:LEE.CAT");
  write_working_skill_table(drives, 'A', sample_skills());

  scenario_.start_session = vocato::testing::person_chosen_session();
  scenario_.add_start("START", "CVENTRY");
  scenario_.add("CVENTRY", run_cventry);
  scenario_.add_recorder("CVHUB");
}

// Clearing the log first makes screens() and showed() speak of the latest run alone. The drives
// are not reset, so a second run finds the files as the first left them.
vocato::testing::RunOutcome EntryScenario::run(const std::string& keys) {
  seen_.clear();
  ScreenLog log(machine.screen, *machine.keys_, seen_);
  return scenario_.run("START", keys, &log);
}

// Record numbers count from 1 in the order given and stay with their keys through the sort: keys
// C, A, B become records 1, 2, 3, and the index reads A 2, B 3, C 1. The numbers are 16-bit, which
// limits a history to 32767 records.
void EntryScenario::store_history(const std::vector<records::HistoryRecord>& records) const {
  platform::Drives& drives = *machine.drives;
  platform::RecordFile history =
      drives.open("A:LEE.OMN", records::HistoryRecord::size, platform::OpenMode::output);
  std::vector<records::IndexEntry> entries;
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].write_to(history, static_cast<long>(i) + 1);
    entries.emplace_back(records[i].key(), static_cast<std::int16_t>(i + 1));
  }
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.key() < b.key(); });
  platform::RecordFile index =
      drives.open("A:LEE.OKY", records::IndexEntry::size, platform::OpenMode::output);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].write_to(index, static_cast<long>(i) + 1);
  }
}

// The signed value goes into the key as its 16 bits, so -1 is passed on as 65535.
records::HistoryRecord EntryScenario::record(std::uint8_t type, std::int16_t sort_value,
                                             std::uint8_t part) const {
  records::HistoryRecord record;
  records::RecordKey key(person_, type, {}, part);
  key.set_sort_value(static_cast<std::uint16_t>(sort_value));
  record.set_key(key);
  return record;
}

std::string EntryScenario::bytes_of(const fs::path& path) const {
  return fs::exists(path) ? vocato::testing::read_file(path) : std::string();
}

// Takes whole records only: bytes for two and a half records give two. A missing file gives an
// empty list, because bytes_of() returns an empty string for it.
std::vector<records::HistoryRecord> EntryScenario::history() const {
  const std::string bytes = bytes_of(on_a("LEE.OMN"));
  std::vector<records::HistoryRecord> records;
  for (std::size_t at = 0; at + records::HistoryRecord::size <= bytes.size();
       at += records::HistoryRecord::size) {
    records.emplace_back(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at,
                                   records::HistoryRecord::size));
  }
  return records;
}

// The entries keep their order in the file and are not sorted here, so a test can check the order
// itself.
std::vector<std::pair<records::RecordKey, int>> EntryScenario::index() const {
  const std::string bytes = bytes_of(on_a("LEE.OKY"));
  std::vector<std::pair<records::RecordKey, int>> entries;
  for (std::size_t at = 0; at + records::IndexEntry::size <= bytes.size();
       at += records::IndexEntry::size) {
    records::IndexEntry entry;
    entry.copy_in(1, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at,
                               records::IndexEntry::size));
    entries.emplace_back(entry.key(), entry.record_number());
  }
  return entries;
}

bool EntryScenario::showed(const std::string& text) const {
  return std::any_of(seen_.begin(), seen_.end(), [&](const std::string& screen) {
    return screen.find(text) != std::string::npos;
  });
}

// Item 3 gives "<Down><Down><Enter>"; item 1 gives "<Enter>" alone.
std::string menu_item(int item) {
  std::string keys;
  for (int k = 1; k < item; ++k) keys += "<Down>";
  return keys + "<Enter>";
}

}  // namespace vocato::entry::testing
