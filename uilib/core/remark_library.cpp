/*
 * Lists, loads, stores and deletes the text modules of the remark table. The record number at the
 * end of each list line is the only link from the list to the table: BemerkungsZeile writes it and
 * SatzAusBemerkungsZeile reads it back. Packing renumbers records, so LoescheTextbaustein only
 * marks its record and the other lines stay valid until PackeBemerkungen runs. Most operations
 * move the table's current record and do not restore it.
 */
#include "uilib/core/remark_library.h"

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

std::string BemerkungsZeile(std::string_view match, std::string_view text, long satz) {
  std::string kurz(text);
  for (char& c : kurz)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  const std::string m = plat::TrimRight(match);
  // Columns count characters, not bytes: a cut never splits an umlaut.
  return plat::FitColumn(m, 20, true) + " " + plat::FitColumn(kurz, 50, false) + plat::Format("%30s%ld", "", satz);
}

// Blanks inside the match code or the remark do no harm, because the number comes last: a line
// ending in "   42" gives 42.
long SatzAusBemerkungsZeile(std::string_view zeile) {
  const std::size_t blank = zeile.rfind(' ');
  if (blank == std::string_view::npos) return 0;
  return static_cast<long>(plat::AtoI(zeile.substr(blank + 1)));
}

void FuelleBemerkungsListe(CTabBemerkung& tab, CTabListSink& liste) {
  liste.ResetContent();
  std::vector<std::string> zeilen;
  // All lines are collected first because they can be sorted only when complete. Each begins with
  // the match code, which therefore decides the order before the remark does; case is ignored, and
  // lines that compare equal keep the table's order.
  for (int rc = tab.Top(); rc == db::kSuccess && !tab.Eof(); rc = tab.Skip(1))
    zeilen.push_back(BemerkungsZeile(tab.m_MATCH.Text(), tab.m_BEMERKUNG.MemoText(), tab.RecNo()));
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const std::string& a, const std::string& b) { return plat::CompareNoCase(a, b) < 0; });
  for (const auto& z : zeilen)
    if (liste.AddString(z) < 0) break;
}

std::string TextbausteinText(const CTabBemerkung& tab) {
  std::string rtf = tab.m_RTFBEMERK.MemoText();
  if (!plat::Trim(rtf).empty()) return rtf;
  return tab.m_BEMERKUNG.MemoText();
}

std::string LadeTextbaustein(CTabBemerkung& tab, const CTabListSink& liste) {
  const int zeile = liste.GetCurSel();
  const long satz = zeile < 0 ? 0 : SatzAusBemerkungsZeile(liste.GetText(zeile));
  // No selection gives record 0 and takes the same way to the first module as a record that cannot
  // be reached.
  if (satz <= 0 || tab.Go(satz) != db::kSuccess) {
    if (tab.Top() != db::kSuccess || tab.Eof()) return {};
  }
  return TextbausteinText(tab);
}

long GleicherMatchcode(CTabBemerkung& tab, std::string_view code) {
  const long anzahl = tab.RecCount();
  // Going by record number makes the lowest matching number win, whatever order the table is
  // browsed in. Records marked as deleted do not block a code.
  for (long r = 1; r <= anzahl; ++r) {
    if (tab.Go(r) != db::kSuccess) continue;
    if (tab.Data() != nullptr && tab.Data()->Deleted()) continue;
    if (plat::Trim(tab.m_MATCH.Text()) == code) return r;
  }
  return 0;
}

bool SpeichereTextbaustein(CTabBemerkung& tab, std::string_view code, std::string_view text, std::string_view rtf,
                           long ersetzt) {
  db::Table* t = tab.Data();
  bool ok = t != nullptr && tab.AppendBlank() == db::kSuccess;
  long neu = 0;
  if (ok) {
    // Stays 0 when no record was appended, which tells the clean-up below that there is nothing to
    // take out.
    neu = tab.RecNo();
    tab.m_MATCH.Assign(code);
    tab.m_BEMERKUNG.Assign(text);
    tab.m_RTFBEMERK.Assign(rtf);
    ok = tab.Flush() == db::kSuccess;
  }
  if (!ok) {
    // A blank record the refused write left behind is taken out again.
    if (t != nullptr && neu > 0 && tab.Go(neu) == db::kSuccess && plat::Trim(tab.m_MATCH.Text()).empty()) {
      t->Delete();
      t->Pack();
    }
    QMessageBox(LoadString(194), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // No pack has run on this path yet, so `ersetzt` still names the same record as when the caller
  // found it. The comparison with `neu` keeps the module just stored from being deleted.
  if (ersetzt > 0 && ersetzt != neu && tab.Go(ersetzt) == db::kSuccess) {
    t->Delete();
    t->Pack();
  }
  return true;
}

bool LoescheTextbaustein(CTabBemerkung& tab, CTabListSink& liste) {
  const int zeile = liste.GetCurSel();
  if (zeile < 0) return false;
  const long satz = SatzAusBemerkungsZeile(liste.GetText(zeile));
  if (satz <= 0 || tab.Go(satz) != db::kSuccess || tab.Data() == nullptr) return false;
  if (tab.Data()->Delete() != db::kSuccess) return false;
  // The list keeps its other lines; rebuild it without the removed one.
  std::vector<std::string> rest;
  for (int i = 0; i < liste.GetCount(); ++i)
    if (i != zeile) rest.push_back(liste.GetText(i));
  liste.ResetContent();
  for (const auto& z : rest) liste.AddString(z);
  return true;
}

// Only a negative result of the pack is a failure; 0 counts as success.
bool PackeBemerkungen(CTabBemerkung& tab) { return tab.Data() != nullptr && tab.Data()->Pack() >= 0; }
