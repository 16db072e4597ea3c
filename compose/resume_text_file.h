#pragma once

#include "common/program.h"
#include "compose/resume_writer.h"
#include "platform/record_file.h"

namespace vocato::compose {

// RESTEXT.DAT on the current drive, written line by line under the error
// handler. Opening it starts it empty; a file of an earlier run is replaced.
class ResumeTextFile : public ResumeLineSink {
 public:
  explicit ResumeTextFile(ProgramContext& ctx);

  void put(long number, const records::ResumeLine& line) override;
  void close();
  // The résumé was given up: the file is closed and deleted.
  void discard();

 private:
  ProgramContext& ctx_;
  platform::RecordFile file_;
};

}  // namespace vocato::compose
