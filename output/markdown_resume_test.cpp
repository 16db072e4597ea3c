/*
 * Checks the Markdown by reading it back with the cmark parser instead of comparing raw text.
 * parsed builds the tree, blocks_of flattens it to top-level blocks and list items, and text_of
 * reduces each to the words a reader sees. Markup that was not escaped would therefore show up as
 * a changed block type or as missing characters.
 */
#include "output/markdown_resume.h"

#include <cmark.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "output/test_support/sample_document.h"

namespace vocato::output {
namespace {

using Node = std::unique_ptr<cmark_node, decltype(&cmark_node_free)>;

// The returned Node owns the tree and frees it; raw node pointers taken from it are valid only
// while it lives.
Node parsed(const std::string& markdown) {
  return Node(cmark_parse_document(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT),
              cmark_node_free);
}

// The text of a node as a reader sees it: its text and code runs, with a
// blank for each soft or hard line break and after each paragraph.
std::string text_of(cmark_node* node) {
  std::string text;
  // The iterator is separate from the tree and must be freed here, before returning.
  cmark_iter* iter = cmark_iter_new(node);
  for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
    cmark_node* at = cmark_iter_get_node(iter);
    const cmark_node_type type = cmark_node_get_type(at);
    // Keeps the paragraphs of one list item apart, such as an entry's title lines and its running
    // text; the blank after the last one is trimmed below.
    if (event == CMARK_EVENT_EXIT && type == CMARK_NODE_PARAGRAPH) text += ' ';
    // Text, code and breaks are leaves and are read on entering. Containers such as bold text add
    // nothing themselves, so "**2002** BA" reads as "2002 BA".
    if (event != CMARK_EVENT_ENTER) continue;
    if (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE) text += cmark_node_get_literal(at);
    if (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK) text += ' ';
  }
  cmark_iter_free(iter);
  while (text.ends_with(' ')) text.pop_back();
  return text;
}

// A copy of what the tests compare, free of pointers into the tree.
struct Block {
  cmark_node_type type;
  int level;  // of a heading
  std::string text;
};

// The document's top-level blocks; each list item of a list counts as one.
std::vector<Block> blocks_of(cmark_node* document) {
  std::vector<Block> blocks;
  for (cmark_node* b = cmark_node_first_child(document); b; b = cmark_node_next(b)) {
    if (cmark_node_get_type(b) == CMARK_NODE_LIST) {
      for (cmark_node* item = cmark_node_first_child(b); item; item = cmark_node_next(item)) {
        blocks.push_back({CMARK_NODE_ITEM, 0, text_of(item)});
      }
      // The list itself is not recorded, only its items.
      continue;
    }
    // cmark gives level 0 for a node that is not a heading.
    blocks.push_back({cmark_node_get_type(b), cmark_node_get_heading_level(b), text_of(b)});
  }
  return blocks;
}

TEST(MarkdownResume, ReadsBackAsTheResumesHeadingsItemsAndWords) {
  const Node document = parsed(markdown_resume(test::sample_document()));
  const std::vector<Block> blocks = blocks_of(document.get());
  // Several texts survive only if escaped: *with* would lose its asterisks, <come together> would
  // turn into an HTML tag and vanish from the text, and "1. Trained" would become a nested
  // numbered list without its number.
  const std::vector<std::pair<cmark_node_type, std::string>> expected = {
      {CMARK_NODE_HEADING, "ELENA M. RAMÍREZ"},
      {CMARK_NODE_PARAGRAPH,
       "12 Harbour Road, Springfield, IL 62701-1234 · Home: (217) 555-0123 · Office: (217) "
       "555-0199x0042 · elena@example.org · linkedin.com/in/elena"},
      {CMARK_NODE_HEADING, "CAREER OBJECTIVE"},
      {CMARK_NODE_PARAGRAPH,
       "A senior operations role in regional logistics, where dispatch, training & customer "
       "service <come together>."},
      {CMARK_NODE_HEADING, "EDUCATION"},
      {CMARK_NODE_ITEM, "2002 BA, University of Illinois, Business Admin."},
      {CMARK_NODE_HEADING, "Academic Awards"},
      {CMARK_NODE_ITEM, "2002 Dean's List *with* _honours_"},
      {CMARK_NODE_HEADING, "EXPERIENCE"},
      {CMARK_NODE_ITEM,
       "03/2019 - Present Operations Manager Prairie Freight Co., 400 Depot St. Springfield, IL "
       "62702 Runs the dispatch office of a regional freight Plans daily routes for 40 trucks; "
       "hires # staff."},
      {CMARK_NODE_ITEM, "06/1998 - 2003 Dispatcher Lakeside Transport, 1 Main St."},
      {CMARK_NODE_HEADING, "ACCOMPLISHMENTS"},
      {CMARK_NODE_ITEM, "Cut empty miles by 18% with a new routing plan. Saved $240,000."},
      {CMARK_NODE_ITEM, "1. Trained 25 new couriers a year."},
      {CMARK_NODE_HEADING, "REFERENCES"},
      {CMARK_NODE_ITEM,
       "Dana Reyes, Director of Operations Prairie Freight Co. (217) 555-0111x0007"},
      {CMARK_NODE_HEADING, "SKILLS"},
      {CMARK_NODE_ITEM, "STAFF TRAINING (23 years 3 months)"},
      {CMARK_NODE_ITEM, "COORDINATING (1 year)"},
  };
  // Stops the test on a mismatch, since the loop below indexes both vectors by the same count.
  ASSERT_EQ(blocks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(blocks[i].type, expected[i].first) << i << " " << blocks[i].text;
    EXPECT_EQ(blocks[i].text, expected[i].second) << i;
  }
  // The name, the first section heading and the sub-heading stand for the three heading levels,
  // which the expected pairs leave out.
  EXPECT_EQ(blocks[0].level, 1);
  EXPECT_EQ(blocks[2].level, 2);
  EXPECT_EQ(blocks[6].level, 3);
}

TEST(MarkdownResume, EveryMarkupCharacterReadsBackAsItself) {
  // Mixes markup that counts anywhere with characters that matter only at the start of a line. The
  // shorter texts below each put one such start first, since a single string can begin only one
  // way.
  const std::string hostile =
      "# not a heading * _ ` [link](x) <b> &amp; ! ~ \\ - + = 1. 2) | {} and more";
  for (const std::string& text :
       {hostile, std::string("- not a list"), std::string("1. not a list"),
        std::string("=== not a rule"), std::string("    not code")}) {
    const Node document = parsed(markdown_escaped(text));
    const std::vector<Block> blocks = blocks_of(document.get());
    // A text taken for a list or code would still give one block, so the type is checked as well.
    // "1. not a list" has to arrive as "1\. not a list" to stay a paragraph.
    ASSERT_EQ(blocks.size(), 1u) << text;
    EXPECT_EQ(blocks[0].type, CMARK_NODE_PARAGRAPH) << text;
    const auto first = text.find_first_not_of(' ');
    // Leading blanks are the one thing not kept: markdown_escaped drops them, as four of them
    // would make a code block.
    EXPECT_EQ(blocks[0].text, text.substr(first)) << text;
  }
}

}  // namespace
}  // namespace vocato::output
