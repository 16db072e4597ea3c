// The header of the forms' field names and counts, generated from the forms
// source at build time so that the programs name a form's fields by the
// tags the source gives them and never by their numbers.
#pragma once

#include <string>

#include "form_source.h"

namespace vocato::tools {

// The C++ header: for each form, a namespace named as the code names its
// section (records::form_name; "form_N" for a section the code does not
// name) with its pages, its groups, the fields of one group, the tag of each
// field and a constant for each tag.
std::string encode_field_names(const FormSource& source);

}  // namespace vocato::tools
