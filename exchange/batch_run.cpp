#include "exchange/batch_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "calc/outlet.h"
#include "document/calc_document.h"
#include "document/transfer_import.h"
#include "exchange/exchange_modes.h"
#include "exchange/module_setup.h"
#include "exchange/portal.h"
#include "foundation/helpers.h"
#include "foundation/own_files.h"
#include "platform/profile/files.h"
#include "platform/profile/output_target.h"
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

// Removes the output file of an earlier run: only a plain file (or a link, never what it points
// to), and never the request itself when the partner named one file for both.
void EntferneAlteAusgabe(const std::string& aus, const std::string& ein) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (aus.empty()) return;
  const fs::file_status st = fs::symlink_status(aus, ec);
  if (ec || !(fs::is_regular_file(st) || fs::is_symlink(st))) return;
  if (fs::equivalent(aus, ein, ec)) return;
  fs::remove(aus, ec);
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
  // Written beside the named file and renamed over it, after the check every file a program writes
  // at a caller's word passes: never into the program or a table folder, never over a file of the
  // program's kinds or its settings, never through a link, never into a FIFO or device.
  const std::string bytes = plat::Utf8ToCp1252(text);
  std::string grund;
  const bool ok = plat::WriteOutputFile(ausgabeDatei, bytes, CalcOwnFiles({plat::GetProfileFile()}), &grund);
  if (!ok && fehler != nullptr)
    *fehler = "Die Ausgabedatei \"" + ausgabeDatei + "\" konnte nicht geschrieben werden: " + grund;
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
  if (m.debug != 0)
    imp.SetZeilenAnzeige([&doc](const std::string& zeile, unsigned type) { doc.MeldeBenutzer(zeile, type); });
  imp.ParseText(text);
  imp.SetZeilenAnzeige({});
  // A value that is no number or beyond what a building holds never reaches the calculation.
  if (!imp.Verweigert().empty()) return Scheitern(imp.Verweigert());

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
  // The site values come from outside: each must lie within the limits of its basic-data value
  // (a temperature below absolute zero or a value that is no number never reaches the physics).
  {
    std::string ortFehler;
    const struct {
      const char* name;
      CWDouble& wert;
      bool temperatur;
    } ort[] = {{"ORT_HOEHE", g.m_GeoH, false}, {"ORT_TUMG_MAX", g.m_Tl, true}, {"ORT_TUMG_MIN", g.m_TZugMax, true}};
    for (const auto& o : ort) {
      const double x = o.wert.m_dWert;
      if (!std::isfinite(x) || (o.temperatur && CelsiusToKelvin(x) <= 0.0))
        SammleMeldung(ortFehler,
                      std::string("Ortswert ") + o.name + " außerhalb des Wertebereichs: " + plat::Format("%g", x));
      else
        SammleMeldung(ortFehler, o.wert.CheckLimits());
    }
    if (!ortFehler.empty()) return Scheitern(ortFehler);
  }
  // The request supplies the site; the other basic data keep their defaults and count as entered.
  g.BerechneLuftdaten();
  g.m_nEingabeStatus = 1;
  a.m_nEingabeStatus = 1;
  doc.BuildStructureSingle();

  std::string meldungen;
  doc.m_AufRaum.m_Foerderdruck.m_dWert = 3.0;
  doc.m_AufRaum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_HEIZRAUM;
  PruefeModul(doc.m_AufRaum, meldungen);

  // A request describes one or two burner stages. A stage it does not describe is neither taken
  // over nor checked (its empty values are no fault of the request); a request that names no
  // stage at all gets stage 1, whose check then tells what is missing.
  const bool mitStufe2 = imp.m_bStufe2Beschrieben;
  const bool mitStufe1 = imp.m_bStufe1Beschrieben || !mitStufe2;
  if (mitStufe1) SammleMeldung(meldungen, imp.UebernehmeStufe1(&a));
  if (mitStufe2) SammleMeldung(meldungen, imp.UebernehmeStufe2(&a));
  if (doc.m_arrWaerme.GetSize() == 0) return Scheitern("Keine Feuerstätte in der Anlage.");
  CWaerme& waerme = *doc.m_arrWaerme.Get(0);
  const bool stufe2 = mitStufe2 && (!mitStufe1 || imp.m_dMassVL1 < imp.m_dMassVL2);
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
    if (imp.m_nVerbBogen != 0) v.m_Zeta.AddAusZetaTabelle(23, 90.0, 0, 1, imp.m_nVerbBogen, 0, 0.0, std::string());
    if (imp.m_nVerbBogen45 != 0) v.m_Zeta.AddAusZetaTabelle(19, 45.0, 0, 3, imp.m_nVerbBogen45, 0, 0.0, std::string());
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
  return plat::Format("R\tVERB_Temp\t%.3f\r\nR\tdDhcalc\t%.3f\r\nR\tdDicke\t%.3f\r\nR\tsDha\t%.3f\r\nR\tsH\t%.3f\r\n",
                      tw, d, dicke, dha, l);
}

void HandOverVelk(CZenthorDoc& doc) {
  if (!doc.m_bBerechnet || doc.m_SKopf.GetGesamtErgebnis() == 0) {
    WriteErgebnisLines("Es wurde keine rechnerische Lösung gefunden.");
    return;
  }
  const std::string& ein = AustauschModus().partnerEin;
  // A warning file of an earlier failed run would tell the partner of a failure that is no more.
  EntferneAlteAusgabe(AustauschModus().partnerAus, ein);
  // Appended to the existing request; a request that vanished is not made anew.
  const int fd = ::open(ein.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  const std::string zeilen = PartnerErgebnisZeilen(doc);
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  ::write(fd, zeilen.data(), zeilen.size()) == static_cast<ssize_t>(zeilen.size());
  const bool zu = ::close(fd) == 0;
  if (!ok || !zu) {
    WriteErgebnisLines("Die Ergebnisse konnten nicht an die Anfrage angehängt werden.");
    return;
  }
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
