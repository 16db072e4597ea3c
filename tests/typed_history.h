#pragma once

#include <string>

#include "vocato_process.h"

namespace vocato::testing {

// What differs between the histories typed below.
struct TypedHistory {
  // The keys that end the demographics page after the e-mail address: the
  // web address, then sex F, born 04/17/68.
  std::string after_email = "<Enter>linkedin.com/in/annlee<Enter>F041768F";
  // The concurrent position's skill, with the answer to any question it asks.
  std::string concurrent_skill = "teaching";
  // The present position's duties, typed as one text from their first line.
  std::string present_duties = "Ran the office";
};

// The keys of a first run that makes "Ann Lee" (LEE) and types her whole
// history into data entry, every form in turn as a new person's first
// Add/Update runs them (each page shows its menu first, U types into it and
// F goes on), then saves and quits.
inline std::string whole_history_keys(const TypedHistory& history = {}) {
  std::string keys = std::string(first_run_to_main_menu) + "A" + "A";
  // 1 Demographics
  keys +=
      "U418 Oak Street<Enter>Springfield<Enter>IL623343317"
      "21755501432175550190"
      "3120"
      "ann.lee@example.com";
  keys += history.after_email;
  keys +=
      // 2 High school
      "UY8609820686Central High<End>F"
      // 3 Post high school, three pages
      "U8286Prairie State University<Enter>Accounting<Enter>BS<Enter>3Cum laude<Enter>"
      "budgeting<End>FFF"
      // 4 Other training, 5 Awards, 6 Licenses
      "U05First aid course<Enter>typing<End>FFF"
      "U86Dean's list<End>FFF"
      "U10Notary public<End>FFF"
      // 7 and 8 Present position
      "U0319Office manager<Enter>Acme Supply<Enter>12 Elm Street<Enter>Springfield<Enter>IL"
      "62701<Enter>Pat Smith<Enter>2175550100"
      "12<Enter>Y4003"
      "13";
  keys += history.present_duties;
  keys +=
      "<End>F"
      "Ubudgeting<Enter>typing<End>F"
      // 9 Concurrent positions
      "U0120<Enter><Enter>Bookkeeper<Enter>Night School<Enter>";
  keys += history.concurrent_skill;
  keys +=
      "<End>F"
      // 10 and 11 Past positions: the first one typed, five more left empty
      "U06110219Bookkeeper<Enter>Baker & Co<End>F"
      "Utyping<End>F";
  keys += std::string(10, 'F');
  keys +=
      // 12 Additional past positions
      "U09050511Clerk<Enter>City Hall<Enter>typing<Enter>Filed records<Enter>21N<End>F"
      // 13 Publications, 14 Presentations, 15 Activities
      "U15Saving on supplies<Enter>Office Journal<Enter>budgeting<End>FFF"
      "U18Talk on filing<End>FFF"
      "U12Chamber of Commerce<End>FFF"
      // 16 References
      "UPat Smith<Enter>Director<Enter>Acme Supply<Enter>2175550100<End>F"
      // 17 Filenotes: the objective
      "UAn office manager's post in a growing firm.<End>FFFFF"
      // Leave the list, Save, back to the main menu and out.
      "<Up><Enter>S"
      "Q"
      "Q";
  return keys;
}

}  // namespace vocato::testing
