#pragma once

#include <optional>

#include "common/program.h"
#include "compose/resume_writer.h"
#include "platform/file_commit.h"
#include "platform/record_file.h"

namespace vocato::compose {

// RESTEXT.DAT on the current drive, written line by line under the error
// handler into a new copy that close() puts in place of the old file in one
// step, so that a crash never leaves half a résumé text behind. A
// composition cut short (the run ends while it writes) still puts the whole
// lines written so far in place.
class ResumeTextFile : public ResumeLineSink {
 public:
  explicit ResumeTextFile(ProgramContext& ctx);
  ~ResumeTextFile() override;
  ResumeTextFile(const ResumeTextFile&) = delete;
  ResumeTextFile& operator=(const ResumeTextFile&) = delete;

  void put(long number, const records::ResumeLine& line) override;
  void close();
  // The résumé was given up: the new copy is dropped and the old file deleted.
  void discard();

 private:
  ProgramContext& ctx_;
  std::optional<platform::FileCommit> commit_;
  platform::RecordFile* file_ = nullptr;
};

}  // namespace vocato::compose
