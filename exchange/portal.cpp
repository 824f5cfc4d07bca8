/*
 * Takes one project from the portal library into a calculation document and later sends the
 * finished calculation back. The import parses the tag text into records, looks up the appliance,
 * builds the module structure and then fills and checks the modules. After the calculation, the
 * transfer command sends the document bytes, the grouped result lines and finally a hand-over file
 * on which the tender program is run. The project id and the partner switch come from the shared
 * AustauschModus settings, and messages and program end go through the AustauschHooks.
 */
#include "exchange/portal.h"

#include <cstdio>
#include <exception>

#include "calc/document_query.h"
#include "calc/outlet.h"
#include "document/calc_document.h"
#include "exchange/batch_run.h"
#include "exchange/exchange_modes.h"
#include "exchange/installation_tag_text.h"
#include "exchange/module_setup.h"
#include "exchange/outside_libraries.h"
#include "exchange/plain_id.h"
#include "exchange/result_lines.h"
#include "foundation/database.h"
#include "foundation/tab_heat_generators.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

namespace {

// The hook may be unset, and then this simply returns; callers must therefore leave their own
// state consistent and go on afterwards.
void Beenden() {
  if (AustauschHooks().beenden) AustauschHooks().beenden();
}

void Melde(const std::string& text) {
  if (AustauschHooks().meldung) AustauschHooks().meldung(text);
}

}  // namespace

std::vector<CPortalProjekt> LesePortalProjekte(const std::string& text) {
  std::vector<CPortalProjekt> liste;
  CTagParser t;
  int pos = 0;
  while (t.ReadTag(text, pos)) {
    if (t.IsEndTag()) break;
    if (t.GetName() != "ZARVWEB") continue;
    CPortalProjekt p;
    t.GetOption("ANREDE", p.anrede);
    t.GetOption("VORNAME", p.vorname);
    t.GetOption("NAME", p.name);
    t.GetOption("FIRMA", p.firma);
    t.GetOption("ANSCHRIFT", p.anschrift);
    t.GetOption("PLZ", p.plz);
    t.GetOption("ORT", p.ort);
    t.GetOption("EMAIL", p.email);
    // A missing number reads as 0. For DHV and DH the import takes 0 as "not given" and looks for
    // a nominal width itself.
    p.wrznr = t.GetIntOption("WRZNR", 0);
    p.lage = t.GetIntOption("LAGE", 0);
    p.art = t.GetIntOption("ART", 0);
    p.sysVerb = t.GetIntOption("SYSVERB", 0);
    p.lv = t.GetNumOption("LV", 0.0);
    p.hv = t.GetNumOption("HV", 0.0);
    p.dhv = t.GetNumOption("DHV", 0.0);
    p.sysSchorn = t.GetIntOption("SYSSCHORN", 0);
    p.hoehe = t.GetNumOption("HOEHE", 0.0);
    p.hges = t.GetNumOption("HGES", 0.0);
    p.dh = t.GetNumOption("DH", 0.0);
    p.qformS = t.GetIntOption("QFORM_S", 0);
    p.lw1S = t.GetNumOption("LW1_S", 0.0);
    p.lw2S = t.GetNumOption("LW2_S", 0.0);
    liste.push_back(p);
  }
  return liste;
}

// The trailing blank stays: "-", "Anna" and an empty name give "Anna ".
std::string PortalEmpfaengerName(const CPortalProjekt& p) {
  std::string name;
  if (p.anrede != "-") name += p.anrede + " ";
  if (!p.vorname.empty()) name += p.vorname + " ";
  if (!p.name.empty()) name += p.name + " ";
  return name;
}

namespace {
// The program's heat-generator table filtered by the appliance number; the positive-pressure
// flag of the found record decides the operating mode. The query holds only the number.
bool SucheWaermeInTabelle(int wrznr, CWaerme& w, bool& ueberdruck) {
  CWaermeTabelleOffen offen;
  CTabWaerme* t = theDatenbank.m_pWaerme;
  if (t == nullptr || !t->IsOpen()) return false;
  if (t->SetQuery(plat::Format("WRZNR = %d", wrznr)) != plat::dbase::kSuccess) return false;
  if (t->RelTop() != plat::dbase::kSuccess) return false;
  // The flag and the module data come from the current record, so both reads have to follow the
  // successful RelTop; an empty query result has already returned false there.
  ueberdruck = t->m_PWUFLAG.Int() != 0;
  w.LeseDatensatz(*t);
  return true;
}
}  // namespace

// Returns a reference so that the look-up can be replaced. It starts as SucheWaermeInTabelle; an
// emptied function makes the import report the appliance as not found.
PortalWaermeSuche& PortalWaermeSucheFunktion() {
  static PortalWaermeSuche suche = SucheWaermeInTabelle;
  return suche;
}

bool ImportZarvWeb(CZenthorDoc& doc) {
  CAustauschModus& m = AustauschModus();
  CPortalBibliothek& lib = PortalBibliothek();
  if (!lib.Laden()) return false;
  std::string text, fehler;
  if (!lib.GetProjektDaten(m.portalProjektId, text, &fehler)) {
    if (!fehler.empty()) Melde(fehler);
    Beenden();
    // Beenden can return, so the text is emptied and the loop below runs zero times.
    text.clear();
  }

  std::string meldungen;
  // Each tag writes into the same document, so with several tags the later ones overwrite the
  // earlier.
  for (const CPortalProjekt& p : LesePortalProjekte(text)) {
    CProjekt& pr = doc.m_Projekt;
    pr.m_EName1.m_strWert = PortalEmpfaengerName(p);
    pr.m_EName2.m_strWert = p.firma;
    pr.m_EStrasse.m_strWert = p.anschrift;
    pr.m_EPlz.m_strWert = p.plz;
    pr.m_EOrt.m_strWert = p.ort;
    pr.m_EEmail.m_strWert = p.email;
    pr.m_nEingabeStatus = 1;

    CWaerme gefunden;
    bool ueberdruck = false;
    const PortalWaermeSuche& suche = PortalWaermeSucheFunktion();
    if (!suche || !suche(p.wrznr, gefunden, ueberdruck)) {
      Melde(plat::Format("WRZNR = %d", p.wrznr) + " Finde DB nicht");
      return false;
    }

    CAufBauE& a = doc.m_AufBau;
    a.m_Betriebsart.m_nWert = ueberdruck ? 1 : 0;
    a.m_NassTrocken.m_nWert = 1;
    a.m_Lage.m_nWert = static_cast<std::int16_t>(p.lage);
    // A non-zero ART wins over the operating mode: ART 1 gives 0x10000000 in both modes, while ART
    // 0 gives 0x10000120 with positive pressure and 0x10000110 without.
    a.SetAnordnung(p.art != 0 ? 0x10000000u : ueberdruck ? 0x10000120u : 0x10000110u);
    a.m_VariantenName.m_strWert.clear();
    a.m_nEingabeStatus = 1;
    // The modules filled below come from this build, so operating mode and arrangement must be set
    // before it.
    doc.BuildStructureSingle();
    if (doc.m_arrWaerme.GetSize() == 0 || doc.m_arrSchorn.GetSize() == 0) {
      Melde("Die Anlage konnte nicht aufgebaut werden.");
      return false;
    }

    CWaerme& w = *doc.m_arrWaerme.Get(0);
    {
      // The links and the place in the structure belong to the built module, not to the table
      // record; they are saved before the assignment and put back after it.
      CModul* vorgaenger = w.m_pVorgaenger;
      CModul* neben = w.m_pNebenEingang;
      const int belegung = w.m_nBelegung, position = w.m_nPosition;
      w = gefunden;
      w.m_pVorgaenger = vorgaenger;
      w.m_pNebenEingang = neben;
      w.m_nBelegung = belegung;
      w.m_nPosition = position;
    }
    PruefeModul(w, meldungen);

    CAufRaum& raum = doc.m_AufRaum;
    // The limit itself counts as large: 29.9 gives ZULUFT_VERBUND and 4.0, 30.0 gives
    // ZULUFT_HEIZRAUM and 3.0.
    const bool klein = w.m_QnVL.m_dWert < 30.0;
    raum.m_ZuluftArt.m_nWert = klein ? CAufRaum::ZULUFT_VERBUND : CAufRaum::ZULUFT_HEIZRAUM;
    raum.m_Foerderdruck.m_dWert = klein ? 4.0 : 3.0;
    PruefeModul(raum, meldungen);

    // Diameter from which the chimney width is proposed: the appliance's, or the connecting
    // piece's if there is one. With DHV 0.15 and DH 0 the chimney search below starts from 0.15.
    double verbDurchmesser = w.m_Dh.m_dWert;
    if (doc.m_arrVerb.GetSize() > 0) {
      CVerb& v = *doc.m_arrVerb.Get(0);
      MarkiereRohrVorschlaege(v);
      SetzeRohrSchicht(v, p.sysVerb);
      v.m_L.m_dWert = p.lv;
      v.m_H.m_dWert = p.hv;
      v.m_QForm.m_nWert = QFORM_RUND;
      v.m_Dh.m_dWert = p.dhv > 0.0 ? p.dhv : v.SucheNennweite(w.m_Dh.m_dWert);
      BerechneRohrGeometrie(v);
      PruefeModul(v, meldungen);
      verbDurchmesser = v.m_Dh.m_dWert;
    }

    CSchorn& s = *doc.m_arrSchorn.Get(0);
    MarkiereRohrVorschlaege(s);
    SetzeRohrSchicht(s, p.sysSchorn);
    s.m_L.m_dWert = p.hoehe;
    s.m_H.m_dWert = p.hoehe;
    s.m_Aufbauhoehe.m_dWert = p.hges;
    s.m_QForm.m_nWert = QFORM_RUND;
    s.m_Dh.m_dWert = p.dh > 0.0 ? p.dh : s.SucheNennweite(verbDurchmesser);
    // The shaft values are taken over only for a section whose kind is not 0. The thickness in
    // layer 4 is written after SetzeRohrSchicht has set that layer, and all of it before the
    // geometry is computed.
    if (s.GetArt() != 0) {
      s.m_MantelQForm.m_nWert = static_cast<std::int16_t>(p.qformS);
      s.m_MantelDh.m_dWert = p.lw1S;
      s.m_MantelA1.m_dWert = p.lw1S;
      s.m_MantelB.m_dWert = p.lw2S;
      SetzeRohrSchicht(s, 17, 4);
      s.m_Wandaufbau.m_Schichten[4].m_Dicke.m_dWert = 0.115;
    }
    BerechneRohrGeometrie(s);
    s.m_Zeta.AddAusZetaTabelle(ueberdruck ? 12 : 23, 87.0, 0, 4, 1, 0, 0.0, std::string());
    PruefeModul(s, meldungen);
    // The outlet's computed values (obstacle angles, wind pressure) follow its stored inputs.
    doc.m_SKopf.m_Muendung.GetWinddruck();
    doc.m_SKopf.m_nEingabeStatus = 1;
  }

  // A message from one of the module checks is enough to fail the import, even if the input is
  // complete. On success the structure is built again from the filled modules.
  if (meldungen.empty() && doc.CheckInputComplete()) {
    doc.BuildStructureSingle();
    return true;
  }
  WriteErgebnisLines(meldungen.empty() ? std::string("Eingabe fehlerhaft oder unvollständig.") : meldungen);
  if (m.debug == 0) Beenden();
  return false;
}

void SendeErgebnisZeilen(const std::vector<CErgebnisZeile>& zeilen, const PortalZeilenSender& senden) {
  int zeile = -1;
  int gruppe = 0;
  // Works on a copy, because the name is cut at the "@". For the names "A@", "" and "C" the sender
  // gets the "00" line, then "A" as "Druckbedingung" and "C" as "Temperaturbedingung". The counter
  // starts at -1, so a first line without "@" opens a group too.
  for (CErgebnisZeile z : zeilen) {
    ++zeile;
    if (z.name.empty()) continue;
    const std::size_t at = z.name.find('@');
    if (at != std::string::npos) {
      z.name.resize(at);
      zeile = 0;
    }
    std::string label;
    if (zeile == 0) {
      if (senden(plat::Format("%d0", gruppe), gruppe == 0 ? "Volllast" : "Teillast", "", "", 0) == 0) return;
      ++gruppe;
      label = "Druckbedingung";
    } else if (zeile == 2) {
      label = "Temperaturbedingung";
    }
    // The code is the line's kind plus one in two digits, so kind 4 goes out as "05".
    if (senden(plat::Format("%02d", z.art + 1), label, z.name, z.wert + " " + z.einheit,
               ErgebnisWertOk(z.wert) ? 1 : 0) == 0)
      return;
  }
}

void WriteErgebnis(CZenthorDoc& doc, int modus) {
  const std::string& id = AustauschModus().portalProjektId;
  CPortalBibliothek& lib = PortalBibliothek();
  SendeErgebnisZeilen(
      LeseErgebnisZeilen(doc.m_SKopf, static_cast<unsigned>(modus) << 16),
      [&](const std::string& code, const std::string& label, const std::string& name, const std::string& wert, int ok) {
        return lib.WriteErgebnis(id, code, label, name, wert, ok);
      });
}

std::string PortalUebergabeDatei(const std::string& projektId) {
  // An empty result means refusal, and HandOverZarvWeb tests for it before it writes or starts
  // anything.
  if (!IstEinfacheId(projektId)) return {};
  return plat::ProgramFolder() + "/" + projektId + ".ZWP";
}

bool HandOverZarvWeb(CZenthorDoc& doc, std::string* fehler) {
  const std::string& id = AustauschModus().portalProjektId;
  const std::string datei = PortalUebergabeDatei(id);
  if (datei.empty()) {
    if (fehler != nullptr) *fehler = "Die Projektkennung \"" + id + "\" ist unzulässig; die Übergabe unterbleibt.";
    return false;
  }
  std::string text;
  WriteSystemDescription(doc, text);
  std::string grund;
  if (!plat::WriteFileAtomic(datei, plat::Utf8ToCp1252(text), &grund)) {
    if (fehler != nullptr) *fehler = "Die Übergabedatei \"" + datei + "\" konnte nicht geschrieben werden: " + grund;
    return false;
  }
  const std::string tag = "<ZARVWEB FORMAT=1 PROJEKTID=\"" + id + "\"></ZARVWEB>";
  std::string startFehler;
  CAustauschHooks& h = AustauschHooks();
  const bool gestartet =
      h.starteUndWarte && h.starteUndWarte({VelkProgrammPfad(), tag}, plat::ProgramFolder(), &startFehler);
  // The tender program has ended by now, since the hook waits for it. The file is removed before
  // the result is tested, so it goes away after a failed start as well.
  std::remove(datei.c_str());
  if (!gestartet) {
    if (fehler != nullptr) *fehler = "Starten Angebotsmodul fehlgeschlagen. " + startFehler;
    return false;
  }
  return true;
}

void OnTransferCalculation(CZenthorDoc& doc) {
  if (AustauschModus().partner != 0) {
    HandOverVelk(doc);
    return;
  }
  std::string bytes;
  try {
    bytes = doc.SpeichereBytes();
  } catch (const std::exception& e) {
    // Nothing has been sent at this point, and the document keeps its modified state.
    Melde(std::string("Die Berechnung konnte nicht übergeben werden: ") + e.what());
    return;
  }
  PortalBibliothek().WriteBerechnug(AustauschModus().portalProjektId, bytes);
  WriteErgebnis(doc, 1);
  std::string fehler;
  if (!HandOverZarvWeb(doc, &fehler)) Melde(fehler);
  doc.SetModifiedFlag(false);
}

void WriteErgebnisLines(const std::string& meldung) {
  CAustauschModus& m = AustauschModus();
  if (m.partner != 0) {
    std::string fehler;
    if (!SchreibePartnerWarnungen(m.partnerAus, meldung, &fehler)) Melde(fehler);
    return;
  }
  // The message travels in the label; name and value stay empty and the ok flag is 0.
  PortalBibliothek().WriteErgebnis(m.portalProjektId, "00", meldung, "", "", 0);
}
