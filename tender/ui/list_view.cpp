#include "tender/ui/list_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/text/text.h"
#include "tender/model/row_base.h"
#include "tender/model/tender_document.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/velk_gui_app.h"

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// A cell of the grid's rows with its heading: the row editor's control of that id [pixels].
struct Spalte {
  int id;
  const char* kopf;
  int links, rechts;
  bool rechtsbuendig;
};
constexpr Spalte kSpalten[] = {
    {1024, "Pos", 0, 34, true},           {1022, "ArtikelNr.", 34, 170, false},   {1025, "LV-Nr.", 170, 220, false},
    {1007, "Matchcode", 220, 310, false}, {1008, "Bezeichnung", 310, 500, false}, {1011, "EP", 500, 565, true},
    {1010, "Anz", 565, 600, true},        {1023, "Rab.%", 600, 640, true},        {1032, "Zu.%", 640, 680, true},
    {1021, "GP", 680, 750, true},         {1087, "Alt", 750, 772, false},
};
constexpr int kZeilenHoehe = 22;

std::string Betrag(double wert) { return plat::Format("%.2f", wert); }

}  // namespace

CVELKView::~CVELKView() = default;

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
  if (frame == nullptr) return false;
  SetFrame(frame);
  m_pFenster = new wxPanel(frame, 997);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* kopf = new wxBoxSizer(wxHORIZONTAL);
  m_pProjekt = new wxStaticText(m_pFenster, 1018, wxString::FromUTF8("Projekt: unbekannt"));
  kopf->Add(m_pProjekt, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  m_pUebersicht = new wxCheckBox(m_pFenster, 1006, wxString::FromUTF8("Ü&bersicht"));
  kopf->Add(m_pUebersicht, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  sizer->Add(kopf, 0, wxEXPAND);
  m_pTabs = new wxNotebook(m_pFenster, 1001);
  sizer->Add(m_pTabs, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  // The column headings over the cells of the grid.
  auto* koepfe = new wxPanel(m_pFenster);
  koepfe->SetMinSize(wxSize(-1, 20));
  for (const Spalte& sp : kSpalten) {
    auto* t =
        new wxStaticText(koepfe, wxID_ANY, W(sp.kopf), wxPoint(sp.links + 2, 2), wxSize(sp.rechts - sp.links - 4, -1),
                         sp.rechtsbuendig ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0);
    t->SetForegroundColour(wxColour(0, 0, 128));
  }
  sizer->Add(koepfe, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
  m_pZeilen = new CQUARNGrid(m_pFenster, 1002);
  std::vector<velkui::CZelle> zellen;
  for (const Spalte& sp : kSpalten)
    zellen.push_back({sp.id,
                      sp.id == 1087 ? velkui::CZelle::Art::Knopf : velkui::CZelle::Art::Text,
                      {double(sp.links), 1, double(sp.rechts - 1), double(kZeilenHoehe - 1)},
                      "A"});
  m_pZeilen->SetZellen(std::move(zellen), kZeilenHoehe);
  m_pZeilen->m_Zusatztext = [](CQUARNListeGrid& z) {
    auto* a = dynamic_cast<CVelkArtikel*>(&z);
    return a != nullptr && !a->Zusatz.empty();
  };
  sizer->Add(m_pZeilen, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  m_pSummen = new wxStaticText(m_pFenster, 1054, "");
  sizer->Add(m_pSummen, 0, wxEXPAND | wxALL, 4);
  BaueKnoepfe(*sizer);
  m_pFenster->SetSizer(sizer);
  m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
    e.Skip();
    if (!m_bBaueTabs) FuelleZeilen();
  });
  m_pUebersicht->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { SetUebersicht(e.IsChecked()); });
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
    const auto sichtbar = k.sichtbar;
    if (sichtbar) knopf->Show(sichtbar());
    knopf->Bind(wxEVT_UPDATE_UI, [this, befehl, knopf, sichtbar](wxUpdateUIEvent& e) {
      CVelkMainFrame* frame = m_App.Hauptfenster();
      e.Enable(frame != nullptr && frame->Aktiv(befehl));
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
    if (CVelkMainFrame* frame = m_App.Hauptfenster()) frame->SetzeAnsichtFenster(nullptr);
    m_pFenster->Destroy();
    m_pFenster = nullptr;
  }
  return true;
}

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
  for (std::size_t i = 0; i < doc.Abschnitte.size() && i < m_pTabs->GetPageCount(); ++i) {
    const std::string& bez = doc.Abschnitte[i]->Bezeichnung.m_strWert;
    m_pTabs->SetPageText(i, W(bez.empty() ? "Abschnitt " + std::to_string(i + 1) : bez));
  }
}

int CVELKView::AktuellerTab() const { return m_pTabs != nullptr ? std::max(0, m_pTabs->GetSelection()) : 0; }

void CVELKView::SetUebersicht(bool an) {
  m_bUebersicht = an;
  if (m_pUebersicht != nullptr) m_pUebersicht->SetValue(an);
  FuelleZeilen();
}

int CVELKView::ZeilenAnzahl() const { return m_pZeilen != nullptr ? m_pZeilen->GetRowCount() : 0; }

void CVELKView::FuelleZeilen() {
  if (m_pZeilen == nullptr) return;
  m_pZeilen->RemoveAllRows();
  CVELKDoc& doc = m_App.Dokument();
  const int tab = m_pTabs->GetSelection();
  if (tab < 0 || tab >= static_cast<int>(doc.Abschnitte.size())) return;
  CVelkAbschnitt& abschnitt = *doc.Abschnitte[static_cast<std::size_t>(tab)];
  doc.AktAbschnitt = &abschnitt;
  // The shown lines are numbered from 1; with the overview only the lines with a quantity and
  // the text lines are shown.
  short pos = 0;
  // The lines are shown, not changed: a line shared with other sections of the same search is
  // numbered and shown as it stands, as the sum run numbers it; whatever changes a line takes it
  // through its place, which copies it into this section first.
  for (const auto& platz : abschnitt.Artikel) {
    CVelkArtikel* a = platz.Gemeinsam();
    if (m_bUebersicht && a->Menge.m_dWert == 0.0 && !a->Textbaustein) continue;
    a->PosNr.m_nWert = ++pos;
    m_pZeilen->AddRow(a);
  }
  m_pZeilen->SetCurRow(0);
}

void CVELKView::Summen() {
  CVELKDoc& doc = m_App.Dokument();
  doc.BerechneSummen();
  const std::string w = doc.Waehrung.m_strWert;
  if (m_pSummen != nullptr)
    m_pSummen->SetLabel(W("Netto: " + Betrag(doc.NettoNachRabatt) + " " + w +
                          "    MwSt: " + Betrag(doc.MwstBetrag.Betrag()) + " " + w +
                          "    Brutto: " + Betrag(doc.GesPreisBrutto.m_dWert) + " " + w));
  FuelleZeilen();
}

void CVELKView::ZeigeProjekt() {
  const std::string nr = m_App.Dokument().Projekt.ProjektNr.m_strWert;
  if (m_pProjekt != nullptr) m_pProjekt->SetLabel(W("Projekt: " + (nr.empty() ? std::string("unbekannt") : nr)));
}
