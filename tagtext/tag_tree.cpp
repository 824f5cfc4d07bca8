/*
 * Builds the nesting of a tag text from the flat sequence of tags that CTagParser delivers. Read
 * keeps a stack of open elements: a start tag is appended to the element list and linked to the
 * top of the stack, an end tag cuts the stack back to its partner. Links are indices into that one
 * list, which each call of Read clears, so indices from an earlier text must not be used
 * afterwards. Failures pass through one place that keeps error, position and message together.
 */
#include "tagtext/tag_tree.h"

#include <utility>

#include "platform/text/text.h"

bool CTagElement::GetOption(std::string_view option, std::string& value) const {
  const std::string* v = FindTagOption(options, option);
  if (!v) return false;
  value = *v;
  return true;
}

double CTagElement::GetNumOption(std::string_view option, double def) const {
  const std::string* v = FindTagOption(options, option);
  double out = def;
  return v && ScanTagNumber(*v, out) ? out : def;
}

int CTagElement::GetIntOption(std::string_view option, int def) const {
  const std::string* v = FindTagOption(options, option);
  int out = def;
  return v && ScanTagInt(*v, out) ? out : def;
}

// A limit below 1 is raised to 1, since otherwise the first element that is not void would already
// be too deep.
CTagTree::CTagTree(std::vector<std::string> voidElements, int maxDepth)
    : voidElements_(std::move(voidElements)), maxDepth_(maxDepth < 1 ? 1 : maxDepth) {}

bool CTagTree::IsVoid(std::string_view name) const {
  for (const std::string& v : voidElements_) {
    if (plat::EqualNoCase(v, name)) return true;
  }
  return false;
}

bool CTagTree::Fail(TagTreeError error, int position, std::string text) {
  error_ = error;
  errorPos_ = position;
  errorText_ = std::move(text);
  return false;
}

bool CTagTree::Read(std::string_view text) {
  elements_.clear();
  roots_.clear();
  error_ = TagTreeError::None;
  tagError_ = TagError::None;
  errorPos_ = 0;
  errorText_.clear();

  std::vector<int> open;  // indices of the open elements, outermost first
  CTagParser parser;
  int pos = 0;
  for (;;) {
    if (!parser.ReadTag(text, pos)) {
      // NoTag is the normal end of the text, not an error; whether elements are still open is
      // checked after the loop.
      if (parser.GetError() == TagError::NoTag) break;
      tagError_ = parser.GetError();
      return Fail(TagTreeError::MalformedTag, parser.GetErrorPos(),
                  plat::Format("%s at %d", TagErrorText(tagError_), parser.GetErrorPos()));
    }
    const std::string name = parser.GetName();
    if (parser.IsEndTag()) {
      // Searches from the innermost open element outwards. In "<A><B></A>" the stack holds A and
      // B; the search stops at A, marks it closed and empties the stack, while B keeps closed ==
      // false.
      std::size_t k = open.size();
      while (k > 0 && elements_[static_cast<std::size_t>(open[k - 1])].name != name) --k;
      if (k == 0) {
        return Fail(TagTreeError::StrayEndTag, parser.GetTagPos(),
                    plat::Format("end tag %s without open element at %d", name.c_str(), parser.GetTagPos()));
      }
      elements_[static_cast<std::size_t>(open[k - 1])].closed = true;
      open.resize(k - 1);
      continue;
    }
    const bool isVoid = IsVoid(name);
    // Void elements never go onto the stack, so they are accepted even at the limit.
    if (!isVoid && static_cast<int>(open.size()) >= maxDepth_) {
      return Fail(TagTreeError::TooDeep, parser.GetTagPos(),
                  plat::Format("more than %d nested elements at %d", maxDepth_, parser.GetTagPos()));
    }
    CTagElement e;
    e.name = name;
    e.options = parser.GetOptions();
    e.parent = open.empty() ? -1 : open.back();
    e.position = parser.GetTagPos();
    e.closed = isVoid;
    // The index is taken before the push_back that makes it valid. Elements refer to each other by
    // index because growing the vector moves them.
    const int index = static_cast<int>(elements_.size());
    (e.parent >= 0 ? elements_[static_cast<std::size_t>(e.parent)].children : roots_).push_back(index);
    elements_.push_back(std::move(e));
    if (!isVoid) open.push_back(index);
  }
  if (!open.empty()) {
    const CTagElement& outer = elements_[static_cast<std::size_t>(open.front())];
    return Fail(TagTreeError::UnclosedElement, static_cast<int>(text.size()),
                plat::Format("unclosed element %s (opened at %d)", outer.name.c_str(), outer.position));
  }
  return true;
}

// `after` must itself be a child in the searched list, otherwise the search never starts and gives
// -1. It is compared after the name test, so the element `after` is not returned again.
int CTagTree::FindChild(int parent, std::string_view name, int after) const {
  if (parent >= static_cast<int>(elements_.size())) return -1;
  const std::vector<int>& list = parent < 0 ? roots_ : elements_[static_cast<std::size_t>(parent)].children;
  bool started = after < 0;
  for (int i : list) {
    if (started && plat::EqualNoCase(elements_[static_cast<std::size_t>(i)].name, name)) return i;
    if (i == after) started = true;
  }
  return -1;
}
