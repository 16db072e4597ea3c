#include "interchange/interchange.h"
#include "interchange/resume_export.h"

namespace vocato::interchange {

// A build without data entry cannot type a document into the forms.
ImportResult import_person(platform::Drives& /*drives*/, const ImportRequest& /*request*/) {
  throw PersonError("this build of vocato has no data entry, which the import types into");
}

}  // namespace vocato::interchange
