// The catalogue table: which article number (or code) the manufacturer's catalogue has for a
// product system, an article role, a size, a diameter and a variant.
//
// The extension's rules name articles by role; the sample catalogue is generated from the same
// rows (data/tender/catalogue.csv), so a key that a rule looks up and the article in the tables
// cannot drift apart. The build parses that file once and compiles the rows in, already parsed and
// with their order by key (tools/mkcatalogue), so no run reads the text again. Besides articles
// the table carries the family code of each system (role "Familie"), the prefix of the second
// family of systems 76 and 80 (role "Zweite Familie") and the maker's special-part prefix (role
// "Sonderteil-Praefix", system 0).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CKatalogEintrag {
  int sysNr = 0;         // tender system number; 0 for the maker's own entries
  std::string rolle;     // article role
  int groesse = 0;       // length group, angle or size in whole units; 0 when none
  int durchm = 0;        // [mm]; 0 when none
  std::string variante;  // variant or colour group ("00", "10", "1R 9016"); may be empty
  std::string artNr;     // article number, or the code of a family or prefix entry
};

// One row of a table compiled in, as the build writes it.
struct CKatalogZeile {
  int sysNr;
  const char* rolle;
  int groesse;
  int durchm;
  const char* variante;
  const char* artNr;
};

class CKatalog {
 public:
  // The bundled table.
  static const CKatalog& Standard();
  // Reads a table in the format of data/tender/catalogue.csv ("#" comment lines, a header line,
  // ";" between six cells). A line that does not fit is reported in `fehler` with its number and
  // left out.
  static CKatalog Parse(std::string_view text, std::string* fehler = nullptr);
  // A table of rows parsed before, with `sortiert` as Sortierung gives it for them.
  static CKatalog AusZeilen(std::span<const CKatalogZeile> zeilen, std::span<const std::uint32_t> sortiert);
  // The numbers of `eintraege` in the order of their keys (system, role, size, diameter, variant),
  // the first entry of each key only: the index a lookup searches.
  static std::vector<std::uint32_t> Sortierung(const std::vector<CKatalogEintrag>& eintraege);

  // The article number; empty when the table has none.
  std::string ArtNr(int sysNr, std::string_view rolle, int groesse, int durchm, std::string_view variante = "00") const;
  std::string Familie(int sysNr) const;        // three characters, the third "-"; empty when none
  std::string ZweiteFamilie(int sysNr) const;  // prefix of the second family; empty when none
  std::string SonderteilPraefix() const;       // two characters

  const std::vector<CKatalogEintrag>& Eintraege() const { return m_eintraege; }

 private:
  const CKatalogEintrag* Find(int sysNr, std::string_view rolle, int groesse, int durchm,
                              std::string_view variante) const;
  std::vector<CKatalogEintrag> m_eintraege;
  std::vector<std::uint32_t> m_sortiert;  // see Sortierung
};
