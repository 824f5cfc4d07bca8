#include "exchange/batch_run.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "calc/outlet.h"
#include "document/calc_document.h"
#include "document/transfer_import.h"
#include "exchange/exchange_modes.h"
#include "exchange/module_setup.h"
#include "exchange/portal.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr int kSystemVerb = 51722;          // connecting piece, not insulated
constexpr int kSystemVerbGedaemmt = 51744;  // connecting piece insulated; also the chimney
constexpr int kSystemSchorn = 51744;

// Ends a failed partner run: warnings, and the program end unless debug keeps it open.
bool Scheitern(const std::string& meldungen) {
  WriteErgebnisLines(meldungen);
  if (AustauschModus().debug == 0 && AustauschHooks().beenden) AustauschHooks().beenden();
  return false;
}

}  // namespace

bool SchreibePartnerWarnungen(const std::string& ausgabeDatei, const std::string& meldung, std::string* fehler) {
  std::string text;
  std::size_t start = 0;
  while (start <= meldung.size()) {
    std::size_t ende = meldung.find("\r\n", start);
    if (ende == std::string::npos) ende = meldung.size();
    std::string zeile = meldung.substr(start, ende - start);
    std::replace(zeile.begin(), zeile.end(), '\t', ' ');
    // A message that ends with a line break has no further line.
    if (zeile.empty() && start > 0 && start == meldung.size()) break;
    text += "*\tWARNING\t" + zeile + "\r\n";
    start = ende + 2;
  }
  text += "i\tlieferbar\t0";
  // Written in place: the partner named this file, and no other name is derived from its path.
  const std::string bytes = plat::Utf8ToCp1252(text);
  std::FILE* f = std::fopen(ausgabeDatei.c_str(), "wb");
  bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f != nullptr && std::fclose(f) != 0) ok = false;
  if (!ok && fehler != nullptr) *fehler = "Die Ausgabedatei \"" + ausgabeDatei + "\" konnte nicht geschrieben werden.";
  return ok;
}

bool RunBatch(CZenthorDoc& doc) {
  CAustauschModus& m = AustauschModus();
  CAustauschHooks& h = AustauschHooks();
  if (m.debug != 0 && h.meldung) h.meldung(m.partnerEin);
  std::string text;
  if (!plat::ReadFile(m.partnerEin, text)) text.clear();
  const std::size_t null = text.find('\0');
  if (null != std::string::npos) text.resize(null);
  if (text.empty()) {
    if (m.debug == 0 && h.beenden) h.beenden();
    return false;
  }
  text = plat::ExternalTextToUtf8(text);
  if (m.debug != 0 && h.meldung) h.meldung(text);

  doc.m_pImportWaerme = std::make_unique<CImportWaerme>();
  CImportWaerme& imp = *doc.m_pImportWaerme;
  // A partner debugging its requests sees every line as it is read; unattended runs never block.
  CImportWaerme::SetZeilenAnzeigen(m.debug != 0);
  imp.ParseText(text);
  CImportWaerme::SetZeilenAnzeigen(false);

  CAufBauE& a = doc.m_AufBau;
  a.m_Betriebsart.m_nWert = 1;
  a.m_NassTrocken.m_nWert = 1;
  a.m_Lage.m_nWert = 2;
  const bool mitVerb = imp.m_dVerbLaenge != 0.0;
  if (!mitVerb) a.m_AbsVerb.m_nWert = -1;
  a.SetAnordnung(0x10000000);
  a.m_VariantenName.m_strWert.clear();
  CGrunddaten& g = a.GetGrunddaten();
  g.m_Se.m_dWert = 1.1;
  g.m_GeoH.m_dWert = imp.m_dOrtHoehe;
  g.m_Tl.m_dWert = imp.m_dTumgMax;
  g.m_TZugMax.m_dWert = imp.m_dTumgMin;
  for (CWerte* w : {static_cast<CWerte*>(&g.m_Se), static_cast<CWerte*>(&g.m_GeoH), static_cast<CWerte*>(&g.m_Tl),
                    static_cast<CWerte*>(&g.m_TZugMax)})
    w->m_nStatus = CWerte::STATUS_BENUTZER;
  // The request supplies the site; the other basic data keep their defaults and count as entered.
  g.BerechneLuftdaten();
  g.m_nEingabeStatus = 1;
  a.m_nEingabeStatus = 1;
  doc.BuildStructureSingle();

  std::string meldungen;
  doc.m_AufRaum.m_Foerderdruck.m_dWert = 3.0;
  doc.m_AufRaum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_HEIZRAUM;
  PruefeModul(doc.m_AufRaum, meldungen);

  SammleMeldung(meldungen, imp.UebernehmeStufe1(&a));
  SammleMeldung(meldungen, imp.UebernehmeStufe2(&a));
  if (doc.m_arrWaerme.GetSize() == 0) return Scheitern("Keine Feuerstätte in der Anlage.");
  CWaerme& waerme = *doc.m_arrWaerme.Get(0);
  const bool stufe2 = imp.m_dMassVL1 < imp.m_dMassVL2;
  {
    // The heat generator keeps its place in the chain (links and indices) when it takes a stage.
    CModul* vorgaenger = waerme.m_pVorgaenger;
    CModul* neben = waerme.m_pNebenEingang;
    const int belegung = waerme.m_nBelegung, position = waerme.m_nPosition;
    waerme = stufe2 ? imp.m_Stufe2 : static_cast<const CWaerme&>(imp);
    waerme.m_pVorgaenger = vorgaenger;
    waerme.m_pNebenEingang = neben;
    waerme.m_nBelegung = belegung;
    waerme.m_nPosition = position;
  }

  double durchmesser = waerme.m_Dh.m_dWert;
  if (mitVerb && doc.m_arrVerb.GetSize() > 0) {
    CVerb& v = *doc.m_arrVerb.Get(0);
    MarkiereRohrVorschlaege(v);
    SetzeRohrSchicht(v, imp.m_nVerbDaemmung != 0 ? kSystemVerbGedaemmt : kSystemVerb);
    v.m_L.m_dWert = imp.m_dVerbLaenge;
    v.m_QForm.m_nWert = QFORM_RUND;
    v.m_Dh.m_dWert = waerme.m_Dh.m_dWert;
    BerechneRohrGeometrie(v);
    // The fittings come from the resistance table by type among the rows of a usage mask.
    if (imp.m_nVerbBogen != 0)
      v.m_Zeta.AddAusZetaTabelle(23, 90.0, 0, 1, imp.m_nVerbBogen, 0, 0.0, std::string());
    if (imp.m_nVerbBogen45 != 0)
      v.m_Zeta.AddAusZetaTabelle(19, 45.0, 0, 3, imp.m_nVerbBogen45, 0, 0.0, std::string());
    PruefeModul(v, meldungen);
    durchmesser = v.m_Dh.m_dWert;
  }

  if (doc.m_arrSchorn.GetSize() == 0) return Scheitern("Kein Abschnitt der Abgasanlage.");
  CSchorn& s = *doc.m_arrSchorn.Get(0);
  MarkiereRohrVorschlaege(s);
  SetzeRohrSchicht(s, kSystemSchorn);
  s.m_L.m_dWert = imp.m_dHw;
  s.m_H.m_dWert = imp.m_dHw;
  s.m_Aufbauhoehe.m_dWert = imp.m_dHges;
  s.m_LF.m_dWert = imp.m_dHw;
  s.m_fF.m_dWert = 100.0;
  s.m_QForm.m_nWert = QFORM_RUND;
  if (s.m_Dh.m_dWert <= 0.0) s.m_Dh.m_dWert = s.SucheNennweite(durchmesser);
  BerechneRohrGeometrie(s);
  s.m_Zeta.AddAusZetaTabelle(12, 45.0, 0, 4, 1, 0, 0.0, std::string());
  PruefeModul(s, meldungen);

  doc.m_SKopf.m_Muendung.SetzeStandard();
  doc.m_SKopf.m_nEingabeStatus = 1;

  if (!meldungen.empty()) return Scheitern(meldungen);
  if (!doc.CheckInputComplete()) return Scheitern("Eingabe fehlerhaft oder unvollständig.");
  return true;
}

std::string PartnerErgebnisZeilen(CZenthorDoc& doc) {
  double tw = 0.0, d = 0.0, dicke = 0.0, dha = 0.0, l = 0.0;
  if (const CImportWaerme* imp = doc.m_pImportWaerme.get())
    tw = std::max({imp->m_dTwVL1, imp->m_dTwTL1, imp->m_dTwVL2, imp->m_dTwTL2});
  if (doc.m_arrSchorn.GetSize() > 0) {
    const CSchorn& s = *doc.m_arrSchorn.Get(0);
    d = s.m_Dh.m_dWert;
    dicke = s.m_s.m_dWert;
    dha = s.m_Dha.m_dWert;
    l = s.m_L.m_dWert;
  }
  return plat::Format("R\tVERB_Temp\t%.3f\r\nR\tdDhcalc\t%.3f\r\nR\tdDicke\t%.3f\r\nR\tsDha\t%.3f\r\nR\tsH\t%.3f\r\n", tw,
                      d, dicke, dha, l);
}

void HandOverVelk(CZenthorDoc& doc) {
  if (!doc.m_bBerechnet || doc.m_SKopf.GetGesamtErgebnis() == 0) {
    WriteErgebnisLines("Es wurde keine rechnerische Lösung gefunden.");
    return;
  }
  const std::string& ein = AustauschModus().partnerEin;
  // Appended to the existing request; a request that vanished is not made anew.
  std::FILE* f = std::fopen(ein.c_str(), "r+b");
  if (f == nullptr) return;
  const std::string zeilen = PartnerErgebnisZeilen(doc);
  const bool ok = std::fseek(f, 0, SEEK_END) == 0 && std::fwrite(zeilen.data(), 1, zeilen.size(), f) == zeilen.size();
  const bool zu = std::fclose(f) == 0;
  if (!ok || !zu) return;
  std::string fehler;
  const std::string velk = VelkProgrammPfad();
  CAustauschHooks& h = AustauschHooks();
  if (!h.starteUndWarte || !h.starteUndWarte({velk}, plat::ProgramFolder(), &fehler))
    WriteErgebnisLines("Starten Angebotsmodul fehlgeschlagen.");
}

int FuehrePartnerLaufAus(CZenthorDoc& doc, const std::function<void(CZenthorDoc&)>& berechne) {
  if (!RunBatch(doc)) return 1;
  try {
    if (berechne)
      berechne(doc);
    else
      doc.OnBerechnung();
  } catch (const std::exception& e) {
    WriteErgebnisLines(std::string("Die Berechnung ist fehlgeschlagen: ") + e.what());
    return 1;
  }
  HandOverVelk(doc);
  return doc.m_bBerechnet && doc.m_SKopf.GetGesamtErgebnis() != 0 ? 0 : 1;
}
