/*
 * Lists the addresses for choosing or deleting one, with a preview of the selected address. The
 * record number is parsed back out of the row text, so the row format and SatzAusAdressZeile must
 * stay in step. The table's position moves with each selection and deletion.
 */
#include "uilib/dlg_adr_suche_v2.h"

#include <wx/font.h>
#include <wx/listbox.h>

#include "foundation/tab_office.h"
#include "uilib/core/address_records.h"

using namespace xrc_steuerung;

CDlgAdrSucheV2::CDlgAdrSucheV2(wxWindow* parent, CTabAdresse& tab)
    : CXrcDialog(parent, "1540"), m_Tab(tab), m_Liste(Fenster<wxListBox>(this, 1061)) {
  if (!Geladen()) return;
  Liste()->SetFont(wxFont(wxFontInfo(Liste()->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnAuswahl(); }, 1061);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1061);
  Knopf(wxID_OK, &CDlgAdrSucheV2::OnOK);
  Knopf(3, &CDlgAdrSucheV2::OnLoeschen);
  Fuelle();
  Fit();
}

wxListBox* CDlgAdrSucheV2::Liste() const { return Fenster<wxListBox>(this, 1061); }

void CDlgAdrSucheV2::Fuelle() { FuelleAdressListe(m_Tab, m_Liste, m_nGewaehlt); }

void CDlgAdrSucheV2::OnAuswahl() {
  // Cleared first, so a record that can't be reached leaves an empty preview instead of the
  // previous address.
  for (int id : {1042, 1043, 1044, 1223}) SetText(id, {});
  const int zeile = m_Liste.GetCurSel();
  if (zeile < 0) return;
  m_nGewaehlt = SatzAusAdressZeile(m_Liste.GetText(zeile));
  if (m_Tab.Go(m_nGewaehlt) != 0) return;
  SetText(1042, m_Tab.m_NAME1.Text());
  SetText(1043, m_Tab.m_NAME2.Text());
  SetText(1223, m_Tab.m_PLZ.Text() + " " + m_Tab.m_ORT.Text());
  SetText(1044, m_Tab.m_STRASSE.Text());
}

void CDlgAdrSucheV2::OnLoeschen() {
  const int zeile = m_Liste.GetCurSel();
  if (zeile < 0) return;
  const long satz = SatzAusAdressZeile(m_Liste.GetText(zeile));
  if (m_Tab.Go(satz) == 0) LoescheAdresse(m_Tab);
  // Forgotten before the refill, so neither Fuelle nor a later Gewaehlt() works with a deleted
  // record.
  if (satz == m_nGewaehlt) m_nGewaehlt = 0;
  Fuelle();
  Liste()->SetFocus();
}

void CDlgAdrSucheV2::OnOK() {
  const int zeile = m_Liste.GetCurSel();
  // Without a selected row the earlier m_nGewaehlt stays.
  if (zeile >= 0) m_nGewaehlt = SatzAusAdressZeile(m_Liste.GetText(zeile));
  Beende(wxID_OK);
}
