/*
 * Keeps the catalogue rows in table order and, beside them, an index of row numbers sorted by key,
 * which lookups search by bisection. The index comes from sorting after text is parsed, or is
 * handed in together with rows that were parsed before. Either way it must follow the same key
 * comparison that the search uses, or existing rows would not be found. The public lookups turn a
 * missing row into an empty string.
 */
#include "tender/articledb/catalogue_table.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <tuple>

#include "platform/text/text.h"

namespace {

// Takes whole numbers from -1e9 to 1e9, so "2.5" fails because 2 differs from 2.5. The range test
// stands before the cast, since converting a double too large for int is undefined. On failure
// `out` keeps its value.
bool ToInt(const std::string& text, int& out) {
  double v = 0.0;
  if (!plat::ParseDouble(text, v) || v < -1e9 || v > 1e9 || v != static_cast<int>(v)) return false;
  out = static_cast<int>(v);
  return true;
}

using Schluessel = std::tuple<int, std::string_view, int, int, std::string_view>;

// The key holds views into the entry's strings, so it must not outlive the entry.
Schluessel SchluesselVon(const CKatalogEintrag& e) { return {e.sysNr, e.rolle, e.groesse, e.durchm, e.variante}; }

}  // namespace

// Sorts row numbers, not rows: keys B, A, B give 1, 0, 2, and dropping the repeated B leaves 1, 0.
std::vector<std::uint32_t> CKatalog::Sortierung(const std::vector<CKatalogEintrag>& eintraege) {
  std::vector<std::uint32_t> nr(eintraege.size());
  std::iota(nr.begin(), nr.end(), 0u);
  std::stable_sort(nr.begin(), nr.end(), [&](std::uint32_t a, std::uint32_t b) {
    return SchluesselVon(eintraege[a]) < SchluesselVon(eintraege[b]);
  });
  // Of equal keys the first in the table counts (the sort is stable).
  nr.erase(std::unique(nr.begin(), nr.end(),
                       [&](std::uint32_t a, std::uint32_t b) {
                         return SchluesselVon(eintraege[a]) == SchluesselVon(eintraege[b]);
                       }),
           nr.end());
  return nr;
}

CKatalog CKatalog::AusZeilen(std::span<const CKatalogZeile> zeilen, std::span<const std::uint32_t> sortiert) {
  CKatalog k;
  k.m_eintraege.reserve(zeilen.size());
  for (const CKatalogZeile& z : zeilen)
    k.m_eintraege.push_back({z.sysNr, z.rolle, z.groesse, z.durchm, z.variante, z.artNr});
  // A number beyond the rows is dropped, because Find uses each one as a subscript unchecked. The
  // order itself is taken as given.
  for (const std::uint32_t nr : sortiert)
    if (nr < k.m_eintraege.size()) k.m_sortiert.push_back(nr);
  return k;
}

CKatalog CKatalog::Parse(std::string_view text, std::string* fehler) {
  CKatalog k;
  if (fehler) fehler->clear();
  std::istringstream in{std::string(text)};
  std::string line;
  bool header = false;
  // Comment and blank lines count too, so a reported number matches the line in the file.
  for (int nr = 1; std::getline(in, line); ++nr) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      header = true;  // the column names
      continue;
    }
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Empty cells are kept: "1;a;2;3;;b" gives six cells, the fifth empty.
    for (;;) {
      const std::size_t semi = line.find(';', start);
      cells.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    CKatalogEintrag e;
    // The count is tested first, so the subscripts after it exist. An empty variant is accepted.
    if (cells.size() != 6 || !ToInt(cells[0], e.sysNr) || !ToInt(cells[2], e.groesse) || !ToInt(cells[3], e.durchm) ||
        cells[1].empty() || cells[5].empty()) {
      if (fehler) *fehler += "line " + std::to_string(nr) + ": " + line + "\n";
      continue;
    }
    e.rolle = cells[1];
    e.variante = cells[4];
    e.artNr = cells[5];
    k.m_eintraege.push_back(std::move(e));
  }
  k.m_sortiert = Sortierung(k.m_eintraege);
  return k;
}

const CKatalogEintrag* CKatalog::Find(int sysNr, std::string_view rolle, int groesse, int durchm,
                                      std::string_view variante) const {
  const Schluessel gesucht{sysNr, rolle, groesse, durchm, variante};
  const auto it =
      std::lower_bound(m_sortiert.begin(), m_sortiert.end(), gesucht,
                       [&](std::uint32_t nr, const Schluessel& k) { return SchluesselVon(m_eintraege[nr]) < k; });
  // lower_bound stops at the first key not below the wanted one, which may be a larger key, hence
  // the comparison for equality.
  return it != m_sortiert.end() && SchluesselVon(m_eintraege[*it]) == gesucht ? &m_eintraege[*it] : nullptr;
}

std::string CKatalog::ArtNr(int sysNr, std::string_view rolle, int groesse, int durchm,
                            std::string_view variante) const {
  const CKatalogEintrag* e = Find(sysNr, rolle, groesse, durchm, variante);
  return e ? e->artNr : std::string();
}

std::string CKatalog::Familie(int sysNr) const {
  // Matches only a row with size 0, diameter 0 and an empty variant, not the "00" that ArtNr
  // assumes by default.
  const CKatalogEintrag* e = Find(sysNr, "Familie", 0, 0, "");
  return e ? e->artNr : std::string();
}

std::string CKatalog::ZweiteFamilie(int sysNr) const {
  const CKatalogEintrag* e = Find(sysNr, "Zweite Familie", 0, 0, "");
  return e ? e->artNr : std::string();
}

std::string CKatalog::SonderteilPraefix() const {
  const CKatalogEintrag* e = Find(0, "Sonderteil-Praefix", 0, 0, "");
  return e ? e->artNr : std::string();
}
