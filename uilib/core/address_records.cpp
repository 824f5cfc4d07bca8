/*
 * Moves address records between a table and plain field structs, searches them, and builds and
 * reads the lines of the search list. A dialog loads a record with LiesAdresse, edits the copy and
 * passes it with the loaded one to AdresseVorUebergabe, which saves through SchreibeAdresse if the
 * user agrees. Saving also stores the phonetic key that SucheAdressen later looks up under the
 * SOUND tag. The functions keep no state of their own; they share the table's current record,
 * which searching, filling the list and deleting all move.
 */
#include "uilib/core/address_records.h"

#include <algorithm>

#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

CAdressFelder LiesAdresse(const CTabAdresse& tab) {
  CAdressFelder f;
  f.name1 = tab.m_NAME1.Text();
  f.name2 = tab.m_NAME2.Text();
  f.strasse = tab.m_STRASSE.Text();
  f.plz = tab.m_PLZ.Text();
  f.ort = tab.m_ORT.Text();
  f.land = tab.m_LAND.Text();
  f.telefon = tab.m_TELEFON.Text();
  f.telefax = tab.m_TELEFAX.Text();
  f.ansprech = tab.m_ANSPRECH.Text();
  f.bemerkung = tab.m_BEMERKUNG.MemoText();
  f.match = tab.m_MATCH.Text();
  f.email = tab.m_EMAIL.Text();
  f.url = tab.m_URL.Text();
  f.handy = tab.m_HANDY.Text();
  f.dummy = tab.m_DUMMY.MemoText();
  return f;
}

bool SchreibeAdresse(CTabAdresse& tab, const CAdressFelder& f, bool erweitert) {
  // At the end of the table there is no current record to write into, so nothing is assigned.
  if (!tab.IsOpen() || tab.Eof()) return false;
  // Without erweitert these five columns keep their stored contents and the values in f are
  // ignored.
  if (erweitert) {
    tab.m_MATCH.Assign(f.match);
    tab.m_EMAIL.Assign(f.email);
    tab.m_URL.Assign(f.url);
    tab.m_HANDY.Assign(f.handy);
    tab.m_DUMMY.Assign(f.dummy);
  }
  tab.m_NAME1.Assign(f.name1);
  tab.m_NAME2.Assign(f.name2);
  tab.m_STRASSE.Assign(f.strasse);
  tab.m_PLZ.Assign(f.plz);
  tab.m_ORT.Assign(f.ort);
  tab.m_LAND.Assign(f.land);
  tab.m_TELEFON.Assign(f.telefon);
  tab.m_TELEFAX.Assign(f.telefax);
  tab.m_ANSPRECH.Assign(f.ansprech);
  tab.m_BEMERKUNG.Assign(f.bemerkung);
  // Recomputed on each save, so that the key follows a changed Name 1. The search derives its key
  // with the same function, and the two must stay in step.
  tab.m_NAME1_SOUN.Assign(CDatenbank::NamePhoneticKey(plat::Trim(f.name1)));
  return tab.Flush() == db::kSuccess;
}

bool NeueAdresse(CTabAdresse& tab) { return tab.AppendBlank() == db::kSuccess; }

bool LoescheAdresse(CTabAdresse& tab) {
  db::Table* t = tab.Data();
  if (t == nullptr || tab.Eof()) return false;
  if (t->Delete() != db::kSuccess) return false;
  // Delete only marks the record; Pack removes it physically. Later records move up, so record
  // numbers held in lists or search hits no longer fit afterwards. Top runs even when packing
  // failed, to leave the table on a defined record.
  const bool gepackt = t->Pack() >= 0;
  tab.Top();
  return gepackt;
}

namespace {

// The first character of a UTF-8 text is a letter (ASCII or a Latin-1 capital or small letter).
bool BeginntMitBuchstabe(std::string_view text) {
  if (text.empty()) return false;
  char32_t c = 0;
  if (plat::DecodeUtf8(text, 0, c) == 0) return false;
  if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1 letters.
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

}  // namespace

bool IstSuchschluessel(std::string_view key) {
  if (!BeginntMitBuchstabe(key)) return false;
  char32_t c = 0;
  const std::size_t n = plat::DecodeUtf8(key, 0, c);
  // n is the byte length of the first character, two for an umlaut, so the length test below
  // counts the digits alone.
  const std::string_view ziffern = key.substr(n);
  return ziffern.size() == 3 &&
         std::all_of(ziffern.begin(), ziffern.end(), [](char z) { return z >= '0' && z <= '9'; });
}

std::vector<CAdressTreffer> SucheAdressen(CTabAdresse& tab, std::string_view begriff, std::size_t hoechstens) {
  std::vector<CAdressTreffer> treffer;
  if (!tab.IsOpen()) return treffer;
  // Takes the name from the current record, so the table must already stand on satz. Returns false
  // once the limit is reached, which ends the index loops.
  auto add = [&](long satz) {
    if (treffer.size() >= hoechstens) return false;
    treffer.push_back({tab.m_NAME1.Text(), satz});
    return true;
  };
  const std::string gross = plat::ToUpper(begriff);

  // The similarity search, only with a key of one letter and three digits: anything else could
  // not be a key and never reaches the query.
  const std::string key = CDatenbank::NamePhoneticKey(begriff);
  if (IstSuchschluessel(key)) {
    std::string oben = key;
    // Zeros stand for missing digits, so raising them to nines gives the upper end of the range:
    // M200 covers M200 to M299. A key without zeros, such as M254, stays the same and needs only
    // the exact seek.
    std::replace(oben.begin(), oben.end(), '0', '9');
    tab.SelectTag("SOUND");
    if (key == oben) {
      for (int rc = tab.Seek(key); rc == db::kSuccess; rc = tab.SeekNext(key))
        if (!add(tab.RecNo())) break;
    } else {
      const std::string von = tab.QueryText(key);
      const std::string bis = tab.QueryText(oben);
      tab.SetQuery("NAME1_SOUN>=" + von + " .and. NAME1_SOUN<=" + bis);
      for (int rc = tab.RelTop(); rc == db::kSuccess; rc = tab.RelSkip())
        if (!add(tab.RecNo())) break;
      // Removes the range condition again so that it does not stay on the table after this search.
      tab.SetQuery({});
    }
  }

  // The text search over whole records.
  tab.SelectTag("PRIMARY");
  if (!gross.empty()) {
    const long anzahl = tab.RecCount();
    // Goes by physical record number, starting at 1, and so meets deleted records too, which are
    // skipped below.
    for (long r = 1; r <= anzahl && treffer.size() < hoechstens; ++r) {
      if (tab.Go(r) != db::kSuccess) continue;
      const db::Table* t = tab.Data();
      if (t == nullptr || t->Deleted()) continue;
      // The first byte of a dBase record is its deletion mark, not text. The columns are searched
      // as one string, so a hit may lie in any of them.
      std::string satz = plat::ToUpper(plat::Cp1252ToUtf8(t->RecordBytes().substr(1)));
      if (satz.find(gross) != std::string::npos) add(r);
    }
  }
  return treffer;
}

std::string AdressMatchText(std::string_view match, std::string_view name1) {
  // Trailing blanks go first; otherwise the padding of a one-word name would count as its first
  // blank. With an empty match, "Firma Muster GmbH" gives "muster gmbh".
  std::string text = plat::TrimRight(match);
  if (plat::Trim(text).empty()) {
    const std::string name = plat::TrimRight(name1);
    const std::size_t blank = name.find(' ');
    text =
        plat::ToLower(blank == std::string::npos ? std::string_view(name) : std::string_view(name).substr(blank + 1));
  }
  return plat::TrimLeft(text);
}

std::string AdressListenZeile(std::string_view match, std::string_view name1, std::string_view ort, long satz) {
  const std::string m = AdressMatchText(match, name1);
  const std::string n = plat::TrimRight(name1);
  const std::string o = plat::TrimRight(ort);
  // Columns count characters, not bytes: a cut never splits an umlaut.
  return plat::FitColumn(m, 10, true) + " " + plat::FitColumn(n, 25, true) + " " + plat::FitColumn(o, 30, true) +
         plat::Format("\t\t\t\t\t\t\t\t%ld", satz);
}

long SatzAusAdressZeile(std::string_view zeile) {
  // Searching from the end finds the separator before the number even if a name contains a tab.
  const std::size_t tab = zeile.rfind('\t');
  if (tab == std::string_view::npos) return 0;
  return static_cast<long>(plat::AtoI(zeile.substr(tab + 1)));
}

void FuelleAdressListe(CTabAdresse& tab, CTabListSink& liste, long& gewaehlt) {
  liste.ResetContent();
  if (!tab.IsOpen()) return;
  for (int rc = tab.Top(); rc == db::kSuccess && !tab.Eof(); rc = tab.Skip(1)) {
    // 0 can mean "nothing chosen" because record numbers start at 1.
    if (gewaehlt == 0) gewaehlt = tab.RecNo();
    const std::string zeile = AdressListenZeile(tab.m_MATCH.Text(), tab.m_NAME1.Text(), tab.m_ORT.Text(), tab.RecNo());
    if (liste.AddString(zeile) < 0) break;
  }
}

bool PlzEingegeben(CTabPlzOrt& orte, CAdressFelder& felder, CTabListSink& ortsliste) {
  std::string ort = felder.ort;
  const bool genommen = orte.FillComboBox(felder.plz, ort, ortsliste);
  if (!genommen) return false;
  felder.ort = ort;
  // The result is ignored on purpose: an unknown region leaves the old one standing, but the place
  // has changed and the caller must show it.
  OrtGewaehlt(orte, felder);
  return true;
}

bool OrtGewaehlt(CTabPlzOrt& orte, CAdressFelder& felder) {
  std::string land;
  if (orte.LookupPlz(felder.plz, felder.ort, &land) <= CTabPlzOrt::kNichtGefunden) return false;
  felder.land = land;
  return true;
}

bool AdresseVorUebergabe(CTabAdresse& tab, const CAdressFelder& gezeigt, const CAdressFelder& geladen, bool erweitert,
                         unsigned frage) {
  // Compares all fields, including those of the second version, so one differing character is
  // enough to ask.
  if (gezeigt == geladen) return true;
  switch (QMessageBox(LoadString(frage), {}, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      if (SchreibeAdresse(tab, gezeigt, erweitert)) return true;
      QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
      return false;
    case IDNO: return true;
    // Cancel and any other answer count as a refusal, so the record is not handed over.
    default: return false;
  }
}
