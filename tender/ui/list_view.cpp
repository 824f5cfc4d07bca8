/*
 * Builds the tender's list window and keeps it in step with the document. The tabs are empty
 * panels, one for each section; a single section page below them is given the section of the
 * selected tab by FuelleZeilen. The page reports back through callbacks set in OnCreate, for the
 * totals, the overview switch, the picture and the focus. ShowAbschnitte rebuilds the tabs after
 * sections have changed and blocks the tab event meanwhile. Summen has the document calculate and
 * then renews the totals line and the rows.
 */
#include "tender/ui/list_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <vector>

#include "platform/text/text.h"
#include "tender/model/row_base.h"
#include "tender/model/tender_document.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_form_view.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "tender/ui/velk_gui_app.h"

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

std::string Betrag(double wert) { return plat::Format("%.2f", wert); }

}  // namespace

CVELKView::~CVELKView() = default;

// The old help id is put back after the dialog, so calls may nest: an inner dialog returns the
// outer one's id. Without a view the dialog just runs.
int ZeigeModal(wxDialog& dialog, int hilfeKontext, CVELKView* ansicht) {
  const int vorher = ansicht != nullptr ? ansicht->HilfeId() : 0;
  if (ansicht != nullptr) ansicht->SetHilfeId(hilfeKontext);
  const int ergebnis = dialog.ShowModal();
  if (ansicht != nullptr) ansicht->SetHilfeId(vorher);
  return ergebnis;
}

bool CVELKView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CVelkMainFrame* frame = m_App.Hauptfenster();
  // Without a main frame there is no parent for the window, and the creation fails.
  if (frame == nullptr) return false;
  SetFrame(frame);
  m_pFenster = new CQUARNFormView(frame, 997, &m_App.Dokument(), 2);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* kopf = new wxBoxSizer(wxHORIZONTAL);
  m_pProjekt = new wxStaticText(m_pFenster, 1018, wxString::FromUTF8("Projekt: unbekannt"));
  kopf->Add(m_pProjekt, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  // The product picture of the current line.
  m_pBild = new wxStaticBitmap(m_pFenster, 1297, wxBitmap(), wxDefaultPosition, wxSize(64, 48));
  kopf->Add(m_pBild, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  m_pUebersicht = new wxCheckBox(m_pFenster, 1006, wxString::FromUTF8("Ü&bersicht"));
  kopf->Add(m_pUebersicht, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  sizer->Add(kopf, 0, wxEXPAND);
  m_pTabs = new wxNotebook(m_pFenster, 1001);
  sizer->Add(m_pTabs, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  // The section page below the tabs shows the selected tab's section.
  m_pSeite = new CDlgPageAbschnitte(m_pFenster, m_App.Dokument());
  m_pSeite->m_Summen = [this] { Summen(); };
  // The page switches the overview itself: flag, check box and page are set together here.
  // SetValue sends no check box event, so this does not run into SetUebersicht.
  m_pSeite->m_UebersichtSetzen = [this](bool an) {
    m_bUebersicht = an;
    if (m_pUebersicht != nullptr) m_pUebersicht->SetValue(an);
    m_pSeite->SetUebersicht(an);
  };
  m_pSeite->m_Bild = [this](const wxImage* bild) {
    if (m_pBild == nullptr) return;
    // A null picture empties the control.
    if (bild == nullptr) {
      m_pBild->SetBitmap(wxBitmap());
      return;
    }
    // Scaled into the control, its proportions kept.
    const double f = std::min(64.0 / bild->GetWidth(), 48.0 / bild->GetHeight());
    // The smaller factor keeps both sides inside 64 x 48: a 128 x 48 picture gets 0.5 and becomes
    // 64 x 24. A very flat one of 1000 x 5 gets 0.064, its height would be cut to 0, and max keeps
    // it at 1.
    m_pBild->SetBitmap(wxBitmap(bild->Scale(std::max(1, int(bild->GetWidth() * f)),
                                            std::max(1, int(bild->GetHeight() * f)), wxIMAGE_QUALITY_HIGH)));
  };
  m_pSeite->m_ZuDenReitern = [this] { m_pTabs->SetFocus(); };
  m_pSeite->m_NachDerSeite = [this] {
    // The first control after the tabs and their page that takes the focus, from the top again
    // when none follows.
    const wxWindowList& kinder = m_pFenster->GetChildren();
    // The candidates are put in order first: with the children A, B, page, C the result is C, A,
    // B. The page itself is left out.
    std::vector<wxWindow*> folge;
    bool danach = false;
    for (wxWindow* kind : kinder) {
      if (kind == m_pSeite) {
        danach = true;
        continue;
      }
      if (danach) folge.push_back(kind);
    }
    for (wxWindow* kind : kinder) {
      if (kind == m_pSeite) break;
      folge.push_back(kind);
    }
    // If no candidate can take the focus, it stays where it is.
    for (wxWindow* kind : folge)
      if (kind->IsShown() && kind->IsEnabled() && kind->AcceptsFocusFromKeyboard()) {
        kind->SetFocus();
        return;
      }
  };
  m_pZeilen = m_pSeite->Gitter();
  sizer->Add(m_pSeite, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  m_pSummen = new wxStaticText(m_pFenster, 1054, "");
  sizer->Add(m_pSummen, 0, wxEXPAND | wxALL, 4);
  BaueKnoepfe(*sizer);
  m_pFenster->SetSizer(sizer);
  m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
    e.Skip();
    // While ShowAbschnitte rebuilds the tabs, their page changes are no choice of the user and
    // must not fill the rows.
    if (m_bBaueTabs) return;
    // What was typed into the row editor reaches its line before the next section is shown.
    if (m_pZeilen != nullptr) m_pZeilen->UpdateRow(true);
    FuelleZeilen();
  });
  m_pUebersicht->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { SetUebersicht(e.IsChecked()); });
  // The window goes to the frame once it is complete; the tabs, rows, totals and project number
  // are filled afterwards.
  frame->SetzeAnsichtFenster(m_pFenster);
  ShowAbschnitte(0);
  Summen();
  ZeigeProjekt();
  return true;
}

void CVELKView::BaueKnoepfe(wxSizer& sizer) {
  // The dialogs' buttons as the program lists them (ListenKnopf): each runs its frame command and
  // is enabled as that command is.
  if (m_App.ListenKnoepfe().empty()) return;
  auto* reihe = new wxBoxSizer(wxHORIZONTAL);
  for (const auto& k : m_App.ListenKnoepfe()) {
    auto* knopf = new wxButton(m_pFenster, k.befehl, W(k.text));
    const int befehl = k.befehl;
    knopf->Bind(wxEVT_BUTTON, [this, befehl](wxCommandEvent&) {
      if (CVelkMainFrame* frame = m_App.Hauptfenster()) frame->Befehl(befehl);
    });
    // A copy, because the handler below outlives the loop. The condition may be empty, and the
    // button is then always visible.
    const auto sichtbar = k.sichtbar;
    if (sichtbar) knopf->Show(sichtbar());
    knopf->Bind(wxEVT_UPDATE_UI, [this, befehl, knopf, sichtbar](wxUpdateUIEvent& e) {
      CVelkMainFrame* frame = m_App.Hauptfenster();
      e.Enable(frame != nullptr && frame->Aktiv(befehl));
      // The update event comes again and again, so the window is laid out only when the visibility
      // really changes.
      if (sichtbar && knopf->IsShown() != sichtbar()) {
        knopf->Show(!knopf->IsShown());
        m_pFenster->Layout();
      }
    });
    reihe->Add(knopf, 0, wxRIGHT, 4);
  }
  sizer.Add(reihe, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
}

bool CVELKView::OnClose(bool deleteWindow) {
  // The view goes, the tender stays: wx's closing would close the document with it.
  if (deleteWindow && m_pFenster != nullptr) {
    // The frame gives up its pointer before the window is destroyed. With deleteWindow false the
    // window stays as it is.
    if (CVelkMainFrame* frame = m_App.Hauptfenster()) frame->SetzeAnsichtFenster(nullptr);
    m_pFenster->Destroy();
    m_pFenster = nullptr;
  }
  return true;
}

// All tabs are built anew from the document's sections. `tab` is brought into range: with three
// sections 7 becomes 2 and -1 becomes 0. The flag covers the rebuilding, and ChangeSelection sends
// no event, so the rows are filled by hand at the end.
void CVELKView::ShowAbschnitte(int tab) {
  if (m_pTabs == nullptr) return;
  m_bBaueTabs = true;
  m_pTabs->DeleteAllPages();
  const CVELKDoc& doc = m_App.Dokument();
  for (std::size_t i = 0; i < doc.Abschnitte.size(); ++i) m_pTabs->AddPage(new wxPanel(m_pTabs), "");
  SetTabTexte();
  if (m_pTabs->GetPageCount() > 0)
    m_pTabs->ChangeSelection(
        static_cast<std::size_t>(std::clamp(tab, 0, static_cast<int>(m_pTabs->GetPageCount()) - 1)));
  m_bBaueTabs = false;
  FuelleZeilen();
  m_pFenster->Layout();
}

void CVELKView::SetTabTexte() {
  const CVELKDoc& doc = m_App.Dokument();
  // Both counts limit the loop, as document and tabs may differ in number until the tabs are
  // rebuilt.
  for (std::size_t i = 0; i < doc.Abschnitte.size() && i < m_pTabs->GetPageCount(); ++i) {
    const std::string& bez = doc.Abschnitte[i]->Bezeichnung.m_strWert;
    // A section without a name shows its 1-based number: index 1 becomes "Abschnitt 2".
    m_pTabs->SetPageText(i, W(bez.empty() ? "Abschnitt " + std::to_string(i + 1) : bez));
  }
}

// No selection counts as the first tab, so the result is never negative.
int CVELKView::AktuellerTab() const { return m_pTabs != nullptr ? std::max(0, m_pTabs->GetSelection()) : 0; }

void CVELKView::SetUebersicht(bool an) {
  m_bUebersicht = an;
  // Setting the box from code raises no event, so the rows have to be filled here.
  if (m_pUebersicht != nullptr) m_pUebersicht->SetValue(an);
  FuelleZeilen();
}

int CVELKView::ZeilenAnzahl() const { return m_pZeilen != nullptr ? m_pZeilen->GetRowCount() : 0; }

void CVELKView::FuelleZeilen() {
  if (m_pSeite == nullptr) return;
  CVELKDoc& doc = m_App.Dokument();
  const int tab = m_pTabs->GetSelection();
  // The overview mode is handed over before the section, so the page already knows it when the
  // section arrives.
  m_pSeite->SetUebersicht(m_bUebersicht);
  // Without a matching section the page gets null rather than an index past the end.
  m_pSeite->ZeigeAbschnitt(tab >= 0 && tab < static_cast<int>(doc.Abschnitte.size())
                               ? doc.Abschnitte[static_cast<std::size_t>(tab)].get()
                               : nullptr);
}

void CVELKView::Summen() {
  CVELKDoc& doc = m_App.Dokument();
  // Has to run first: the amounts in the label are results of this calculation.
  doc.BerechneSummen();
  const std::string w = doc.Waehrung.m_strWert;
  if (m_pSummen != nullptr)
    m_pSummen->SetLabel(W("Netto: " + Betrag(doc.NettoNachRabatt) + " " + w +
                          "    MwSt: " + Betrag(doc.MwstBetrag.Betrag()) + " " + w +
                          "    Brutto: " + Betrag(doc.GesPreisBrutto.m_dWert) + " " + w));
  // The lines' totals changed: the rows are painted again where they stand.
  if (m_pZeilen != nullptr) m_pZeilen->Refresh();
}

void CVELKView::ZeigeProjekt() {
  const std::string nr = m_App.Dokument().Projekt.ProjektNr.m_strWert;
  // An empty project number shows the same "unbekannt" that the label starts with.
  if (m_pProjekt != nullptr) m_pProjekt->SetLabel(W("Projekt: " + (nr.empty() ? std::string("unbekannt") : nr)));
}
