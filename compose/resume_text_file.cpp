/*
 * Writes résumé records through a file commit that the constructor opens: put() adds records, then
 * close() commits them or discard() drops them. A null file_ means there is nothing to write to,
 * and put(), close() and the destructor then do nothing.
 */
#include "compose/resume_text_file.h"

#include "platform/platform_error.h"

namespace vocato::compose {

ResumeTextFile::ResumeTextFile(ProgramContext& ctx) : ctx_(ctx) {
  commit_.emplace(ctx_.drives());
  ctx_.guard.step(
      [&] { file_ = &commit_->add(records::resume_text_file_name, records::ResumeLine::size); });
}

ResumeTextFile::~ResumeTextFile() {
  if (file_ == nullptr) return;
  // An exception leaving a destructor would end the program.
  try {
    commit_->commit();
  } catch (const platform::PlatformError&) {
    // The old file stays; the new copy goes with the commit.
  }
}

void ResumeTextFile::put(long number, const records::ResumeLine& line) {
  if (file_ != nullptr) ctx_.guard.step([&] { line.write_to(*file_, number); });
}

void ResumeTextFile::close() {
  if (file_ == nullptr) return;
  ctx_.guard.step([&] { commit_->commit(); });
}

void ResumeTextFile::discard() {
  // Cleared first because the file belongs to the commit destroyed next; it also keeps the
  // destructor from committing.
  file_ = nullptr;
  commit_.reset();
  ctx_.guard.step([&] {
    if (ctx_.drives().exists(records::resume_text_file_name)) {
      ctx_.drives().remove(records::resume_text_file_name);
    }
  });
}

}  // namespace vocato::compose
