#include "compose/resume_text_file.h"

namespace vocato::compose {

ResumeTextFile::ResumeTextFile(ProgramContext& ctx) : ctx_(ctx) {
  ctx_.guard.step([&] {
    file_ = ctx_.drives().open(records::resume_text_file_name, records::ResumeLine::size,
                               platform::OpenMode::output);
  });
}

void ResumeTextFile::put(long number, const records::ResumeLine& line) {
  if (file_.is_open()) ctx_.guard.step([&] { line.write_to(file_, number); });
}

void ResumeTextFile::close() {
  ctx_.guard.step([&] { file_.close(); });
}

void ResumeTextFile::discard() {
  close();
  ctx_.guard.step([&] { ctx_.drives().remove(records::resume_text_file_name); });
}

}  // namespace vocato::compose
