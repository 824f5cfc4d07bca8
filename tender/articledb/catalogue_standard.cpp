// The bundled catalogue table: the rows the build parsed from data/tender/catalogue.csv and
// compiled in with their order by key (catalogue_data.cpp, written by tools/mkcatalogue).
#include <cstddef>
#include <cstdint>

#include "tender/articledb/catalogue_table.h"

extern const CKatalogZeile kKatalogZeilen[];
extern const std::size_t kKatalogZeilenAnzahl;
extern const std::uint32_t kKatalogSortiert[];
extern const std::size_t kKatalogSortiertAnzahl;

const CKatalog& CKatalog::Standard() {
  // Constant data compiled into the library: taken once, never changed.
  static const CKatalog katalog =
      AusZeilen({kKatalogZeilen, kKatalogZeilenAnzahl}, {kKatalogSortiert, kKatalogSortiertAnzahl});
  return katalog;
}
