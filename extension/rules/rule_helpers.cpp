/*
 * Builds article numbers and adds articles to a section. The two lookups ask the catalogue table
 * first; on a miss they take the form from the first fitting entry of the same system and role and
 * put the requested diameter code into it. An empty number means no such form exists, and
 * Einfuegen then changes nothing.
 */
#include "extension/rules/rules.h"

#include "platform/text/text.h"

namespace regeln {

std::string Schluessel(const std::string& familie, const std::string& gruppe, const std::string& erste,
                       const std::string& zweite, const std::string& variante) {
  return familie + " " + gruppe + " " + erste + " " + zweite + " " + variante;
}

// The fraction is cut, not rounded: 87.9 gives "0087".
std::string Vierstellig(double wert) { return plat::Format("%04d", nGanz(wert)); }

std::string Artikel(int sysNr, const std::string& rolle, int groesse, int durchm, const std::string& variante,
                    const std::string& durchmCode) {
  const CKatalog& katalog = Katalog();
  std::string artNr = katalog.ArtNr(sysNr, rolle, groesse, durchm, variante);
  if (!artNr.empty()) return artNr;
  const std::string familie = katalog.Familie(sysNr);
  if (familie.empty()) return {};
  // The entry supplies only its product group, characters 4 to 6; the comparison can match only a
  // family of exactly three characters.
  for (const CKatalogEintrag& e : katalog.Eintraege()) {
    // "FFF PPP ..." : the product group stands behind the family and a blank.
    if (e.sysNr != sysNr || e.rolle != rolle || e.artNr.size() < 8 || e.artNr.compare(0, 3, familie) != 0) continue;
    return Schluessel(familie, e.artNr.substr(4, 3), Vierstellig(groesse), durchmCode, variante);
  }
  return {};
}

std::string ZweiteFamilieArtikel(int sysNr, const std::string& rolle, int groesse, int durchm,
                                 const std::string& durchmCode) {
  const CKatalog& katalog = Katalog();
  std::string artNr = katalog.ArtNr(sysNr, rolle, groesse, durchm, "");
  if (!artNr.empty()) return artNr;
  const std::string praefix = katalog.ZweiteFamilie(sysNr);
  if (praefix.empty()) return {};
  // The diameter code fills four characters behind the prefix: with a prefix of 5, the suffix
  // starts at index 9.
  const std::size_t codeEnde = praefix.size() + 4;
  for (const CKatalogEintrag& e : katalog.Eintraege()) {
    if (e.sysNr != sysNr || e.rolle != rolle || e.artNr.size() <= codeEnde ||
        e.artNr.compare(0, praefix.size(), praefix) != 0)
      continue;
    return praefix + durchmCode + e.artNr.substr(codeEnde);
  }
  return {};
}

void Einfuegen(CSP_Zenth2VELK& k, double nAbNr, const std::string& artNr, double menge, double stueck) {
  if (artNr.empty()) return;
  vArtikelFromDB(nAbNr, artNr, menge, 0);
  // Length shrinks by `stueck`, not `menge`: 2 silencers in each of 3 flues add 6 articles but use
  // 2 lengths.
  k.m_nRestlaenge -= stueck * nGetMasz(artNr, "NL");
}

}  // namespace regeln
