// The line record of the tender file, for every format version from 1 to the current one.
#include <cstdint>

#include "foundation/helpers.h"
#include "platform/archive/archive.h"
#include "tender/model/article_line.h"
#include "tender/model/catalogue_lookup.h"
#include "tender/model/currency.h"
#include "tender/model/record_io.h"
#include "tender/model/tender_document.h"

void CVelkArtikel::Serialize(plat::Archive& ar) {
  Serialize(ar, m_pDoc ? m_pDoc->m_nFormatVersion : velk::kFormatVersion);
}

void CVelkArtikel::Serialize(plat::Archive& ar, int v) {
  const bool laden = ar.IsLoading();
  if (!laden) v = velk::kFormatVersion;
  // A line without its system or diameter takes them from the catalogue: before it is written,
  // so that a save writes what the next save of the unchanged tender writes too.
  if (!laden) velk::KatalogdatenErgaenzen(*this);

  // Words in front of the value records.
  if (laden) {
    std::int32_t n = 0;
    ar >> n;
    Alternativ = n;
    if (v < 4) {
      ar >> LaengeAlt;
      Laenge.m_dWert = LaengeAlt;
    }
    ar >> n;
    LfdNr = n;
    if (v >= 18) {
      std::int32_t a = 0, b = 0;
      ar >> a >> b;
      MaszNr = a;
      MaszGefunden = b;
    } else {
      MaszNr = MaszGefunden = -1;
    }
    if (v == 30 || v == 31) {
      ar >> n;
      Wert30 = n;
    } else if (v >= 32) {
      ar >> Wert30;
    }
    if (v >= 35 && v <= 37) {
      ar >> n;
      NettoBauteil = n != 0 ? 1 : 0;
    } else if (v >= 38) {
      ar >> NettoBauteil >> Merker38;
    }
  } else {
    ar << static_cast<std::int32_t>(Alternativ) << static_cast<std::int32_t>(LfdNr) << static_cast<std::int32_t>(MaszNr)
       << static_cast<std::int32_t>(MaszGefunden) << Wert30 << NettoBauteil << Merker38;
  }

  if (v >= 4) Laenge.Serialize(ar);
  Bezeichnung1.Serialize(ar);
  Bezeichnung2.Serialize(ar);
  ArtNr.Serialize(ar);
  Match.Serialize(ar);
  EP.Serialize(ar);
  Rabatt.Serialize(ar);
  // A damaged discount would zero or invert every price of the line.
  if (Rabatt.m_dWert > 1000.0) Rabatt.m_dWert = 0.0;
  EPNetto.Serialize(ar);
  GP.Serialize(ar);
  ArtGr.Serialize(ar);
  if (v >= 54) {
    SysNr.Serialize(ar);
    SysText.Serialize(ar);
    Durchm.Serialize(ar);
  }
  if (v >= 2) {
    Menge.Serialize(ar);
  } else {
    MengeAlt.Serialize(ar);
    Menge.m_dWert = MengeAlt.m_nWert;
  }
  PosNr.Serialize(ar);
  if (v >= 40) {
    PosText.Serialize(ar);
    if (laden) PosSortNeu();
  }
  if (v >= 15) {
    Zuschlag.Serialize(ar);
    EPreis.Serialize(ar);
  }
  if (v >= 45) IdentNr.Serialize(ar);
  if (v >= 60) Text60.Serialize(ar);
  if (v >= 5) {
    if (laden)
      ar >> ListeDM >> ListeEUR;
    else
      ar << ListeDM << ListeEUR;
  }
  if (laden && (v <= 4 || (ListeDM == 0.0 && ListeEUR == 0.0))) {
    ListeDM = EP.m_dWert;
    ListeEUR = velk::EuroAusDm(EP.m_dWert);
  }
  if (v >= 29) {
    if (laden)
      ar >> KatalogDM >> KatalogEUR;
    else
      ar << KatalogDM << KatalogEUR;
  }
  if (v >= 68) {
    velk::Wort(ar, Textbaustein);
    velk::Text(ar, Text68);
  }
  Listengesamt.m_dWert = Menge.m_dWert * EP.m_dWert;
  if (v >= 48) LvNr.Serialize(ar);
  if (v >= 21) {
    Sort.Serialize(ar);
  } else if (laden) {
    Sort.m_strWert.clear();
  }
  if (v >= 56) Gewicht.Serialize(ar);
  if (v >= 62) Wert62.Serialize(ar);
  if (v >= 67) Wert67.Serialize(ar);
  if (v >= 76) Rabatt2.Serialize(ar);

  if (laden) velk::KatalogdatenErgaenzen(*this);
}
