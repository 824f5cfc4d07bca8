// Nesting of a whole tag text, for callers that want to check a text before they walk it or that
// look elements up by their place in the structure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tagtext/tag_parser.h"

// One element of a tag text.
struct CTagElement {
  std::string name;                // upper case
  std::vector<TagOption> options;  // in the order of the text
  int parent = -1;                 // index in CTagTree::Elements(), -1 for a top-level element
  std::vector<int> children;       // indices in CTagTree::Elements(), in the order of the text
  int position = 0;                // byte index of the "<" of its start tag
  bool closed = false;             // closed by an end tag of its own (not implicitly by an outer one)

  bool GetOption(std::string_view option, std::string& value) const;
  bool TestOption(std::string_view option) const { return FindTagOption(options, option) != nullptr; }
  double GetNumOption(std::string_view option, double def) const;
  int GetIntOption(std::string_view option, int def) const;
};

enum class TagTreeError {
  None,
  MalformedTag,     // a tag that does not read (GetTagError() says why)
  StrayEndTag,      // an end tag that closes no open element
  UnclosedElement,  // the text ended while an element was still open (a truncated text)
  TooDeep,          // more elements open at once than the limit allows
};

// CTagTree reads a whole tag text into a flat list of elements linked by index. The format has
// elements that are never closed (e.g. PROJEKT, WRZ or WIDERSTAND in an installation text) and
// writers that leave inner elements open and let an outer end tag close them, so the rules are:
// an element named in `voidElements` never has children and needs no end tag; an end tag closes
// the innermost open element of its name together with everything opened inside it; an end tag
// without such an element, a text that ends with an element open, and a malformed tag are errors.
// The reader works with an explicit stack bounded by `maxDepth` and never recurses, so a hostile
// text can neither exhaust the stack nor grow memory beyond a small multiple of its own size.
class CTagTree {
 public:
  static constexpr int kDefaultMaxDepth = 256;

  explicit CTagTree(std::vector<std::string> voidElements = {}, int maxDepth = kDefaultMaxDepth);

  // Reads `text` (UTF-8); false with the error kept when the text is not well formed. The elements
  // read up to the error stay available.
  bool Read(std::string_view text);

  const std::vector<CTagElement>& Elements() const { return elements_; }
  // Indices of the top-level elements.
  const std::vector<int>& Roots() const { return roots_; }
  // The first element named `name` (without regard to case) among the children of `parent`
  // (-1: the top level), after the element with index `after` (-1: from the first child); -1 when
  // there is none. Loop with `for (int i = FindChild(p, n); i >= 0; i = FindChild(p, n, i))`.
  int FindChild(int parent, std::string_view name, int after = -1) const;

  TagTreeError GetError() const { return error_; }
  TagError GetTagError() const { return tagError_; }
  int GetErrorPos() const { return errorPos_; }
  // English diagnostic with the element name and byte position, e.g.
  // "unclosed element ABGASANLAGE (opened at 0)"; empty when there is no error.
  const std::string& GetErrorText() const { return errorText_; }

 private:
  bool Fail(TagTreeError error, int position, std::string text);
  bool IsVoid(std::string_view name) const;

  std::vector<std::string> voidElements_;
  int maxDepth_;
  std::vector<CTagElement> elements_;
  std::vector<int> roots_;
  TagTreeError error_ = TagTreeError::None;
  TagError tagError_ = TagError::None;
  int errorPos_ = 0;
  std::string errorText_;
};
