/*
 * Moves user addresses between the profile file, the user table and CAnwenderDaten. The file
 * functions and the key lookup all run over kFelder, while the table functions name each column
 * themselves, so a new field has to be added on both sides. MandantenListe gives each row its
 * record number, which HoleAnwender and LoescheMandant take; a deletion packs the table, so rows
 * read before it must be read again.
 */
#include "uilib/core/user_data.h"

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"

namespace db = plat::dbase;

namespace {

constexpr const char* kAbschnitt = "Anwender";

// Ties a profile key to the member that holds its text, so one loop can read, write or search all
// fields. The order of kFelder is also the order of writing.
struct Feld {
  const char* schluessel;
  std::string CAnwenderDaten::*text;
};
constexpr Feld kFelder[] = {
    {"Name1", &CAnwenderDaten::name1},     {"Name2", &CAnwenderDaten::name2},   {"Name3", &CAnwenderDaten::name3},
    {"Strasse", &CAnwenderDaten::strasse}, {"PLZOrt", &CAnwenderDaten::plzort}, {"FAX", &CAnwenderDaten::fax},
    {"TEL", &CAnwenderDaten::tel},         {"Handy", &CAnwenderDaten::handy},   {"eMail", &CAnwenderDaten::email},
    {"WWW", &CAnwenderDaten::www},
};

}  // namespace

const std::vector<std::string>& AnwenderSchluessel() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& f : kFelder) k.emplace_back(f.schluessel);
    return k;
  }();
  return keys;
}

// The key must match exactly, including letter case. The pointer leads into `daten` and is valid
// only as long as that object.
const std::string* AnwenderText(const CAnwenderDaten& daten, const std::string& schluessel) {
  for (const auto& f : kFelder)
    if (schluessel == f.schluessel) return &(daten.*f.text);
  return nullptr;
}

// Writable twin of the lookup above: a change through the pointer lands directly in `daten`.
std::string* AnwenderText(CAnwenderDaten& daten, const std::string& schluessel) {
  for (const auto& f : kFelder)
    if (schluessel == f.schluessel) return &(daten.*f.text);
  return nullptr;
}

std::string AnwenderDatei() { return plat::ProgramFolder() + "/Anwender.dat"; }

CAnwenderDaten LiesAnwenderDatei(const std::string& datei) {
  CAnwenderDaten d;
  for (const auto& f : kFelder) d.*f.text = plat::GetPrivateProfileString(kAbschnitt, f.schluessel, "", datei);
  return d;
}

bool SchreibeAnwenderDatei(const CAnwenderDaten& daten, const std::string& datei) {
  for (const auto& f : kFelder) {
    // The first failure ends the loop, so the user sees one message and not one for each remaining
    // key.
    if (!plat::WritePrivateProfileString(kAbschnitt, f.schluessel, (daten.*f.text).c_str(), datei)) {
      QMessageBox(FormatString(19003, {datei}), {}, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  return true;
}

bool AnwenderHinzufuegen(CTabAnwender& tab, const CAnwenderDaten& d) {
  bool ok = tab.AppendBlank() == db::kSuccess;
  if (ok) {
    tab.m_NAME1.Assign(d.name1);
    tab.m_NAME2.Assign(d.name2);
    tab.m_NAME3.Assign(d.name3);
    tab.m_STRASSE.Assign(d.strasse);
    tab.m_PLZORT.Assign(d.plzort);
    tab.m_TEL.Assign(d.tel);
    tab.m_FAX.Assign(d.fax);
    tab.m_HANDY.Assign(d.handy);
    tab.m_EMAIL.Assign(d.email);
    tab.m_WWW.Assign(d.www);
    // The record counts as stored only when the flush succeeds too; a successful append alone does
    // not bring the success message.
    ok = tab.Flush() == db::kSuccess;
  }
  if (ok)
    QMessageBox(LoadString(10887), {}, MB_OK | MB_ICONINFORMATION);
  else
    QMessageBox(LoadString(10888), {}, MB_OK | MB_ICONEXCLAMATION);
  return ok;
}

CAnwenderDaten LiesAnwender(const CTabAnwender& tab) {
  CAnwenderDaten d;
  d.name1 = tab.m_NAME1.Text();
  d.name2 = tab.m_NAME2.Text();
  d.name3 = tab.m_NAME3.Text();  // an older table without the column reads empty
  d.strasse = tab.m_STRASSE.Text();
  d.plzort = tab.m_PLZORT.Text();
  d.tel = tab.m_TEL.Text();
  d.fax = tab.m_FAX.Text();
  d.handy = tab.m_HANDY.Text();
  d.email = tab.m_EMAIL.Text();
  d.www = tab.m_WWW.Text();
  return d;
}

bool HoleAnwender(CTabAnwender& tab, long satz, CAnwenderDaten& daten) {
  // The check comes before the assignment, so `daten` keeps its old content when the record is out
  // of reach.
  if (satz <= 0 || tab.Go(satz) != db::kSuccess) return false;
  daten = LiesAnwender(tab);
  return true;
}

std::vector<CMandantZeile> MandantenListe(CTabAnwender& tab) {
  std::vector<CMandantZeile> zeilen;
  const long anzahl = tab.RecCount();
  // Records that cannot be reached are skipped, so row and record number can drift apart: without
  // record 2, row 1 holds record 3. That is why each row carries its own number.
  for (long r = 1; r <= anzahl; ++r) {
    if (tab.Go(r) != db::kSuccess) continue;
    zeilen.push_back({tab.m_NAME1.Text(), tab.m_NAME2.Text(), tab.m_STRASSE.Text(), tab.m_PLZORT.Text(), r});
  }
  return zeilen;
}

bool LoescheMandant(CTabAnwender& tab, long satz) {
  db::Table* t = tab.Data();
  if (t == nullptr || satz <= 0 || tab.Go(satz) != db::kSuccess) return false;
  if (t->Delete() != db::kSuccess) return false;
  // Delete only marks the record; the pack removes it and closes the gap, so after deleting record
  // 3 the former record 4 has number 3.
  return t->Pack() >= 0;
}

long MandantAusZeile(const std::vector<CMandantZeile>& zeilen, int zeile) {
  // The negative test must come first, since -1 cast to std::size_t would be a huge number.
  if (zeile < 0 || static_cast<std::size_t>(zeile) >= zeilen.size()) return 0;
  return zeilen[static_cast<std::size_t>(zeile)].satz;
}
