#include "tender/articledb/catalogue_table.h"

#include <sstream>

#include "platform/text/text.h"

extern const unsigned char kCatalogueCsv[];
extern const unsigned long kCatalogueCsvSize;

namespace {

bool ToInt(const std::string& text, int& out) {
  double v = 0.0;
  if (!plat::ParseDouble(text, v) || v < -1e9 || v > 1e9 || v != static_cast<int>(v)) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

const CKatalog& CKatalog::Standard() {
  // Constant data compiled into the library: read once, never changed.
  static const CKatalog katalog =
      Parse(std::string_view(reinterpret_cast<const char*>(kCatalogueCsv), kCatalogueCsvSize));
  return katalog;
}

CKatalog CKatalog::Parse(std::string_view text, std::string* fehler) {
  CKatalog k;
  if (fehler) fehler->clear();
  std::istringstream in{std::string(text)};
  std::string line;
  bool header = false;
  for (int nr = 1; std::getline(in, line); ++nr) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      header = true;  // the column names
      continue;
    }
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
      const std::size_t semi = line.find(';', start);
      cells.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    CKatalogEintrag e;
    if (cells.size() != 6 || !ToInt(cells[0], e.sysNr) || !ToInt(cells[2], e.groesse) ||
        !ToInt(cells[3], e.durchm) || cells[1].empty() || cells[5].empty()) {
      if (fehler) *fehler += "line " + std::to_string(nr) + ": " + line + "\n";
      continue;
    }
    e.rolle = cells[1];
    e.variante = cells[4];
    e.artNr = cells[5];
    k.m_eintraege.push_back(std::move(e));
  }
  return k;
}

const CKatalogEintrag* CKatalog::Find(int sysNr, std::string_view rolle, int groesse, int durchm,
                                      std::string_view variante) const {
  for (const CKatalogEintrag& e : m_eintraege)
    if (e.sysNr == sysNr && e.rolle == rolle && e.groesse == groesse && e.durchm == durchm && e.variante == variante)
      return &e;
  return nullptr;
}

std::string CKatalog::ArtNr(int sysNr, std::string_view rolle, int groesse, int durchm,
                            std::string_view variante) const {
  const CKatalogEintrag* e = Find(sysNr, rolle, groesse, durchm, variante);
  return e ? e->artNr : std::string();
}

std::string CKatalog::Familie(int sysNr) const {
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
