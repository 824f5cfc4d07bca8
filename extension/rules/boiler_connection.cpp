// Insert rules for the boiler connection, widening and reduction pieces and system transitions:
// the fittings that join pieces of different size or product system. Each picks one article by
// building its number, adds it with the number of flues as quantity and keeps the section's
// bookkeeping (remaining length, joints, boiler connections).
#include "extension/rules/fitting_rules.h"
#include "extension/velkqk.h"
#include "platform/profile/profile.h"

using regeln::Einfuegen;
using regeln::kPlatzhalter;
using regeln::Schluessel;
using regeln::Vierstellig;
namespace gruppe = regeln::gruppe;

void CSP_Zenth2VELK::vErweiterung(double kleinerDurchm, double nSysNr, double groesserDurchm, double nAbNr) {
  // A listed pair gives its widening piece in every system; any other the made-to-order piece
  // from the smaller diameter.
  const bool gelistet = regeln::IstErweiterungsPaar(kleinerDurchm, groesserDurchm);
  const std::string artNr =
      Schluessel(sGetSystemkennung(76), gruppe::kErweiterung, gelistet ? Vierstellig(kleinerDurchm) : kPlatzhalter,
                 gelistet ? Vierstellig(groesserDurchm) : sTranslateDurchm(nSysNr, kleinerDurchm), "00");
  Einfuegen(*this, nAbNr, artNr, m_nAnzZuege, 1);
  m_nStossAnz += 1;
}

void CSP_Zenth2VELK::vReduzierung(double groesserDurchm, double nSysNr, double kleinerDurchm, double nAbNr) {
  if (nSysNr != 76) return;
  const bool gelistet = regeln::IstReduzierPaar(groesserDurchm, kleinerDurchm);
  const std::string artNr =
      Schluessel(sGetSystemkennung(76), gruppe::kReduzierung, gelistet ? Vierstellig(groesserDurchm) : kPlatzhalter,
                 gelistet ? Vierstellig(kleinerDurchm) : sTranslateDurchm(nSysNr, groesserDurchm), "00");
  Einfuegen(*this, nAbNr, artNr, m_nAnzZuege, 1);
  m_nStossAnz += m_nAnzZuege;
}

void CSP_Zenth2VELK::vInsertUebergang(double nSysNr, double nAbNr, double vorSysNr, double vorDurchm) {
  if (bIsGrundpaket()) return;  // the one-piece base kit brings its own transition
  const char* g = nullptr;
  if (nSysNr == 80 && regeln::IstDolvexFamilie(vorSysNr))
    g = gruppe::kUebergangAuf80;
  else if (vorSysNr == 80 && regeln::IstDolvexFamilie(nSysNr))
    g = gruppe::kUebergangVon80;
  if (!g) return;
  Einfuegen(*this, nAbNr, Schluessel(sGetSystemkennung(80), g, "0000", sTranslateDurchm(vorSysNr, vorDurchm), "00"),
            m_nAnzZuege, 1);
  m_nStossAnz += m_nAnzZuege;
}

void CSP_Zenth2VELK::vKesselAnschluss(double nAbNr, double nDurchm) {
  const int art = nGanz(m_nKesselArt);
  std::string artNr;
  if (const auto wahl = regeln::KesselAdapter(art, nDurchm, m_nKesselDurchm)) {
    artNr = Schluessel(sGetSystemkennung(76), wahl->gruppe, wahl->muffe ? Vierstellig(wahl->muffe) : kPlatzhalter,
                       Vierstellig(nDurchm), wahl->variante);
  } else {
    // A diameter outside the rows of the kind, or no known kind: the made-to-order adaptor.
    const regeln::CAdapterWahl generisch = regeln::KesselAdapterGenerisch(art, nDurchm);
    artNr = Schluessel(sGetSystemkennung(76), generisch.gruppe, kPlatzhalter, sTranslateDurchm(m_nAktSysNr, nDurchm),
                       generisch.variante);
  }
  Einfuegen(*this, nAbNr, artNr, m_nAnzZuege, 1);
  m_nKesselAnschlussAnz += 1;
}

namespace {

// True when an entry "Kessel1", "Kessel2" ... of the settings-file section occurs within the
// boiler name; the entries are read until the first empty one.
bool KesselGelistet(const std::string& abschnitt, const std::string& name, const std::string& ini) {
  for (int i = 1;; ++i) {
    const std::string eintrag =
        regeln::Kesselname(plat::GetPrivateProfileString(abschnitt, "Kessel" + std::to_string(i), "", ini), "");
    if (eintrag.empty()) return false;
    if (name.find(eintrag) != std::string::npos) return true;
  }
}

}  // namespace

void CSP_Zenth2VELK::vInsertLASKesselAnschluss(double nAbNr) {
  // The connection that fits the boiler: each connection article of the catalogue has a section of
  // the settings file, named by its number, that lists boiler names under "Kessel1", "Kessel2" ...;
  // a listed name found within the boiler's name (maker and type) chooses that article, the last
  // one found winning. A boiler listed in the section "LAS-Zusatzadapter" needs the additional
  // adaptor and a connection chosen by hand. Without a choice the placeholder stays in the tender
  // as the line the user completes.
  std::string artNr = regeln::kLasKesselPlatzhalter;
  const std::string name = regeln::Kesselname(m_sKesselHersteller, m_sKesselTyp);
  const std::string& ini = CVelkqkApp::Get().IniPfad();
  if (!name.empty() && !ini.empty()) {
    for (const CKatalogEintrag& e : regeln::Katalog().Eintraege())
      if (e.sysNr == 60 && e.rolle == "LAS-Kesselanschluss" && KesselGelistet(e.artNr, name, ini)) artNr = e.artNr;
    if (KesselGelistet("LAS-Zusatzadapter", name, ini)) {
      vArtikelFromDB(nAbNr, Schluessel(sGetSystemkennung(76), gruppe::kLasZusatz, "0000", "0080", "00"), 1, 0);
      artNr = regeln::kLasKesselPlatzhalter;
    }
  }
  if (artNr != regeln::kLasKesselPlatzhalter) m_nKesselAnschlussAnz += 1;
  vArtikelFromDB(nAbNr, artNr, m_nAnzZuege, 0);
  m_nStossAnz += 1;
}
