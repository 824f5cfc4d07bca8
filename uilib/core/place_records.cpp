/*
 * Loads, saves, appends and deletes places in an open table and runs the search list over it. Each
 * list line ends in its record number, which is how a selection leads back to a record: Auswahl
 * reads it from the line and NachOrtsSuche goes there. Filling the list moves the table's current
 * record, so the caller must note the record number beforehand to be able to return.
 */
#include "uilib/core/place_records.h"

#include <algorithm>
#include <vector>

#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

COrtFelder LiesOrt(const CTabPlzOrt& tab) {
  COrtFelder f;
  f.plz = tab.m_PLZ.Text();
  f.ort = tab.m_ORT.Text();
  f.land = tab.m_LAND.Text();
  f.hoehe = plat::Format("%ld", tab.m_GEOH.Long());
  return f;
}

bool SchreibeOrt(CTabPlzOrt& tab, const COrtFelder& f) {
  if (!tab.IsOpen() || tab.Eof()) return false;
  tab.m_PLZ.Assign(f.plz);
  tab.m_ORT.Assign(f.ort);
  tab.m_LAND.Assign(f.land);
  tab.m_GEOH.assignLong(static_cast<long>(plat::AtoI(f.hoehe)));
  tab.m_HAND.assignBool(true);
  return tab.Flush() == db::kSuccess;
}

bool NeuerOrt(CTabPlzOrt& tab, const COrtFelder& felder) {
  if (tab.AppendBlank() != db::kSuccess) return false;
  return SchreibeOrt(tab, felder);
}

bool LoescheOrt(CTabPlzOrt& tab) {
  db::Table* t = tab.Data();
  if (t == nullptr || tab.Eof()) return false;
  if (t->Delete() != db::kSuccess) return false;
  // Delete only marks the record; Pack removes it and can shift the record numbers behind it, so
  // the position is set anew with Top.
  const bool gepackt = t->Pack() >= 0;
  tab.Top();
  return gepackt;
}

bool HoeheUnbekannt(const COrtFelder& felder) {
  return plat::AtoI(felder.hoehe) == -99 && !plat::Trim(felder.hoehe).empty();
}

std::string OrtsListenZeile(std::string_view plz, std::string_view ort, long satz, bool nachNamen) {
  // Columns count characters, not bytes: a cut never splits an umlaut.
  const std::string p = plat::FitColumn(plat::TrimRight(plz), 10, true);
  // The first call cuts to 40 characters, the second pads to 50, so the columns behind the place
  // line up.
  const std::string o = plat::FitColumn(plat::FitColumn(plat::TrimRight(ort), 40, false), 50, true);
  return nachNamen ? plat::Format("%s %s                             %ld", o.c_str(), p.c_str(), satz)
                   : plat::Format("%s %s                             %ld", p.c_str(), o.c_str(), satz);
}

long SatzAusOrtsZeile(std::string_view zeile) {
  // The number stands last, so blanks inside a place name do no harm: a line ending in " 17" gives
  // 17.
  const std::size_t blank = zeile.rfind(' ');
  if (blank == std::string_view::npos) return 0;
  return static_cast<long>(plat::AtoI(zeile.substr(blank + 1)));
}

void COrteSuche::SetSortierung(int sortierung, CTabListSink& liste) {
  sortierung_ = sortierung == kNachPlz ? kNachPlz : kNachNamen;
  liste.ResetContent();
  // Forgetting the first character makes the next FilterGeaendert refill the list even if the text
  // begins as before.
  erster_.clear();
}

int COrteSuche::FilterGeaendert(std::string_view text, CTabListSink& liste) {
  const std::string gross = plat::ToUpper(text);
  if (gross.empty()) return -1;
  char32_t c = 0;
  std::size_t n = plat::DecodeUtf8(gross, 0, c);
  // If nothing can be decoded, one byte is taken so that the key is never empty.
  if (n == 0) n = 1;
  const std::string erster = gross.substr(0, n);
  // Typing "M" fills the list from the table; going on to "MA" keeps the same first character and
  // only searches the lines.
  if (erster != erster_) {
    erster_ = erster;
    Fuelle(erster_, liste);
    return liste.GetCurSel();
  }
  const int zeile = liste.FindString(gross);
  if (zeile >= 0) {
    liste.SetCurSel(zeile);
    Auswahl(liste);
  }
  return zeile;
}

long COrteSuche::Auswahl(const CTabListSink& liste) {
  const int zeile = liste.GetCurSel();
  gewaehlt_ = zeile < 0 ? 0 : SatzAusOrtsZeile(liste.GetText(zeile));
  return gewaehlt_;
}

void COrteSuche::Fuelle(std::string_view erster, CTabListSink& liste) {
  liste.ResetContent();
  if (!tab_.IsOpen() || erster.empty()) return;
  const bool nachNamen = sortierung_ == kNachNamen;
  // The tag must be chosen before Seek, because the key is looked up in the selected order: place
  // names or postcodes.
  tab_.SelectTag(nachNamen ? "KEYORT" : "PLZ");
  std::vector<std::string> zeilen;
  for (int rc = tab_.Seek(erster); rc == db::kSuccess; rc = tab_.SeekNext(erster))
    zeilen.push_back(OrtsListenZeile(tab_.m_PLZ.Text(), tab_.m_ORT.Text(), tab_.RecNo(), nachNamen));
  // The list keeps its lines sorted, as the sorted list box of the dialog does.
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const std::string& a, const std::string& b) { return plat::CompareNoCase(a, b) < 0; });
  // A negative result means the list took no more; the lines added so far stay.
  for (const auto& z : zeilen)
    if (liste.AddString(z) < 0) break;
  tab_.SelectTag("PLZ");
}

bool OrtVorUebergabe(CTabPlzOrt& tab, const COrtFelder& gezeigt, const COrtFelder& geladen, unsigned frage) {
  // The comparison is by text, so a height of "0120" against a loaded "120" counts as a change.
  if (gezeigt == geladen) return true;
  switch (QMessageBox(LoadString(frage), {}, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      if (SchreibeOrt(tab, gezeigt)) return true;
      QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
      return false;
    case IDNO: return true;
    // Cancel and any other answer keep the dialog open, without saving.
    default: return false;
  }
}

bool NachOrtsSuche(CTabPlzOrt& tab, long gewaehlt, long bisher) {
  // A chosen record that cannot be reached also falls back to the earlier one.
  if (gewaehlt > 0 && tab.Go(gewaehlt) == db::kSuccess) return true;
  return tab.Go(bisher) == db::kSuccess;
}
