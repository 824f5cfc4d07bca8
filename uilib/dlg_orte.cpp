/*
 * Shows the place table one record at a time and lets the user edit, add, delete, search and page
 * through it. The table's current position decides which record is shown: each command moves or
 * changes it and then calls Lade. Lade also keeps the loaded fields in m_Geladen, against which
 * later edits are compared. Paging and searching first pass through Verlassen, which can stop
 * them.
 */
#include "uilib/dlg_orte.h"

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "uilib/core/record_browsing.h"
#include "uilib/dlg_orte_search.h"

using namespace xrc_steuerung;

CDlgOrte::CDlgOrte(wxWindow* parent, CTabPlzOrt& tab) : CXrcDialog(parent, "1541"), m_Tab(tab) {
  if (!Geladen()) return;
  if (auto* hinweis = FindWindow(1556)) hinweis->SetForegroundColour(*wxRED);
  // The tips appear unless the profile entry is 0; a missing entry counts as 1.
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0) {
    const std::pair<int, const char*> tips[] = {{wxID_OK, "PLZ, geodätische Höhe und Ortsnamen übernehmen."},
                                                {wxID_HELP, "Hilfe über die Eingabemaske."},
                                                {wxID_CANCEL, "Eingabemaske verlassen, ohne Änderungen zu übernehmen."},
                                                {1052, "Neuen Datensatz anlegen, Ort speichern."},
                                                {1057, "Geänderten Ort speichern."},
                                                {1053, "Aktuellen Ort löschen."},
                                                {1056, "Ort suchen."},
                                                {1054, "Vorherigen Ort bearbeiten."},
                                                {1055, "Nachfolgenden Ort bearbeiten."}};
    for (const auto& [id, text] : tips)
      if (wxWindow* w = FindWindow(id)) w->SetToolTip(W(text));
  }
  Knopf(1052, &CDlgOrte::OnNeu);
  Knopf(1053, &CDlgOrte::OnLoeschen);
  Knopf(1057, &CDlgOrte::OnAktuell);
  Knopf(1056, &CDlgOrte::OnSuche);
  Knopf(1054, &CDlgOrte::OnZurueck);
  Knopf(1055, &CDlgOrte::OnVor);
  Knopf(wxID_OK, &CDlgOrte::OnOK);
  // Held in a replaceable function so that OnSuche does not depend on a real window. A cancelled
  // search answers 0, the same as no choice.
  m_Suche = [this](CTabPlzOrt& t) {
    CDlgOrteSearch suche(this, t);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0;
  };
  // The table is shared with the caller, so its position is set to the first record before
  // anything is loaded.
  m_Tab.Top();
  Lade();
  Fit();
}

COrtFelder CDlgOrte::Gezeigt() const { return {Text(1045), Text(1046), Text(1047), Text(1062)}; }

void CDlgOrte::Zeige(const COrtFelder& f) {
  SetText(1045, f.plz);
  SetText(1046, f.ort);
  SetText(1047, f.land);
  SetText(1062, f.hoehe);
  if (wxWindow* hinweis = FindWindow(1556)) hinweis->Show(HoeheUnbekannt(f));
  Layout();
}

void CDlgOrte::Lade() {
  // Past the end there is no record to read; the fields are then shown empty and the comparison
  // starts from empty fields too.
  m_Geladen = m_Tab.Eof() ? COrtFelder{} : LiesOrt(m_Tab);
  Zeige(m_Geladen);
}

void CDlgOrte::Melde(unsigned text) { xrc_steuerung::Melde(text); }

void CDlgOrte::OnNeu() {
  // On failure the method returns before Lade, so the user's input remains in the fields and can
  // be corrected.
  if (!NeuerOrt(m_Tab, Gezeigt())) {
    QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Lade();
}

void CDlgOrte::OnLoeschen() {
  LoescheOrt(m_Tab);
  Lade();
}

void CDlgOrte::OnAktuell() {
  if (!SchreibeOrt(m_Tab, Gezeigt())) QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
  // Runs after a failed write as well, so the fields then show the table's content again.
  Lade();
}

void CDlgOrte::OnSuche() {
  if (!Verlassen()) return;
  // Noted before the search, which works on the same table and may move its position.
  // NachOrtsSuche gets both numbers to settle which record is current afterwards.
  const long bisher = m_Tab.RecNo();
  const long gewaehlt = m_Suche ? m_Suche(m_Tab) : 0;
  NachOrtsSuche(m_Tab, gewaehlt, bisher);
  Lade();
}

// Past the end no record is shown that could be saved, so leaving is allowed at once.
bool CDlgOrte::Verlassen() { return m_Tab.Eof() || OrtVorUebergabe(m_Tab, Gezeigt(), m_Geladen, 19008); }

void CDlgOrte::OnZurueck() {
  if (!Verlassen()) return;
  // The check has to come before the paging call: once the table has moved, the edited fields
  // would belong to another record.
  Melde(BlaetternText(BlaettereZurueck(m_Tab)));
  Lade();
}

void CDlgOrte::OnVor() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereVor(m_Tab)));
  Lade();
}

void CDlgOrte::OnOK() {
  // Read once, so the fields checked against the table are the very ones returned as the result.
  const COrtFelder gezeigt = Gezeigt();
  // A refusal keeps the dialog open with the input unchanged.
  if (!m_Tab.Eof() && !OrtVorUebergabe(m_Tab, gezeigt, m_Geladen)) return;
  m_Ergebnis = gezeigt;
  Beende(wxID_OK);
}
