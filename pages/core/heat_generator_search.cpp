/*
 * Turns search criteria into a filter for the heat-generator table, collects the hits, and writes
 * three text reports from the same table. Suche runs the expression of SuchFilter as the table's
 * query and keeps record numbers, which SchreibeExport later uses to revisit the records. The
 * duplicate run and the plausibility report walk the table by record number instead. All three
 * reports go through Bericht, whose write errors surface when it is closed. The functions share
 * the table's current record and selected tag, so column values belong to whichever record was
 * reached last.
 */
#include "pages/core/heat_generator_search.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <utility>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_texts.h"
#include "pages/core/heat_generator_search_texts.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace waerme {

namespace {

// Written out in full because Bericht opens its stream in binary mode, where no line-end
// translation takes place.
constexpr const char* kZeilenende = "\r\n";

// A column that is not bound reads as empty text, so callers need no check of their own.
std::string Getrimmt(const CTabColumn& spalte) { return spalte.IsBound() ? plat::TrimRight(spalte.Text()) : ""; }

// Touches ASCII letters only; the bytes of multi-byte UTF-8 characters lie outside a to z and stay
// intact.
std::string Gross(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Upper case of a UTF-8 text for the substring search: ASCII letters and the German umlauts.
std::string GrossUtf8(const std::string& text) {
  std::string t = Gross(text);
  // Small and capital umlaut both take two bytes in UTF-8, so replacing two bytes keeps the
  // length, and each replacement removes one match, which ends the loop.
  static const std::pair<const char*, const char*> umlaute[] = {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}};
  for (const auto& [klein, gross] : umlaute)
    for (std::size_t pos = t.find(klein); pos != std::string::npos; pos = t.find(klein, pos)) t.replace(pos, 2, gross);
  return t;
}

// A text padded with blanks to the 50 characters of the name fields (as stored).
std::string Gepolstert(const std::string& text) {
  // The width is counted in Windows-1252, one byte per character. "Müller" has 7 bytes in UTF-8
  // but 6 here and so gets 44 blanks; padding the UTF-8 text would come out one short. Longer
  // texts are not cut.
  std::string bytes = plat::Utf8ToCp1252(text);
  if (bytes.size() < 50) bytes.append(50 - bytes.size(), ' ');
  return plat::Cp1252ToUtf8(bytes);
}

// A file of the upkeep runs: written in Windows-1252 like the program's other text files.
class Bericht {
 public:
  // An existing file is emptied as soon as the object is created, before the first line is
  // written.
  explicit Bericht(const std::string& datei) : m_Datei(datei), m_Out(datei, std::ios::binary | std::ios::trunc) {}
  bool Offen() const { return m_Out.is_open() && m_Out.good(); }
  // No check per line is needed: a failed stream stays failed, and Schliessen reports it at the
  // end.
  void Zeile(const std::string& utf8) { m_Out << plat::Utf8ToCp1252(utf8) << kZeilenende; }
  // False when a write failed (disk full, removed medium).
  bool Schliessen() {
    // The flush comes before the check because lines may still sit in the buffer; a full disk
    // might otherwise show only after good() was asked.
    m_Out.flush();
    const bool ok = m_Out.good();
    m_Out.close();
    return ok;
  }
  std::string Fehler() const { return "Die Datei \"" + m_Datei + "\" kann nicht geschrieben werden."; }

 private:
  std::string m_Datei;
  std::ofstream m_Out;
};

// A field of the export: in double quotes (inner quotes doubled) when it holds the separator, a
// quote or a line break, so a reader keeps the columns.
std::string CsvFeld(const std::string& text) {
  // A plain field passes through unchanged, while a"b;c becomes "a""b;c".
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string f = "\"";
  for (char c : text) {
    if (c == '"') f += '"';
    f += c;
  }
  return f + "\"";
}

std::string CsvZeile(const std::vector<std::string>& felder) {
  std::string z;
  for (std::size_t i = 0; i < felder.size(); ++i) {
    if (i > 0) z += ';';
    z += CsvFeld(felder[i]);
  }
  return z;
}

std::string WertText(CWerte& wert) { return wert.GetText(); }

}  // namespace

bool KeineKriterien(const SuchKriterien& k) {
  // The search mode and the appliance kind are not looked at, so a search narrowed by the kind
  // alone still counts as one without criteria.
  return k.brstnr == -1 && k.hersteller.empty() && k.von == 0.0 && k.bis == 0.0 && k.baujahr.empty() && !k.brennwert &&
         k.typ.empty();
}

std::string SchluesselNeun(std::string schluessel) {
  // A key 4060 becomes 4969, and the range then takes in the keys sorting between the two. A key
  // without a 0 comes back unchanged, which narrows the range to that single key.
  std::replace(schluessel.begin(), schluessel.end(), '0', '9');
  return schluessel;
}

std::string SuchFilter(SuchKriterien& k, const TextOperand& operand) {
  std::string f = "DELETED()=.F.";
  if (!k.hersteller.empty()) f += " .and. Hersteller = " + operand(k.hersteller);
  if (k.brstnr != -1) f += plat::Format(" .and. Brst = %ld", static_cast<long>(k.brstnr));
  // For the other appliance kinds the output bounds are neither used nor put in order; k keeps
  // them as typed.
  if (k.anlagenart != 0) {
    f += " .and. Qn = 0";
  } else {
    // Filling the upper bound has to come before the swap. With 20 and 0 both bounds become 20, a
    // search for exactly that output; swapping first would give 0 to 20. Bounds 50 and 20 turn
    // into 20 to 50.
    if (k.bis == 0.0) k.bis = k.von;
    if (k.bis < k.von) std::swap(k.von, k.bis);
    if (k.von != 0.0) f += plat::Format(" .and. Qn >= %f", k.von);
    if (k.bis != 0.0) f += plat::Format(" .and. Qn <= %f", k.bis);
    // Without bounds, records lacking a rated output are still kept out.
    if (k.von == 0.0 && k.bis == 0.0) f += " .and. Qn > 0";
  }
  if (!k.baujahr.empty()) f += " .and. Baujahr = " + operand(k.baujahr);
  if (k.brennwert) f += " .and. PwuFlag = 1";
  // Only the similar-name mode puts the type into the filter; for the substring mode Suche
  // compares the type itself while reading the hits.
  if (!k.typ.empty() && k.modus == TypSuche::Aehnlich) {
    const std::string schluessel = CDatenbank::NamePhoneticKey(k.typ);
    f += " .and. (TYP=" + operand(k.typ) + " .or. (TYPSOUND>=" + operand(schluessel) +
         " .and. TYPSOUND<=" + operand(SchluesselNeun(schluessel)) + "))";
  }
  return f;
}

std::string LeistungText(bool teillast, double qnTeillast, double qn) {
  return teillast ? plat::Format("%.1f - %.1f kW", qnTeillast, qn) : plat::Format("%.1f kW", qn);
}

std::string BrennstoffName(int brstnr) {
  const int index = BrennstoffListe.Find(brstnr);
  const CBrennstoff* b = BrennstoffListe.Get(index);
  // A fuel that is not loaded ends here with an empty name, so a hit line or report shows a gap
  // instead of failing.
  if (b == nullptr) return {};
  return LoadStringOr(static_cast<unsigned>(b->RESID), "Brennstoff " + std::to_string(brstnr));
}

std::vector<Treffer> Suche(CTabWaerme& t, SuchKriterien& k) {
  std::vector<Treffer> treffer;
  if (!t.IsOpen()) return treffer;
  t.SelectTag("PRIM_E");
  // The operands belong to the table's next query, so the filter is built on the same table
  // directly before SetQuery, with no other query in between.
  const std::string filter = SuchFilter(k, [&t](std::string_view text) { return t.QueryText(text); });
  const bool teil = k.modus == TypSuche::Teil && !k.typ.empty();
  const std::string teiltext = GrossUtf8(k.typ);
  if (t.SetQuery(filter) == db::kSuccess) {
    for (int rc = t.RelTop(); rc == db::kSuccess; rc = t.RelSkip(1)) {
      Treffer z;
      z.typ = Getrimmt(t.m_TYP);
      // Both sides are in upper case here. The test stands before the other columns are read, so a
      // dropped record costs no fuel lookup.
      if (teil && GrossUtf8(z.typ).find(teiltext) == std::string::npos) continue;
      z.hersteller = Getrimmt(t.m_HERSTELLER);
      z.brennstoff = BrennstoffName(static_cast<int>(t.m_BRST.Long()));
      z.leistung = LeistungText(t.m_TLFLAG.Long() != 0, t.m_QN_TL.Double(), t.m_QN.Double());
      // The record number is what ties a hit to the table later; SchreibeExport expects a list of
      // such numbers.
      z.satz = t.RecNo();
      treffer.push_back(std::move(z));
    }
  }
  // Selected again even when the query failed; only the exit for a closed table leaves the tag
  // alone.
  t.SelectTag("KEY_H");
  return treffer;
}

bool SchreibeExport(CTabWaerme& t, const std::vector<long>& saetze, const std::string& datei, std::string* fehler) {
  Bericht b(datei);
  if (!b.Offen()) {
    if (fehler != nullptr) *fehler = b.Fehler();
    return false;
  }
  // Twenty headings, matched by position to the twenty values written per record below; a column
  // added or moved in one list has to follow in the other.
  b.Zeile(CsvZeile({"Hersteller",
                    "Typ",
                    "Bau/Erfassungsjahr",
                    "Brennstoff",
                    "Nennwärmeleistung [kW]",
                    "Feuerungswärmeleistung [kw]",
                    "Wirkungsgrad [%]",
                    "CO2-Gehalt [%]",
                    "Abgasmassenstromm [kg/s]",
                    "Abgastemperatur [°C]",
                    "Förder/Überdruck [Pa]",
                    "Nennwärmelesitung - TL",
                    "Feuerungswärmelesitung - TL",
                    "Wirkungsgrad - TL",
                    "CO2-Geahlt - TL",
                    "Abgasmassenstrom - TL",
                    "Abgastemperatur - TL",
                    "Förder/Überdruck - TL",
                    "Durchmesser Abgasstutzen [m]",
                    "Durchmesser Luftanschluss [m]"}));
  for (long satz : saetze) {
    // Numbers that lead to no record are skipped without an error, so the file can hold fewer rows
    // than the list has entries.
    if (satz <= 0 || t.Go(satz) != db::kSuccess) continue;
    CWaerme w;
    w.LeseDatensatz(t);
    b.Zeile(CsvZeile({w.m_Hersteller.m_strWert, w.m_Typ.m_strWert,
                      w.m_Baujahr.m_strWert,    BrennstoffName(static_cast<int>(t.m_BRST.Long())),
                      WertText(w.m_QnVL),       WertText(w.m_QfVL),
                      WertText(w.m_EtaVL),      WertText(w.m_CO2VL),
                      WertText(w.m_MVL),        WertText(w.m_TwVL),
                      WertText(w.m_PwVL),       WertText(w.m_QnTL),
                      WertText(w.m_QfTL),       WertText(w.m_EtaTL),
                      WertText(w.m_CO2TL),      WertText(w.m_MTL),
                      WertText(w.m_TwTL),       WertText(w.m_PwTL),
                      WertText(w.m_Dh),         WertText(w.m_DhLuft)}));
  }
  b.Zeile("");
  b.Zeile("Unterdruck < 0 Pa bedeuted Überdruck");
  b.Zeile("Werte mit * keine Herstellerangaben");
  // Failed writes show up only here, after all rows; the incomplete file stays on the disk.
  if (!b.Schliessen()) {
    if (fehler != nullptr) *fehler = b.Fehler();
    return false;
  }
  return true;
}

DuplikatLauf SucheDuplikate(CTabWaerme& t, const std::string& datei, const QuestionSink& frage,
                            const MessageSink& hinweis) {
  DuplikatLauf lauf;
  if (!t.IsOpen()) return lauf;
  if (!Ask(frage,
           "Doppelte Feuerstätten werden als gelöscht markiert und beim nächsten Packen der Datenbank entfernt "
           "(auch selbst erfasste).\nSollen die Duplikate gesucht und markiert werden?")) {
    return lauf;
  }
  // The report is opened before the first mark is set, so without a writable file no record is
  // touched.
  Bericht b(datei);
  if (!b.Offen()) {
    lauf.fehler = b.Fehler();
    Tell(hinweis, lauf.fehler, MB_OK | MB_ICONEXCLAMATION);
    return lauf;
  }
  t.SelectTag("PRIM_E");
  std::set<long> erledigt;
  // Running from the end keeps the record with the highest number: of equal records 3, 8 and 12
  // with different WRZNR, 12 stays and 3 and 8 are marked.
  for (long satz = t.RecCount(); satz >= 1; --satz) {
    if (t.Go(satz) != db::kSuccess || t.Data() == nullptr || t.Data()->Deleted()) continue;
    const long wrznr = t.m_WRZNR.Long();
    // Numbers enter this set before the attempt to mark their record, so a member that could not
    // be reached does not start a group of its own later.
    if (erledigt.count(wrznr) != 0) continue;
    // The values are copied out before the query runs, because stepping through its hits moves the
    // table to other records.
    const long brst = t.m_BRST.Long();
    const std::string hersteller = plat::TrimRight(t.m_HERSTELLER.Text());
    const std::string typ = plat::TrimRight(t.m_TYP.Text());
    const double qn = t.m_QN.Double(), m = t.m_M.Double(), tw = t.m_TW.Double(), pw = t.m_PW.Double();
    // Both names enter padded to the stored width. Excluding the record's own WRZNR keeps it out
    // of its own group; without that condition it would be marked as its own duplicate.
    const std::string filter =
        plat::Format("DELETED()=.F. .AND. BRST=%ld .AND. HERSTELLER=", brst) + t.QueryText(Gepolstert(hersteller)) +
        " .AND. TYP=" + t.QueryText(Gepolstert(typ)) +
        plat::Format(" .AND. QN=%f .AND. M=%f .AND. TW=%f .AND. PW=%f .AND. WRZNR<>%ld", qn, m, tw, pw, wrznr);
    // The group is collected first and marked afterwards, so the marks never move the relation.
    std::vector<std::pair<long, long>> gruppe;  // record, WRZNR
    if (t.SetQuery(filter) == db::kSuccess)
      for (int rc = t.RelTop(); rc == db::kSuccess; rc = t.RelSkip(1)) gruppe.emplace_back(t.RecNo(), t.m_WRZNR.Long());
    t.SetQuery("");
    if (gruppe.empty()) continue;
    // The number of the record that stays comes first in the list, followed by those of its
    // duplicates.
    std::string nummern = std::to_string(wrznr);
    for (const auto& [rec, nr] : gruppe) {
      erledigt.insert(nr);
      nummern += " / " + std::to_string(nr);
      if (t.Go(rec) == db::kSuccess && t.Data() != nullptr) {
        t.Data()->Delete();
        t.Flush();
        ++lauf.anzahl;
      }
    }
    // Duplikate is the size of the group, whereas lauf.anzahl counts only records actually marked;
    // the two differ when a record could not be reached.
    b.Zeile(plat::Format("BRST=%ld HERSTELLER='%s' TYP='%s' QN=%f M=%f TW=%f PW=%f WRZNR=%s Duplikate=%d", brst,
                         hersteller.c_str(), typ.c_str(), qn, m, tw, pw, nummern.c_str(),
                         static_cast<int>(gruppe.size())));
  }
  t.SelectTag("KEY_H");
  // The marks are already set when this close fails. The run therefore still counts as carried
  // out: fehler is filled, gelaufen becomes true and the count is told as well.
  if (!b.Schliessen()) {
    lauf.fehler = b.Fehler();
    Tell(hinweis, lauf.fehler, MB_OK | MB_ICONEXCLAMATION);
  }
  lauf.gelaufen = true;
  Tell(hinweis, plat::Format("Anzahl Duplikate: %ld", lauf.anzahl), MB_OK);
  return lauf;
}

bool SchreibeCheck(CTabWaerme& t, const std::string& datei, std::string* fehler) {
  Bericht b(datei);
  if (!b.Offen()) {
    if (fehler != nullptr) *fehler = b.Fehler();
    return false;
  }
  int eintrag = 1;
  const std::string linie(70, '=');
  // The counter moves on only when an entry is written, so the numbers in the report run without
  // gaps from 1.
  auto schreibe = [&](const std::string& kopf, const std::string& details) {
    b.Zeile(linie);
    b.Zeile(kopf);
    if (!details.empty()) b.Zeile(details);
    ++eintrag;
  };
  const long anzahl = t.RecCount();
  for (long satz = 1; satz <= anzahl; ++satz) {
    if (t.Go(satz) != db::kSuccess) continue;
    CWaerme a;
    a.LeseDatensatz(t);
    const std::string hersteller = Getrimmt(t.m_HERSTELLER);
    const std::string typ = Getrimmt(t.m_TYP);
    const int brst = static_cast<int>(t.m_BRST.Long());
    // Datensatz shows the WRZNR and not the position in the table; Fehler is the running number of
    // the entry, not an error code. The head is built before any check, so it carries the number
    // the next entry will get.
    const std::string kopf = plat::Format("%s, %s, %s (Datensatz:%ld, Fehler:%d)", hersteller.c_str(), typ.c_str(),
                                          BrennstoffName(brst).c_str(), t.m_WRZNR.Long(), eintrag);
    std::string meldung;
    // A record that fails here gets one entry with the message text and skips the checks below,
    // which work with its values.
    if (a.fnPlausi(&meldung, nullptr) != 0) {
      schreibe(kopf, plat::TrimRight(meldung));
      continue;
    }
    const int position = a.m_Brennstoff.m_nWert;
    // This is the position in the fuel list, not the fuel number held in brst. These three
    // positions get only the CO2 limit, where 9.0 itself still passes, and no mass-flow
    // comparison.
    if (position == 1 || position == 3 || position == 5) {
      if (a.m_CO2VL.m_dWert > 9.0) schreibe(kopf, plat::Format("CO2-Gehalt : %.2f", a.m_CO2VL.m_dWert));
      continue;
    }
    const CBrennstoff* f = BrennstoffListe.Get(position);
    if (f == nullptr) continue;
    CWaerme vorschlag;
    // Worked on as a copy, so that a keeps the stored mass flow for the comparison.
    vorschlag = a;
    vorschlag.m_CO2VL.m_dWert = f->CO2MAX;
    // The mass flow is marked as a suggestion before fnWechselEingabe is called for the rated
    // output; the comparison below relies on the value m_MVL holds after that call.
    vorschlag.m_MVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
    vorschlag.fnWechselEingabe(&vorschlag.m_QnVL);
    // Reported only when the stored mass flow is more than ten times the suggested one: with 0.02
    // suggested, 0.25 is reported and 0.15 is not.
    if (10.0 * vorschlag.m_MVL.m_dWert < a.m_MVL.m_dWert)
      schreibe(kopf + plat::Format(" %f %f", a.m_MVL.m_dWert, vorschlag.m_MVL.m_dWert), "");
  }
  if (!b.Schliessen()) {
    if (fehler != nullptr) *fehler = b.Fehler();
    return false;
  }
  return true;
}

namespace {
std::string DatenDatei(const char* name) {
  const std::string ordner = GetDataPath("W");
  // The result of AddBackslash is appended to the folder, so it has to be the separator alone and
  // not the whole path.
  return ordner + AddBackslash(ordner) + name;
}
}  // namespace

// The names are fixed, so with these paths each new run replaces the file of the run before.
std::string ExportDatei() { return DatenDatei("wdbexport.csv"); }
std::string DuplikatDatei() { return DatenDatei("wdb_duplikate.txt"); }
std::string CheckDatei() { return DatenDatei("wdbcheck.txt"); }

}  // namespace waerme
