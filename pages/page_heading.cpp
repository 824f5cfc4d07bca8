/*
 * Builds the heading of a page from facts about the document and colours looked up by key. Without
 * a document the default facts are used, while the colours are read by key in either case.
 */
#include "pages/page_heading.h"

#include "document/calc_document.h"
#include "pages/core/heading.h"

CSeitenUeberschrift BestimmeUeberschrift(const std::string& key, const CZenthorDoc* doc, const CModul* modul) {
  CSeitenUeberschrift u;
  const pages::HeadingFacts fakten = doc != nullptr ? pages::HeadingFactsOf(*doc, modul) : pages::HeadingFacts{};
  u.text = pages::HeadingText(key, fakten);
  const pages::HeadingColours farben = pages::ReadHeadingColours(key);
  u.hintergrund = {farben.hintergrund.r, farben.hintergrund.g, farben.hintergrund.b};
  u.schrift = {farben.schrift.r, farben.schrift.g, farben.schrift.b};
  return u;
}
