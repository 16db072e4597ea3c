/*
 * Writes a document as lines of text, from the name and contact details through the sections to
 * the skills. Calls to blank ask for an empty line where one may be needed, and PlainText merges
 * such requests, so its callers need not know what came before. take ends the building and moves
 * the text out.
 */
#include "output/plain_text_resume.h"

#include <variant>

#include "common/duration_words.h"
#include "output/document_words.h"

namespace vocato::output {

namespace {

std::string joined(const std::vector<std::string>& pieces, std::string_view between) {
  std::string text;
  for (const std::string& piece : pieces)
    text += (text.empty() ? "" : std::string(between)) + piece;
  return text;
}

class PlainText {
 public:
  // Trailing empty lines go, but the last line keeps its line feed.
  std::string take() {
    while (text_.ends_with("\n\n")) text_.pop_back();
    return std::move(text_);
  }

  void line(const std::string& text) { text_ += text + "\n"; }
  // Adds nothing at the start or after an empty line, so two requests in a row leave one.
  void blank() {
    if (!text_.empty() && !text_.ends_with("\n\n")) text_ += "\n";
  }

  void section(const resume::Section& section) {
    if (section.blocks.empty()) return;
    blank();
    if (!section.heading.empty()) line(heading_words(section));
    for (const resume::Block& block : section.blocks) {
      std::visit([this](const auto& b) { put(b); }, block);
    }
  }

 private:
  void put(const resume::Paragraph& paragraph) { line(utf8_of(paragraph.joined())); }
  void put(const resume::Subheading& subheading) {
    blank();
    line(utf8_of(subheading.text));
  }
  void put(const resume::Bullet& bullet) { line("- " + utf8_of(bullet.text.joined())); }
  void put(const resume::Entry& entry) {
    const EntryWords words = entry_words(entry);
    // An entry with a title line alone becomes a "- " item; one with more lines stands between
    // empty lines.
    const bool simple = words.lines.empty() && words.paragraphs.empty();
    if (!simple) blank();
    std::string title = words.title;
    // "2002" and "BA" make "2002: BA"; a date without a title stands alone.
    if (!words.when.empty()) title = words.when + (title.empty() ? "" : ": " + title);
    if (!title.empty()) line(simple ? "- " + title : title);
    for (const std::string& text : words.lines) line(text);
    for (const std::string& text : words.paragraphs) line(text);
    if (!simple) blank();
  }

  std::string text_;
};

}  // namespace

std::string plain_text_resume(const resume::Document& document) {
  PlainText text;
  text.line(name_in_capitals(document.header.name));
  if (const auto contact = contact_pieces(document.header); !contact.empty()) {
    text.line(joined(contact, " | "));
  }
  for (const resume::Section& section : document.sections) text.section(section);
  if (!document.skills.empty()) {
    text.blank();
    text.line("SKILLS");
    // Skills keep the document's order; nothing is sorted here.
    for (const resume::Skill& skill : document.skills) {
      text.line("- " + utf8_of(skill.name) + " (" + months_in_words(skill.months) + ")");
    }
  }
  return text.take();
}

}  // namespace vocato::output
