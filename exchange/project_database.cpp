/*
 * Moves calculations between a document and the project side. A save hands the serialized
 * document, two result texts and their flags to the project library. An import first asks the
 * library for a stored calculation and turns to the exchange file when there is no id or no
 * answer; a separate path fills the document from structure queries. Both filling paths reset the
 * building data, build the structure, fill its elements and then name the document, because the
 * file name depends on the imported number. They leave the document modified and uncalculated, and
 * failure texts travel through an optional `fehler`.
 */
#include "exchange/project_database.h"

#include <cstdint>
#include <cstdio>
#include <exception>

#include "calc/document_query.h"
#include "calc/outlet.h"
#include "document/calc_document.h"
#include "exchange/exchange_modes.h"
#include "exchange/module_setup.h"
#include "exchange/outside_libraries.h"
#include "exchange/result_lines.h"
#include "foundation/fuel_list.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Callers may pass null for `fehler`; the text is then dropped and only the return value tells of
// the failure.
void Setze(std::string* fehler, std::string text) {
  if (fehler != nullptr) *fehler = std::move(text);
}

// Clears the calculated mark as well, because the new input has no results yet; ExportiereBericht
// refuses the document until the caller has calculated it.
void NachImport(CZenthorDoc& doc) {
  doc.SetModifiedFlag(true);
  doc.m_bBerechnet = 0;
}

}  // namespace

CProjektErgebnis ErmittleProjektErgebnis(CZenthorDoc& doc, bool speichernUnter) {
  CProjektErgebnis e;
  if (!speichernUnter && doc.IsMehrfach()) {
    // Without a multiple-occupancy result the texts stay empty and both flags 0; the result lines
    // below are not consulted instead.
    if (const CErgebnis_MF* mf = doc.m_SKopf.m_pErgebnisMF.get()) {
      e.flag1 = mf->IstErfuellt(8) ? 1 : 0;
      e.flag2 = mf->IstErfuellt(9) ? 1 : 0;
      e.text1 = std::string(e.flag1 ? "OK" : "nicht OK") + " (Mehrfachbelegung)";
      e.text2 = std::string(e.flag2 ? "OK" : "nicht OK") + " (Mehrfachbelegung)";
    }
    return e;
  }
  // Each named line of kind 0 overwrites the first text, and the first named line of kind 3 ends
  // the search. With kinds 0, 0, 3, 0 the first text comes from the second line, the second text
  // from the third, and the fourth is not looked at.
  for (const CErgebnisZeile& z : LeseErgebnisZeilen(doc.m_SKopf, speichernUnter ? 1u : 0x10000u)) {
    if (z.name.empty()) continue;
    if (z.art == 0) {
      e.text1 = ErgebnisZeilenText(z);
      e.flag1 = ErgebnisWertOk(z.wert) ? 1 : 0;
    } else if (z.art == 3) {
      e.text2 = ErgebnisZeilenText(z);
      e.flag2 = ErgebnisWertOk(z.wert) ? 1 : 0;
      break;
    }
  }
  return e;
}

bool SpeichereInProjektDatenbank(CZenthorDoc& doc, bool speichernUnter, std::string* fehler) {
  CProjektBibliothek& lib = ProjektBibliothek();
  if (!lib.Exportiert("WriteBerechnung")) {
    Setze(fehler, lib.IstGeladen()
                      ? "Die Projektbibliothek bietet \"WriteBerechnung\" nicht an. "
                        "Die Berechnung wurde nicht gespeichert."
                      : "Die Projektbibliothek ist nicht geladen. Die Berechnung wurde nicht gespeichert.");
    return false;
  }
  // Serialization may throw; the exception is turned into false here, before the library has been
  // given anything.
  std::string bytes;
  try {
    bytes = doc.SpeichereBytes();
  } catch (const std::exception& e) {
    Setze(fehler, std::string("Die Berechnung konnte nicht gespeichert werden: ") + e.what());
    return false;
  }
  const CProjektErgebnis e = ErmittleProjektErgebnis(doc, speichernUnter);
  CAustauschModus& m = AustauschModus();
  if (!lib.WriteBerechnung(m.anlageId, m.bibliothekWert, m.berechnungId, bytes, e.text1, e.text2, e.flag1, e.flag2,
                           fehler))
    return false;
  // Reached only after the library accepted the write, so a failed save keeps the mark that warns
  // of unsaved changes.
  doc.SetModifiedFlag(false);
  return true;
}

// "12345 Bad Musterstadt" gives "12345" and "Bad Musterstadt", since later blanks stay in the
// place. A leading blank gives an empty postcode, and an empty value empties only the place.
void TeilePlzOrt(const std::string& wert, std::string& plz, std::string& ort) {
  const std::size_t blank = wert.find(' ');
  if (blank == std::string::npos) {
    ort = wert;
    return;
  }
  plz = wert.substr(0, blank);
  ort = wert.substr(blank + 1);
}

std::string ImportDokumentPfad(const CZenthorDoc& doc) {
  const std::string ordner = CZenthorDoc::DokumentOrdner();
  // The project number is outside input: GetStandardDateiname keeps only what is safe in a
  // file name, so no number can lead the document out of its folder.
  return ordner + "/" + doc.m_Projekt.GetStandardDateiname(doc.IsMehrfach());
}

void ImportiereAustauschdatei(CZenthorDoc& doc, const std::string& datenPfad, std::string& pfad) {
  // An empty folder gets no slash, as "/Zenthor.txt" would point to the root instead of the
  // current folder.
  std::string ordner = plat::NormalizePath(datenPfad);
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  const std::string datei = plat::ResolvePathNoCase(ordner + "Zenthor.txt");
  // One consistent reading of the file: a project program that rewrites it meanwhile cannot
  // leave us with half of each version, and the file is parsed once, not once per key.
  const plat::ProfileSnapshot einmalGelesen;
  auto lies = [&](const char* abschnitt, const char* key) {
    return plat::GetPrivateProfileString(abschnitt, key, "", datei);
  };
  doc.m_AufBau = CAufBauE();

  CProjekt& p = doc.m_Projekt;
  p.m_Nummer.m_strWert = lies("Liegenschaft", "Kd-Nr");
  p.m_SStrasse.m_strWert = lies("Liegenschaft", "Straße");
  TeilePlzOrt(lies("Liegenschaft", "Ort"), p.m_SPlz.m_strWert, p.m_SOrt.m_strWert);
  p.m_EName1.m_strWert = lies("Eigentümer", "Anrede") + " " + lies("Eigentümer", "Name");
  p.m_EStrasse.m_strWert = lies("Eigentümer", "Straße");
  TeilePlzOrt(lies("Eigentümer", "Ort"), p.m_EPlz.m_strWert, p.m_EOrt.m_strWert);
  p.m_EName2.m_strWert = lies("Eigentümer", "Zusatz");
  p.m_nEingabeStatus = 1;

  CAufBauE& a = doc.m_AufBau;
  // Any other value, or a missing key, keeps the default that the reset of m_AufBau put there.
  if (lies("Abgasanlage", "Betriebsart") == "Überdruck") a.m_Betriebsart.m_nWert = 1;
  const std::string hinterlueftung = lies("Abgasanlage", "Hinterlüftung");
  if (hinterlueftung == "Gegenstrom") {
    a.m_Zuluft.m_nWert = 1;
    a.SetAnordnung(0x20010130);
  } else if (hinterlueftung == "Gleichstrom") {
    a.SetAnordnung(0x10000120);
  } else {
    a.SetAnordnung(0x10000000);
  }
  a.m_nEingabeStatus = 1;

  // The structure is built after the building data are set and before any element reads the file,
  // so the values land in the elements of the new structure. The size checks skip elements it does
  // not have.
  doc.BuildStructureSingle();
  {
    CWaermeTabelleOffen tabelle;
    if (doc.m_arrWaerme.GetSize() > 0) doc.m_arrWaerme.Get(0)->ImportAustausch(datei);
  }
  doc.m_AufRaum.ImportAustausch(datei);
  if (doc.m_arrVerb.GetSize() > 0) doc.m_arrVerb.Get(0)->LeseAustauschDatei(datei);
  if (doc.m_arrSchorn.GetSize() > 0) doc.m_arrSchorn.Get(0)->LeseAustauschDatei(datei);
  doc.m_SKopf.m_Muendung.SetzeStandard();
  doc.m_SKopf.m_nEingabeStatus = 1;

  // The file is used up by the import, so this must stay behind the last reader. The result is
  // ignored, which lets a missing file pass.
  std::remove(datei.c_str());
  pfad = ImportDokumentPfad(doc);
  doc.SetPathName(pfad);
  NachImport(doc);
}

ProjektImport FuehreProjektDatenbankImportAus(CZenthorDoc& doc, std::string* fehler) {
  // The library is used when it is there; without it the exchange file is imported all the same.
  StarteProjektDatenbankModus(nullptr);
  std::string pfad;
  // The local path can be dropped because an exchange-file import has already set it on the
  // document.
  return ImportProjectDLL(doc, pfad, fehler);
}

ProjektImport ImportProjectDLL(CZenthorDoc& doc, std::string& pfad, std::string* fehler) {
  pfad.clear();
  CAustauschModus& m = AustauschModus();
  if (m.berechnungId > 0) {
    std::string bytes;
    // Negative means failure, zero means nothing was delivered and the exchange file is used,
    // positive means `bytes` holds a calculation. Bytes that cannot be loaded are a failure too
    // and do not lead to the exchange file.
    const int r = ProjektBibliothek().ReadBerechnung(m.berechnungId, bytes, fehler);
    if (r < 0) return ProjektImport::Fehler;
    if (r > 0) {
      try {
        doc.LadeBytes(bytes, "ProjectDLL");
      } catch (const std::exception& e) {
        Setze(fehler, std::string("Die Berechnung der Projektbibliothek ist beschädigt: ") + e.what());
        return ProjektImport::Fehler;
      }
      return ProjektImport::Berechnung;
    }
  }
  ImportiereAustauschdatei(doc, m.datenPfad, pfad);
  return ProjektImport::Austauschdatei;
}

int ImportProjectDLLAufbau(CZenthorDoc& doc, std::string& pfad, std::string* fehler) {
  CProjektBibliothek& lib = ProjektBibliothek();
  if (!lib.HatStrukturImport()) return 0;
  if (!lib.Start()) {
    lib.StoppDAO();
    return 0;
  }
  // The answers 0 lie above this line so that they leave the document untouched; a later -1 can
  // leave it partly filled. From Start onwards, each way out calls StoppDAO.
  doc.m_AufBau = CAufBauE();
  CAufBauE& a = doc.m_AufBau;
  CProjektBibliothek::Aufbau aufbau;
  aufbau.art = doc.IsMehrfach() ? 1 : 0;
  aufbau.anordnung = static_cast<int>(a.GetAnordnung());
  aufbau.belegungen = a.GetBelegungen();
  for (int i = 0; i < QK_MAX_BELEGUNGEN; ++i) aufbau.anzahlen[static_cast<std::size_t>(i)] = a.GetWaermeerzeuger(i);
  if (!lib.GetAufbau(aufbau, fehler)) {
    lib.StoppDAO();
    return -1;
  }
  a.SetAnordnung(static_cast<std::uint32_t>(aufbau.anordnung));
  if (aufbau.art == 1) {
    doc.QueryFact(DQ_MEHRFACHBELEGUNG_SETZEN, aufbau.belegungen, 0);
    // The counts are enlarged only when there are too few, and each is then capped at the places
    // available: 4 appliances reported for 3 places are stored as 3.
    if (a.GetBelegAnzahl() < aufbau.belegungen) a.SetzeAnzahlen(aufbau.belegungen, a.GetPlatzAnzahl());
    for (int i = 0; i < aufbau.belegungen && i < static_cast<int>(a.m_AnzWaerme.size()); ++i)
      a.m_AnzWaerme[static_cast<std::size_t>(i)].m_nWert =
          static_cast<std::int16_t>(std::min(aufbau.anzahlen[static_cast<std::size_t>(i)], a.GetPlatzAnzahl()));
    doc.BuildStructureMulti();
  } else {
    doc.QueryFact(DQ_EINFACHBELEGUNG_SETZEN, 0, 0);
    doc.BuildStructureSingle();
  }

  // Appliance and connecting pipe are filled as a pair, so the shorter array sets the limit.
  const int n = std::min(doc.m_arrWaerme.GetSize(), doc.m_arrVerb.GetSize());
  CWaermeTabelleOffen tabelle;
  for (int i = 0; i < n; ++i) {
    CWaerme& w = *doc.m_arrWaerme.Get(i);
    CVerb& v = *doc.m_arrVerb.Get(i);
    CProjektBibliothek::WrzVerb wv;
    if (!lib.GetWrzVerb(w.m_nBelegung, w.m_nPosition, wv, fehler)) {
      lib.StoppDAO();
      return -1;
    }
    // The fuel index comes from outside: it must name a fuel of the program's list.
    if (wv.brennstoff > INT16_MAX || (BrennstoffListe.Anzahl() > 0 && wv.brennstoff >= BrennstoffListe.Anzahl())) {
      // With a list of 12 fuels, index 11 passes and 12 ends here. The INT16_MAX bound holds even
      // for an empty list, because the index is stored in 16 bits below.
      Setze(fehler, plat::Format("Die Projektbibliothek lieferte den unbekannten Brennstoff %d für Feuerstätte %d.%d.",
                                 wv.brennstoff, w.m_nBelegung, w.m_nPosition));
      lib.StoppDAO();
      return -1;
    }
    w.m_Beschreibung.m_strWert = wv.beschreibung;
    w.m_Hersteller.m_strWert = wv.hersteller;
    w.m_Typ.m_strWert = wv.typ;
    w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(wv.brennstoff);
    w.m_QnVL.m_dWert = wv.leistungVoll;
    w.m_QnTL.m_dWert = wv.leistungTeil;
    // The appliance's firing data come from the program's table; an appliance the table does not
    // know is reported by the look-up and keeps the library's values with the faulty state.
    w.SucheInDatenbank();
    MarkiereRohrVorschlaege(v);
    v.m_Bezeichnung.m_strWert = wv.verbBauart;
    v.m_QForm.m_nWert = static_cast<std::int16_t>(wv.form);
    v.m_Dh.m_dWert = wv.durchmesser;
    v.m_a.m_dWert = wv.durchmesser;
    v.m_b.m_dWert = wv.weite2;
    v.m_L.m_dWert = wv.laenge;
    v.m_H.m_dWert = wv.hoehe;
    // Runs after all dimensions are set, since it works on the values stored in `v`; the check
    // that follows needs its outcome, and its messages are not passed on.
    BerechneRohrGeometrie(v);
    std::string meldungen;
    PruefeModul(v, meldungen);
  }
  if (doc.m_arrSchorn.GetSize() > 0) {
    CSchorn& s = *doc.m_arrSchorn.Get(0);
    CProjektBibliothek::Schorn sa;
    if (!lib.GetSchorn(sa, fehler)) {
      lib.StoppDAO();
      return -1;
    }
    s.m_Bezeichnung.m_strWert = sa.bauart;
    s.m_QForm.m_nWert = static_cast<std::int16_t>(sa.form);
    s.m_Dh.m_dWert = sa.durchmesser;
    // Form 0 keeps m_a as it was, whereas the connecting pipes above take the diameter into both
    // fields for every form.
    if (sa.form != 0) s.m_a.m_dWert = sa.durchmesser;
    s.m_b.m_dWert = sa.weite2;
    s.m_L.m_dWert = sa.laenge;
    s.m_H.m_dWert = sa.hoehe;
    BerechneRohrGeometrie(s);
  }
  CProjektBibliothek::Projekt pr;
  lib.GetProjekt(pr);
  CProjekt& p = doc.m_Projekt;
  // The position in `pr` alone decides the target: 0 to 4 the m_E fields, 5 to 9 the m_S fields,
  // 10 the number. The order must match the library's, and `pr` may not exceed eleven entries.
  CWString* ziele[11] = {&p.m_EName1, &p.m_EName2,   &p.m_EStrasse, &p.m_EPlz, &p.m_EOrt,  &p.m_SName1,
                         &p.m_SName2, &p.m_SStrasse, &p.m_SPlz,     &p.m_SOrt, &p.m_Nummer};
  for (std::size_t i = 0; i < pr.size(); ++i) ziele[i]->m_strWert = pr[i];
  lib.StoppDAO();

  doc.m_AufRaum.m_Foerderdruck.m_dWert = 3.0;
  doc.m_AufRaum.m_nEingabeStatus = 1;
  pfad = ImportDokumentPfad(doc);
  doc.SetPathName(pfad);
  NachImport(doc);
  return 1;
}
