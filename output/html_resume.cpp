/*
 * Builds the HTML page by appending to one string from top to bottom. html_resume writes the head,
 * the name and the contact details, hands each section to Html, then adds the skills and takes the
 * finished text. Html sends each block to the put overload for its type and remembers which list
 * is open, so that neighbouring items share one list. Text from the document is converted to UTF-8
 * and escaped before it is appended.
 */
#include "output/html_resume.h"

#include <variant>

#include "common/duration_words.h"
#include "output/document_words.h"

namespace vocato::output {

namespace {

// Goes into the page unescaped. The class names must match those written by put and html_resume.
// An entry is a flex row with its date in a fixed column, and break-inside keeps it from being
// split between printed pages.
constexpr std::string_view style = R"(
body { font-family: "DejaVu Serif", Georgia, serif; max-width: 46em; margin: 2em auto;
       padding: 0 1em; line-height: 1.35; color: #111; }
header { text-align: center; margin-bottom: 1.5em; }
h1 { font-size: 1.9em; letter-spacing: 0.04em; margin: 0 0 0.2em; }
.contact { margin: 0; }
h2 { font-size: 1.05em; letter-spacing: 0.08em; border-bottom: 1px solid #777;
     margin: 1.4em 0 0.5em; padding-bottom: 0.1em; }
h3 { font-size: 1em; font-style: italic; font-weight: normal; margin: 0.8em 0 0.3em; }
ul { margin: 0.3em 0; padding-left: 0; list-style: none; }
ul.items { padding-left: 1.2em; list-style: disc; }
li.entry { display: flex; gap: 1em; margin: 0.35em 0; break-inside: avoid; }
.when { flex: 0 0 9em; white-space: nowrap; }
.what { flex: 1; }
.title { font-weight: bold; }
.line { display: block; }
p { margin: 0.3em 0; }
@media print { body { margin: 0; max-width: none; } }
)";

// Any paper other than A4 gives letter.
std::string page_style(PaperSize paper) {
  return std::string("@page { size: ") + (paper == PaperSize::a4 ? "A4" : "letter") +
         "; margin: 2cm 2cm 2.2cm; }\n";
}

// Collects the page's text. raw appends exactly what it is given, so callers escape document text
// first.
class Html {
 public:
  // Moves the text out, so this is the last call on the object.
  std::string take() { return std::move(text_); }
  void raw(std::string_view text) { text_ += text; }

  void section(const resume::Section& section) {
    // A section without blocks leaves no trace, not even its heading.
    if (section.blocks.empty()) return;
    raw("<section>\n");
    if (!section.heading.empty()) raw("<h2>" + html_escaped(heading_words(section)) + "</h2>\n");
    for (const resume::Block& b : section.blocks) {
      // The overload is chosen from the type the block holds, so a new block type needs a put of
      // its own.
      std::visit([this](const auto& item) { put(item); }, b);
    }
    // The last block may have left a list open, and its end tag has to come before the section's.
    close_list();
    raw("</section>\n");
  }

 private:
  // Continues the open list if it has the same class; otherwise closes it and starts another. Two
  // bullets and then an entry give one "items" list with two items, closed before an "entries"
  // list opens.
  void open_list(const char* css_class) {
    if (list_ == css_class) return;
    close_list();
    raw(std::string("<ul class=\"") + css_class + "\">\n");
    list_ = css_class;
  }
  void close_list() {
    if (list_.empty()) return;
    raw("</ul>\n");
    list_.clear();
  }

  void put(const resume::Paragraph& paragraph) {
    // A paragraph or sub-heading may not stand directly inside a ul, so it ends the list.
    close_list();
    raw("<p>" + html_escaped(utf8_of(paragraph.joined())) + "</p>\n");
  }
  void put(const resume::Subheading& subheading) {
    close_list();
    raw("<h3>" + html_escaped(utf8_of(subheading.text)) + "</h3>\n");
  }
  void put(const resume::Bullet& bullet) {
    open_list("items");
    raw("<li>" + html_escaped(utf8_of(bullet.text.joined())) + "</li>\n");
  }
  void put(const resume::Entry& entry) {
    const EntryWords words = entry_words(entry);
    open_list("entries");
    // The date's span is written even when empty: it holds the column open, so undated entries
    // line up with dated ones.
    raw("<li class=\"entry\"><span class=\"when\">" + html_escaped(words.when) +
        "</span><div class=\"what\">");
    if (!words.title.empty()) raw("<span class=\"title\">" + html_escaped(words.title) + "</span>");
    for (const std::string& line : words.lines) {
      raw("<span class=\"line\">" + html_escaped(line) + "</span>");
    }
    for (const std::string& paragraph : words.paragraphs) {
      raw("<p>" + html_escaped(paragraph) + "</p>");
    }
    raw("</div></li>\n");
  }

  std::string text_;
  // CSS class of the list now open; empty when none is.
  std::string list_;
};

}  // namespace

// One pass over the input, so the & of a reference just written is not escaped again. Text already
// escaped would be: "&lt;" becomes "&amp;lt;". Bytes of multi-byte UTF-8 letters match no case and
// pass through unchanged.
std::string html_escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string html_resume(const resume::Document& document, PaperSize paper) {
  Html html;
  const std::string name = name_in_capitals(document.header.name);
  html.raw("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
  html.raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  // The author keeps the name as typed; the title and h1 show it in capitals.
  html.raw("<meta name=\"author\" content=\"" + html_escaped(utf8_of(document.header.name)) +
           "\">\n");
  html.raw("<title>" + html_escaped(name) + "</title>\n<style>");
  html.raw(style);
  html.raw(page_style(paper));
  html.raw("</style>\n</head>\n<body>\n<header>\n<h1>" + html_escaped(name) + "</h1>\n");
  const auto contact = contact_pieces(document.header);
  if (!contact.empty()) {
    html.raw("<p class=\"contact\">");
    for (std::size_t i = 0; i < contact.size(); ++i) {
      html.raw((i > 0 ? " · " : "") + html_escaped(contact[i]));
    }
    html.raw("</p>\n");
  }
  html.raw("</header>\n<main>\n");
  for (const resume::Section& section : document.sections) html.section(section);
  if (!document.skills.empty()) {
    // The skills bypass section and its list tracking, so this list is opened and closed by hand.
    html.raw("<section>\n<h2>SKILLS</h2>\n<ul class=\"items\">\n");
    for (const resume::Skill& skill : document.skills) {
      html.raw("<li>" + html_escaped(utf8_of(skill.name)) + " (" + months_in_words(skill.months) +
               ")</li>\n");
    }
    html.raw("</ul>\n</section>\n");
  }
  html.raw("</main>\n</body>\n</html>\n");
  return html.take();
}

}  // namespace vocato::output
