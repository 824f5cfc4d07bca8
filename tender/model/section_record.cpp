// The section record of the tender file with its lines, for every format version from 1 to the
// current one.
#include <cstdint>
#include <memory>

#include "platform/archive/archive.h"
#include "tender/model/catalogue_lookup.h"
#include "tender/model/record_io.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

namespace {

// The fewest bytes a line record can take (the two leading words and the shortest value records);
// a count that the remaining bytes cannot hold is a damaged file, not an allocation.
constexpr std::uint64_t kMinZeilenBytes = 16;

}  // namespace

using velk::Text;
using velk::Wort;

void CVelkAbschnitt::Serialize(plat::Archive& ar) {
  Serialize(ar, m_pDoc ? m_pDoc->m_nFormatVersion : velk::kFormatVersion);
}

void CVelkAbschnitt::Serialize(plat::Archive& ar, int v) {
  const bool laden = ar.IsLoading();
  if (!laden) v = velk::kFormatVersion;

  Nummer.Serialize(ar);
  SysNr.Serialize(ar);
  SysText.Serialize(ar);
  Durchm.Serialize(ar);
  Preis.Serialize(ar);
  Brutto.Serialize(ar);
  Rabatt.Serialize(ar);
  Bezeichnung.Serialize(ar);
  Laenge.Serialize(ar);
  if (v >= 25) Anmerkung.Serialize(ar);
  if (v >= 59) Anmerkung2.Serialize(ar);
  Text(ar, TextKurz);
  if (v >= 25) Text(ar, TextLang);
  Wort(ar, Alternativ);

  if (laden) {
    std::int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<std::uint64_t>(n) * kMinZeilenBytes > ar.Remaining())
      ar.Fail(plat::ArchiveError::Kind::BadData, "Anzahl der Artikel eines Abschnitts");
    DeleteArtList();
    Artikel.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      auto a = NeueZeile();
      a->Serialize(ar, v);
      if (a->Sort.m_strWert.empty()) a->Sort.m_strWert = velk::Ganzzahl(i);
      Artikel.push_back(std::move(a));
    }
  } else {
    ar << static_cast<std::int32_t>(Artikel.size());
    // Storing reads the line only, so a shared line is written as it stands.
    for (const auto& a : Artikel) a.Gemeinsam()->Serialize(ar, v);
  }

  if (v >= 6) Wort(ar, Merker6);
  if (v >= 10) Teuerungszuschlag.Serialize(ar);
  if (v >= 11) Wort(ar, MitText);
  if (v >= 28) Wort(ar, Art);
  if (v >= 36) Wort(ar, Merker36);
  if (v >= 37)
    for (int& m : Merker37) Wort(ar, m);
  if (v >= 41) Wort(ar, Merker41);
  if (v >= 45) Text(ar, Text45);
  if (v >= 53) {
    Wort(ar, Merker53);
    Wort(ar, KurzText);
  }
  if (v >= 83) Wort(ar, Merker83);
  if (laden && SysNr.m_nWert > 0) Art = 0;
  if (v >= 24) {
    Folgerabatt[0].Serialize(ar);
    Anmerkung.Serialize(ar);
  }
  if (v >= 59) Anmerkung2.Serialize(ar);
  if (v >= 31)
    for (int i = 1; i < 5; ++i) Folgerabatt[i].Serialize(ar);
  if (v >= 52) LZProzent.Serialize(ar);

  if (laden) Warengruppe.m_strWert = velk::Warengruppe(m_pDoc ? m_pDoc->Datenbank() : nullptr, SysNr.m_nWert);
}
