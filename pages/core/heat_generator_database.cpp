/*
 * Lists manufacturers and types from the two tables and stores an appliance as a new record. The
 * functions work on the table's current record, tag and query, which the caller shares, so each
 * list function selects its tag for the search and another one before it returns.
 * SpeichereFeuerstaette asks its questions, appends, fills the record through Belege and writes
 * it; after that it marks a confirmed duplicate deleted and calls PflegeHersteller. List entries
 * and the result carry record numbers, by which a caller can find the record again.
 */
#include "pages/core/heat_generator_database.h"

#include <algorithm>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_rules.h"
#include "pages/core/heat_generator_texts.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace waerme {

namespace {

// Names compare byte by byte, so upper case comes before lower case and umlauts after the plain
// letters. Entries with the same text stay in the order in which the table delivered them.
void Sortiere(std::vector<ListenEintrag>& liste) {
  std::stable_sort(liste.begin(), liste.end(),
                   [](const ListenEintrag& a, const ListenEintrag& b) { return a.text < b.text; });
}

// The key part of a name as KEY_H_B_E holds it: padded to the field's 50 characters as stored
// (one byte per character), handed back in UTF-8.
std::string Schluesselname(const std::string& name) {
  // The length is cut and filled in the one-byte form, since an umlaut takes two bytes in UTF-8.
  // "Müller" has 7 bytes there but 6 here, so it gets 44 blanks; padding the UTF-8 text would give
  // one too few and the seek key would not match.
  std::string bytes = plat::Utf8ToCp1252(name);
  if (bytes.size() > 50) bytes.resize(50);
  if (bytes.size() < 50) bytes.append(50 - bytes.size(), ' ');
  return plat::Cp1252ToUtf8(bytes);
}

std::string Getrimmt(const CTabColumn& spalte) { return spalte.IsBound() ? plat::TrimRight(spalte.Text()) : ""; }

void Setze(CTabColumn& spalte, double wert) { spalte.assignDouble(wert); }
// Stores the number together with its status, so both fields of such a pair are written in one
// step.
void Setze(CTabColumn& spalte, const CWDouble& wert, CTabColumn& status) {
  spalte.assignDouble(wert.m_dWert);
  status.assignLong(wert.m_nStatus);
}

// The fields of the record as the table's data model names them.
void Belege(CTabWaerme& t, const CWaerme& w, int brstnr) {
  // Fills the table's current record, so the caller must have appended and still be standing on
  // the new one. Nothing is written to disk here.
  t.m_BRST.assignLong(brstnr);
  t.m_BRENNSTOFF.assignLong(-1);
  Setze(t.m_QN, w.m_QnVL.m_dWert);
  Setze(t.m_QF, w.m_QfVL, t.m_QF_F);
  Setze(t.m_ETA, w.m_EtaVL, t.m_ETA_F);
  Setze(t.m_CO2, w.m_CO2VL, t.m_CO2_F);
  Setze(t.m_M, w.m_MVL, t.m_M_F);
  Setze(t.m_TW, w.m_TwVL.m_dWert);
  Setze(t.m_PW, w.m_PwVL, t.m_PW_F);
  Setze(t.m_PWU, w.m_PwuVL.m_dWert);
  const bool teillast = w.m_Teillast.m_nWert != 0;
  t.m_TLFLAG.assignLong(teillast ? 1 : 0);
  // Without part load the part-load fields are not assigned and keep what the appended record
  // holds; readers have to go by TLFLAG.
  if (teillast) {
    Setze(t.m_QN_TL, w.m_QnTL.m_dWert);
    Setze(t.m_QF_TL, w.m_QfTL, t.m_QF_F_TL);
    Setze(t.m_ETA_TL, w.m_EtaTL, t.m_ETA_F_TL);
    Setze(t.m_CO2_TL, w.m_CO2TL, t.m_CO2_F_TL);
    Setze(t.m_M_TL, w.m_MTL, t.m_M_F_TL);
    Setze(t.m_TW_TL, w.m_TwTL.m_dWert);
    Setze(t.m_PW_TL, w.m_PwTL, t.m_PW_F_TL);
    Setze(t.m_PWU_TL, w.m_PwuTL.m_dWert);
  }
  t.m_QFORM.assignLong(w.m_QForm.m_nWert);
  Setze(t.m_DHW, w.m_Dh.m_dWert);
  Setze(t.m_L1, w.m_Seite1.m_dWert);
  Setze(t.m_L2, w.m_Seite2.m_dWert);
  if (t.m_DHA.IsBound()) Setze(t.m_DHA, w.m_DhLuft.m_dWert);
  Setze(t.m_FEU_BR, w.m_FeuBreite.m_dWert);
  Setze(t.m_FEU_H, w.m_FeuHoehe.m_dWert);
  t.m_HERSTELLER.Assign(w.m_Hersteller.m_strWert);
  t.m_TYPSOUND.Assign(CDatenbank::NamePhoneticKey(w.m_Typ.m_strWert));
  t.m_TYP.Assign(w.m_Typ.m_strWert);
  t.m_BAUJAHR.Assign(w.m_Baujahr.m_strWert);
  t.m_VOLFLAG.assignLong(w.m_VolFlag);
  t.m_VOLO2.assignLong(w.m_O2Flag);
  t.m_PWUFLAG.assignLong(w.m_PwuFlag);
  t.m_HAND.assignBool(true);
  // BETA stands for a group of four columns: if it is bound, KONZ, CENR and WRZNR are taken to be
  // there too. DHA and PFMAX are each tested on their own.
  if (t.m_BETA.IsBound()) {
    Setze(t.m_BETA, w.m_LuftVerhaeltnis.m_dWert);
    t.m_KONZ.assignLong(w.m_LuftAnschluss.m_nWert);
    t.m_CENR.Assign(w.m_CENummer.m_strWert);
    t.m_WRZNR.assignLong(t.GetNextId());
  }
  if (t.m_PFMAX.IsBound()) Setze(t.m_PFMAX, w.m_PfMaxVL.m_dWert);
}

}  // namespace

std::vector<ListenEintrag> HerstellerListe(CTabHerstell& h, int brstnr) {
  std::vector<ListenEintrag> liste;
  if (!h.IsOpen()) return liste;
  h.SelectTag("KEY_V");
  // The walk stops at the end of the table or at the first failing step, and in the second case
  // the list holds what was gathered so far.
  for (int rc = h.Top(); rc == db::kSuccess && !h.Eof(); rc = h.Skip(1))
    if (BrstEnthaelt(h.m_BRST.Text(), brstnr)) liste.push_back({Getrimmt(h.m_HERSTELLER), h.RecNo()});
  h.SelectTag("PRIMARY");
  Sortiere(liste);
  return liste;
}

std::vector<ListenEintrag> TypListe(CTabWaerme& t, const std::string& hersteller, int brstnr, int anlagenart) {
  std::vector<ListenEintrag> liste;
  if (!t.IsOpen() || hersteller.empty()) return liste;
  t.SelectTag("KEY_H_B_E");
  // The key is the 50-character name followed by the fuel number right-aligned in ten places, so
  // fuel 3 adds nine blanks and "3". Both widths must match the index expression.
  const std::string schluessel = Schluesselname(hersteller) + plat::Format("%10d", brstnr);
  // Seek finds the first record with the key and SeekNext moves on through the others; any other
  // return code ends the loop, including the ordinary one for no further match.
  for (int rc = t.Seek(schluessel); rc == db::kSuccess; rc = t.SeekNext(schluessel))
    if (TypAufnehmen(anlagenart, t.m_FEU_BR.Double(), t.m_QN.Double())) liste.push_back({Getrimmt(t.m_TYP), t.RecNo()});
  t.SelectTag("KEY_H");
  Sortiere(liste);
  return liste;
}

std::string TextDuplikat(const std::string& typ) {
  // The type goes in by hand: a user's text is never read as a format.
  std::string text = pages::kTxtDuplikat.Lade();
  if (const std::size_t pos = text.find("%s"); pos != std::string::npos) text.replace(pos, 2, typ);
  return text;
}

long PflegeHersteller(CTabHerstell& h, const std::string& hersteller, int brstnr) {
  if (!h.IsOpen()) return -1;
  const std::string abfrage = "VONWAS = 1 .AND. TRIM(HERSTELLER) == " + h.QueryText(hersteller);
  if (h.SetQuery(abfrage) == db::kSuccess && h.RelTop() == db::kSuccess) {
    const long hnr = h.m_HNR.Long();
    const std::string alt = Getrimmt(h.m_BRST);
    const std::string neu = BrstErgaenzt(alt, brstnr);
    // Number and fuel list are copied before the query is removed, and the query is removed before
    // any return, so the caller does not get back a filtered table.
    h.SetQuery("");
    // A fuel that is already listed leaves the text unchanged, and then the record is not written
    // at all.
    if (neu != alt) {
      h.m_BRST.Assign(neu);
      if (h.Flush() != db::kSuccess) return -1;
    }
    return hnr;
  }
  h.SetQuery("");
  // The largest number is sought over the records whatever their VONWAS, not just among those the
  // query above would admit, so the new number is worked out from the highest one in use.
  long groesste = 0;
  h.SelectTag("");
  for (int rc = h.Top(); rc == db::kSuccess && !h.Eof(); rc = h.Skip(1)) groesste = std::max(groesste, h.m_HNR.Long());
  h.SelectTag("PRIMARY");
  const long hnr = NeueHerstellerNummer(static_cast<int>(groesste));
  if (h.AppendBlank() != db::kSuccess) return -1;
  h.m_VONWAS.assignLong(1);
  h.m_HNR.assignLong(hnr);
  h.m_HERSTELLER.Assign(hersteller);
  h.m_BRST.Assign(BrstCode(brstnr));
  if (h.Flush() != db::kSuccess) return -1;
  return hnr;
}

SpeicherErgebnis SpeichereFeuerstaette(const CWaerme& w, int brstnr, CTabWaerme& t, CTabHerstell* herstell,
                                       bool nachfragen, const SpeicherDialoge& dialoge) {
  SpeicherErgebnis e;
  if (w.m_Hersteller.m_strWert.empty() || w.m_Typ.m_strWert.empty() || w.m_Baujahr.m_strWert.empty()) {
    e.ergebnis = Speichern::Unvollstaendig;
    return e;
  }
  // A missing callback counts as No. With nachfragen set and no ja handed in, the store therefore
  // ends as Abgebrochen, the preset result.
  const auto ja = [&](const std::string& frage) { return dialoge.ja && dialoge.ja(frage); };
  const auto hinweis = [&](const std::string& text) {
    if (dialoge.hinweis) dialoge.hinweis(text);
  };
  if (nachfragen && !ja(pages::kTxtSpeichernFrage.Lade())) return e;

  // 0 means that there is nothing to replace. Without nachfragen no search takes place, so a
  // record of the same appliance stays beside the new one.
  long alt = 0;
  if (nachfragen) {
    // Manufacturer and type come from the user or another program: they enter the query only as
    // values (QueryText), never as expression text.
    const std::string abfrage = "TRIM(HERSTELLER) == " + t.QueryText(w.m_Hersteller.m_strWert) +
                                " .AND. TRIM(TYP) == " + t.QueryText(w.m_Typ.m_strWert) +
                                plat::Format(" .AND. BRST = %d", brstnr);
    if (t.SetQuery(abfrage) == db::kSuccess && t.RelTop() == db::kSuccess) {
      alt = t.RecNo();
      const std::string typ = Getrimmt(t.m_TYP);
      // The type was copied and the query is lifted before the question, so a No can return at
      // once without leaving a filter on the table.
      t.SetQuery("");
      if (!ja(TextDuplikat(typ))) {
        e.datensatz = alt;
        return e;
      }
    } else {
      t.SetQuery("");
    }
  }

  if (t.AppendBlank() != db::kSuccess) {
    hinweis(pages::kTxtNichtAktualisierbar.Lade());
    e.ergebnis = Speichern::AnhaengenFehler;
    return e;
  }
  Belege(t, w, brstnr);
  const long neu = t.RecNo();
  // A writer handed in replaces the table's Flush entirely and must answer db::kSuccess for the
  // store to go on.
  const int rc = dialoge.schreiben ? dialoge.schreiben(t) : t.Flush();
  if (rc != db::kSuccess) {
    // The half-written record goes with the next pack; the old record stays as it was.
    if (t.Go(neu) == db::kSuccess && t.Data() != nullptr) {
      t.Data()->Delete();
      t.Flush();
    }
    // Nothing was replaced here; the flag is set because the caller takes it as the request to
    // pack.
    e.ersetzt = true;
    hinweis(pages::kTxtSchreibfehler.Lade());
    e.ergebnis = Speichern::SchreibFehler;
    return e;
  }
  e.datensatz = neu;
  // Marking the old record moves the table away from the new one, hence the final Go(neu). If the
  // old record cannot be reached, ersetzt stays false and both records remain.
  if (alt > 0 && t.Go(alt) == db::kSuccess && t.Data() != nullptr) {
    t.Data()->Delete();
    t.Flush();
    e.ersetzt = true;
    t.Go(neu);
  }
  // The answer is not evaluated: the appliance is already written, so failed upkeep does not
  // change the result Gespeichert.
  if (herstell != nullptr) PflegeHersteller(*herstell, w.m_Hersteller.m_strWert, brstnr);
  e.ergebnis = Speichern::Gespeichert;
  return e;
}

}  // namespace waerme
