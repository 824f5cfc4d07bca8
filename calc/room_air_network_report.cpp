// Result lines of the room-air network: one proof block per occupancy and one block per room.
#include "calc/room_air_network.h"
#include "calc/room_network_duct.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "calc/module.h"
#include "platform/text/text.h"

namespace {

CAusgabeZeile* Zeile(CObjektArray& liste, int n, int level, const std::string& label,
                     std::initializer_list<std::string> werte = {}, const std::string& einheit = {}) {
  CAusgabeZeile* z = AddAusgabeZeile(liste, n, 0, 0, level);
  z->m_strText = label;
  int i = 1;
  for (const std::string& w : werte) z->Text(i++) = w;
  z->m_strEinheit = einheit;
  return z;
}

std::string JaNein(double x) { return LoadString(x < 0 ? 253 : 252); }

}  // namespace

void CLuftVerbund::ErzeugeAusgabe(int& zeile, CObjektArray& liste) {
  if (m_pWurzel == nullptr) return;
  std::vector<CLVRaum*> alle;
  m_pWurzel->SammleRaeume(alle);
  for (CLVRaum* r : alle) {
    if (r->m_nArt == CLVRaum::ART_BELEGUNG)
      r->ErzeugeAusgabeBelegung(*this, zeile, liste);
    else if (r->m_nArt == CLVRaum::ART_AUFSTELLRAUM || r->m_nArt == CLVRaum::ART_RAUM)
      r->ErzeugeAusgabe(zeile, liste);
  }
}

void CLVRaum::ErzeugeAusgabeBelegung(CLuftVerbund& verbund, int& zeile, CObjektArray& liste) {
  verbund.m_nAktBelegung = m_nBelegung;
  const std::array<std::string, 9> t = verbund.BerechneBilanz();
  const CLVBelegung* b = verbund.GetBelegung(m_nBelegung);
  const CLVBelegung leer;
  if (b == nullptr) b = &leer;
  const int n = ++zeile;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10506) + " (" + FormatString(10503, {m_nBelegung}) + ")");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10507),
        {LoadString(10508), LoadString(10509), LoadString(10510), LoadString(10037)});
  if (!t[7].empty()) {
    const double bilanz = StrToDouble(t[0]);
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10511),
          {plat::Format("%.1f", StrToDouble(t[7])), plat::Format("%.1f", b->m_dQGesamt), plat::Format("%.1f", bilanz),
           JaNein(bilanz)},
          "m³");
  } else {
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10511), {"", "", "", LoadString(10301)}, "m³");
  }
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10512));
  const double bilanz2 = StrToDouble(t[1]);
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10513),
        {plat::Format("%.1f", StrToDouble(t[8])), plat::Format("%.1f", b->m_dVErf), plat::Format("%.1f", bilanz2),
         JaNein(bilanz2)},
        "m³/h");
  Zeile(liste, n, CAusgabeZeile::LEVEL_LEER, LoadString(10216));
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10337), {t[3]});
  if (b->m_nBewertung == CLVBelegung::BEWERTUNG_FEUERRAUM) {
    CWDouble af = b->m_AF;
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10481), {af.GetShortText()}, "m²");
  } else {
    CWDouble q = b->m_Q;
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10342), {q.GetShortText()}, "kW");
  }
  CWDouble p = b->m_Foerderdruck;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10003), {p.GetShortText()}, "Pa");
}

void CLVRaum::ErzeugeAusgabe(int n, CObjektArray& liste) {
  Zeile(liste, n, CAusgabeZeile::LEVEL_LEER, m_strName + " (" + m_strPfad + ")");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10514), {m_V.GetShortText()}, "m³");
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10515), {FensterText(m_Fenster.m_nWert)});
  if (m_nArt == ART_RAUM) Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10522), {TuerText(m_Tuer.m_nWert)});
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10516), {OeffnungText(m_ZuluftArt.m_nWert)});
  if (m_ZuluftArt.m_nWert != 0) {
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10517), {m_Zuluft.GetShortText()}, "m³/h");
    if (m_pLeitung != nullptr) {
      Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " ");
      m_pLeitung->ErzeugeAusgabe(n, liste);
      Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " ");
    }
  }
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10518), {OeffnungText(m_AbluftArt.m_nWert)});
  if (m_AbluftArt.m_nWert != 0)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10517), {m_Abluft.GetShortText()}, "m³/h");
  const int art = m_Feuerstaette.m_nWert;
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10519), {FeuerstaetteText(art)});
  if (art >= 1 && art <= 8)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10342), {m_P.GetShortText()}, "kW");
  else if (art == 9)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10520), {m_Oberflaeche.GetShortText()}, "m²");
  else if (art >= 10)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10481), {m_Feuerraum.GetShortText()}, "m²");
  m_Angerechnet.m_dWert = GetVerfuegbareLuft(false) - GetLuftbedarf();
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10521), {m_Angerechnet.GetShortText()}, "m³/h");
}
