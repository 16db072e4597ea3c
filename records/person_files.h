#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/file_commit.h"
#include "platform/record_file.h"

namespace vocato::records {

// The files of one person's set, all on the data drive and named after the
// person's file name.
enum class PersonFile { header, history, index, catalog };
inline constexpr std::array<PersonFile, 4> person_files{PersonFile::header, PersonFile::history,
                                                        PersonFile::index, PersonFile::catalog};

// "DMO", "OMN", "OKY" or "CAT".
std::string_view extension_of(PersonFile file);
// 512, 128, 16 or 22.
std::size_t record_length_of(PersonFile file);
// Drive letter, ":", file name, ".", extension: B, SMITH, index give "B:SMITH.OKY".
std::string person_file_name(char data_drive, std::string_view file_name, PersonFile file);
// The names of the four files of the set, in the order of person_files.
std::vector<std::string> person_file_names(char data_drive, std::string_view file_name);
// Whether an opened file of the set was cut short or written over: not a
// whole number of its records, or a header shorter than one.
bool is_cut_short(PersonFile file, const platform::RecordFile& opened);
// What a program says of such a file: "A:LEE.OMN is damaged: what can be
// read of it is shown."
std::string damaged_file_message(char data_drive, std::string_view file_name, PersonFile file);
// Opens one file of the set with its record length.
platform::RecordFile open_person_file(platform::Drives& drives, char data_drive,
                                      std::string_view file_name, PersonFile file,
                                      platform::OpenMode mode);
// Adds the new copy of one file of the set, with its record length, to a
// commit: the way every change of a person's files is written.
platform::RecordFile& add_person_file(platform::FileCommit& commit, char data_drive,
                                      std::string_view file_name, PersonFile file,
                                      platform::CopyStart start = platform::CopyStart::empty);

// The change journal of an entry session, on the current drive.
inline constexpr std::string_view journal_file_name = "TEMP.DAT";
inline constexpr std::size_t journal_record_length = 143;

// The file names a new person never gets, as the person list shows them
// (upper case): "NEW FILE", "NEWFILE" and "NEW".
bool is_reserved_file_name(std::string_view name);

// Writes the ten blank slots (22 spaces each) a new person's .CAT starts with.
void write_blank_catalog(platform::RecordFile& catalog);
// The names of the ten user-catalog slots. Reading stops at the end of the
// file or at a name of 20 NUL bytes; the slots not read are 20 spaces (free).
std::array<std::string, 10> read_user_catalog(const platform::RecordFile& catalog);

}  // namespace vocato::records
