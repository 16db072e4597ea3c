#include "output/markdown_resume.h"

#include <algorithm>
#include <variant>

#include "common/duration_words.h"
#include "output/document_words.h"

namespace vocato::output {

namespace {

// Characters that are markup wherever they stand, and those that are markup
// at the start of a line (a heading, a list, a rule, a setext underline).
constexpr std::string_view inline_markup = "\\`*_[]<>!&~";
constexpr std::string_view line_start_markup = "#+-=";

class Markdown {
 public:
  std::string take() {
    while (text_.ends_with("\n\n")) text_.pop_back();
    return std::move(text_);
  }

  // A block: a paragraph, a heading or a list, with a blank line before it
  // unless it continues the list before it.
  void block(const std::string& text, bool list_item = false) {
    if (!text_.empty() && !(list_item && in_list_)) text_ += "\n";
    text_ += text + "\n";
    in_list_ = list_item;
  }

  void section(const resume::Section& section) {
    if (section.blocks.empty()) return;
    if (!section.heading.empty()) block("## " + markdown_escaped(heading_words(section)));
    for (const resume::Block& b : section.blocks) {
      std::visit([this](const auto& item) { put(item); }, b);
    }
  }

 private:
  void put(const resume::Paragraph& paragraph) {
    block(markdown_escaped(utf8_of(paragraph.joined())));
  }
  void put(const resume::Subheading& subheading) {
    block("### " + markdown_escaped(utf8_of(subheading.text)));
  }
  void put(const resume::Bullet& bullet) {
    block("- " + markdown_escaped(utf8_of(bullet.text.joined())), true);
  }
  // An entry is a list item: its date in bold, its title, then each line
  // under it as a line of its own (a hard break) and its running text as
  // paragraphs of the item.
  void put(const resume::Entry& entry) {
    const EntryWords words = entry_words(entry);
    std::string item = "- ";
    if (!words.when.empty()) item += "**" + markdown_escaped(words.when) + "**";
    if (!words.title.empty()) {
      item += (words.when.empty() ? "" : " ") + markdown_escaped(words.title);
    }
    for (const std::string& line : words.lines) item += "\\\n  " + markdown_escaped(line);
    for (const std::string& paragraph : words.paragraphs) {
      item += "\n\n  " + markdown_escaped(paragraph);
    }
    block(item, true);
  }

  std::string text_;
  bool in_list_ = false;
};

}  // namespace

std::string markdown_escaped(std::string_view text) {
  // Blanks before a text would make it code or a continuation.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::string out;
  const auto digits = text.find_first_not_of("0123456789");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool escaped = inline_markup.find(c) != std::string_view::npos ||
                         (i == 0 && line_start_markup.find(c) != std::string_view::npos) ||
                         // "1." or "1)" would start an ordered list
                         (i > 0 && i == digits && (c == '.' || c == ')'));
    if (escaped) out += '\\';
    out += c;
  }
  return out;
}

std::string markdown_resume(const resume::Document& document) {
  Markdown md;
  md.block("# " + markdown_escaped(name_in_capitals(document.header.name)));
  std::string contact;
  for (const std::string& piece : contact_pieces(document.header)) {
    contact += (contact.empty() ? "" : " · ") + markdown_escaped(piece);
  }
  if (!contact.empty()) md.block(contact);
  for (const resume::Section& section : document.sections) md.section(section);
  if (!document.skills.empty()) {
    md.block("## SKILLS");
    for (const resume::Skill& skill : document.skills) {
      md.block(
          "- " + markdown_escaped(utf8_of(skill.name) + " (" + months_in_words(skill.months) + ")"),
          true);
    }
  }
  return md.take();
}

}  // namespace vocato::output
