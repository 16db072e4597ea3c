#pragma once

#include "interchange/form_sections.h"
#include "interchange/import_report.h"
#include "interchange/typed_history.h"
#include "records/new_person_files.h"
#include "records/person_skills.h"
#include "records/screen_definitions.h"

namespace vocato::interchange {

// The files of a new person into whose forms `history` is typed: the person
// made as the new-name dialogue makes him (his person code from the name)
// with the catalogs of `skills`, then every page of an all-sections
// data-entry run filled in and journalled as it is left, in the run's order,
// and the Save. Skills are typed by name: one the working table does not
// hold goes into the user catalog while it has room (in `skills`), and is
// left out and reported once it is full. `clock_year` decides the century
// of two-digit years.
records::SavedPerson save_typed_history(const TypedHistory& history,
                                        const records::ScreenDefinitions& forms,
                                        const FormLayouts& layouts, records::PersonSkills& skills,
                                        int clock_year, ImportReport& report);

}  // namespace vocato::interchange
