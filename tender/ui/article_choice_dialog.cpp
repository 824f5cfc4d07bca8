/*
 * Lets the user pick one article line, searched either by article number or by system and
 * diameter. Both searches replace the lines held in m_Zeilen, and Zeige hands them to the grid,
 * which only points at them. The grid must therefore drop its rows before m_Zeilen is replaced or
 * destroyed. OK or a double click ends in OnUebernahme, which completes the current line, leaves
 * it in m_pGewaehlt and closes the dialog.
 */
#include "tender/ui/article_choice_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <stdexcept>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/tender_document.h"
#include "tender/ui/article_choice_row.h"
#include "tender/ui/core/quick_selection.h"
#include "tender/ui/grid_heads.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/velk_resources.h"
#include "uilib/window_message.h"

namespace {

constexpr int kNummerModus = 1022, kSystemModus = 1111, kNummerLabel = 1187, kNummer = 1012, kSystemLabel = 1173,
              kSystem = 1154, kDurchmLabel = 1191, kDurchm = 1155, kListe = 1151;
constexpr int kSichtbareZeilen = 10;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// Null when the control is missing or has another type; the constructor checks the results
// together.
template <class T>
T* Ctrl(const wxWindow* w, int id) {
  return dynamic_cast<T*>(w->FindWindow(id));
}

}  // namespace

CDlgArtikel::CDlgArtikel(wxWindow* parent, CVELKDoc& doc, CDaBa& db) : m_Doc(doc), m_Db(db) {
  VelkRessourcen().LoadDialog(this, parent, "1079");
  // The dialog's own controls, found before the grid brings a row editor with the same numbers.
  m_pNummerModus = Ctrl<wxRadioButton>(this, kNummerModus);
  m_pSystemModus = Ctrl<wxRadioButton>(this, kSystemModus);
  m_pNummerLabel = Ctrl<wxStaticText>(this, kNummerLabel);
  m_pNummer = Ctrl<wxTextCtrl>(this, kNummer);
  m_pSystemLabel = Ctrl<wxStaticText>(this, kSystemLabel);
  m_pSystem = Ctrl<wxChoice>(this, kSystem);
  m_pDurchmLabel = Ctrl<wxStaticText>(this, kDurchmLabel);
  m_pDurchm = Ctrl<wxChoice>(this, kDurchm);
  // The handlers use these pointers unchecked, so an incomplete template stops the construction
  // here.
  if (m_pNummerModus == nullptr || m_pSystemModus == nullptr || m_pNummerLabel == nullptr || m_pNummer == nullptr ||
      m_pSystemLabel == nullptr || m_pSystem == nullptr || m_pDurchmLabel == nullptr || m_pDurchm == nullptr)
    throw std::runtime_error("Vorlage 1079 unvollständig");

  // The grid in place of the list, with the row editor and its headings.
  m_pGitter = new CQUARNGrid(this, kListe);
  m_pEditor = new CLstDlgArtikel(m_pGitter);
  m_pGitter->SetRowDialog(m_pEditor);
  // Ten editor rows plus 4 pixels: an editor 20 pixels high gives 204.
  const int hoehe = m_pEditor->GetClientSize().GetHeight() * kSichtbareZeilen + 4;
  m_pGitter->SetMinSize(wxSize(m_pEditor->GetSize().GetWidth() + 24, hoehe));
  VelkRessourcen().AttachUnknownControl("1151", m_pGitter, this);
  m_pKoepfe = new wxPanel(this, wxID_ANY);
  m_pKoepfe->SetMinSize(wxSize(-1, 34));
  VelkRessourcen().AttachUnknownControl("koepfe1151", m_pKoepfe, this);
  SetzeKoepfe(*m_pKoepfe, *m_pGitter,
              {{1022, "Artikelnummer"},
               {1007, "Match"},
               {1008, "Artikelbezeichnung"},
               {1154, "System"},
               {1155, "Durch-\nmesser"},
               {1011, "Einzel-\npreis"}});

  // The document's systems, "alle" first.
  if (m_Doc.Systeme.empty()) m_Db.LoadSysteme(m_Doc.Systeme, true);
  // This extra first entry shifts the choice by one against Systeme; the searches therefore pass
  // the selected text, not the index.
  m_pSystem->Append(W(LoadString(15)));
  for (const CSystem& s : m_Doc.Systeme) m_pSystem->Append(W(s.Text(0)));

  m_pNummerModus->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnArtikelnummer(); });
  m_pSystemModus->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSystemDurchmesser(); });
  m_pNummer->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeArtNr(); });
  m_pSystem->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSystemGewaehlt(); });
  m_pDurchm->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDurchmesserGewaehlt(); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Ende(wxID_CANCEL); }, wxID_CANCEL);
  // A double click on a painted row makes it current, then takes it over as one on the editor.
  m_pGitter->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) {
    // Without a current row the double click is dropped; OnUebernahme would otherwise close the
    // dialog as cancelled.
    if (m_pGitter->GetCurRow() >= 0) SendeNachricht(m_pEditor, CLstDlgArtikel::kNachricht1070, 0, 0);
  });
  // A double click on a row reaches the dialog from the row editor.
  BindeNachricht(*this, CLstDlgArtikel::kNachricht1070, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    OnUebernahme();
    return 1;
  });

  // SetValue sends no radio event, so the handler is called directly to set the mode and hide the
  // system controls.
  m_pNummerModus->SetValue(true);
  OnArtikelnummer();
  // The size holds the grid, which stays hidden until a search finds lines.
  Layout();
  Fit();
  m_pGitter->Hide();
  Layout();
  CentreOnParent();
}

CDlgArtikel::~CDlgArtikel() {
  // The grid holds the lines without owning them: it forgets them before they go.
  if (m_pGitter != nullptr) {
    m_pGitter->RemoveAllRows();
    if (m_pEditor != nullptr) m_pEditor->OnKeinArtikel();
  }
}

// EndModal is allowed only while the dialog runs modally. Otherwise the result is kept as the
// return code and the window is just hidden, so the object and its lines live on.
void CDlgArtikel::Ende(int ergebnis) {
  if (IsModal()) {
    EndModal(ergebnis);
  } else {
    SetReturnCode(ergebnis);
    Hide();
  }
}

void CDlgArtikel::OnArtikelnummer() {
  m_nModus = kNachNummer;
  m_pNummer->Show();
  m_pNummerLabel->Show();
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_pSystemLabel, m_pSystem, m_pDurchmLabel, m_pDurchm}) w->Hide();
  Layout();
  m_pNummer->SetFocus();
}

void CDlgArtikel::OnSystemDurchmesser() {
  m_nModus = kNachSystem;
  // ChangeValue clears the field without a text event, so OnChangeArtNr does not run.
  m_pNummer->ChangeValue("");
  m_pNummer->Hide();
  m_pNummerLabel->Hide();
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_pSystemLabel, m_pSystem, m_pDurchmLabel, m_pDurchm}) w->Show();
  Layout();
  m_pSystem->SetFocus();
}

// Rows are added in the order of m_Zeilen, so a grid row number is also the index there;
// OnUebernahme depends on this. With no lines the editor is told so and the grid is hidden.
void CDlgArtikel::Zeige() {
  m_pGitter->RemoveAllRows();
  for (auto& z : m_Zeilen) m_pGitter->AddRow(z.get());
  if (m_Zeilen.empty()) {
    m_pEditor->OnKeinArtikel();
    m_pGitter->Hide();
  } else {
    m_pGitter->Show();
    // The first hit becomes current, so OK works at once without a click in the grid.
    m_pGitter->SetCurRow(0);
  }
  Layout();
}

// Runs on every change of the text, so the search follows the typing. An emptied field returns
// early and leaves the last result in place.
void CDlgArtikel::OnChangeArtNr() {
  const std::string text = m_pNummer->GetValue().utf8_string();
  if (text.empty()) return;
  {
    // The inner block ends the busy cursor before the message box below can open.
    wxBusyCursor warten;
    // The grid lets go of the lines before they are replaced.
    m_pGitter->RemoveAllRows();
    m_pEditor->OnKeinArtikel();
    m_Zeilen = velkui::ArtikelwahlNachNummer(m_Db, m_Doc, text);
    Zeige();
  }
  if (m_Zeilen.empty()) QMessageBox(LoadString(61453), "Artikelwahl", MB_OK | MB_ICONINFORMATION);
}

void CDlgArtikel::OnSystemGewaehlt() {
  if (m_pSystem->GetSelection() < 0) return;
  // The diameter text is remembered because the list is rebuilt for the new system. If the new
  // list has it too, it is selected again and the search runs at once; if not, nothing is selected
  // and the shown lines stay until a diameter is chosen.
  const std::string vorher = m_pDurchm->GetSelection() >= 0 ? m_pDurchm->GetStringSelection().utf8_string() : "";
  m_pDurchm->Clear();
  for (const auto& t : velkui::DurchmesserListe(m_Db, m_Doc.Systeme, m_pSystem->GetStringSelection().utf8_string()))
    m_pDurchm->Append(W(t));
  if (!vorher.empty()) m_pDurchm->SetStringSelection(W(vorher));
  // Selecting by code sends no choice event, so the search is started here.
  if (m_pDurchm->GetSelection() >= 0) FillListe();
}

void CDlgArtikel::OnDurchmesserGewaehlt() {
  // A diameter alone starts no search; a system must be selected as well.
  if (m_pSystem->GetSelection() >= 0) FillListe();
}

void CDlgArtikel::FillListe() {
  const std::string system = m_pSystem->GetSelection() >= 0 ? m_pSystem->GetStringSelection().utf8_string() : "";
  const std::string durchm = m_pDurchm->GetSelection() >= 0 ? m_pDurchm->GetStringSelection().utf8_string() : "";
  if (system.empty() && durchm.empty()) return;
  wxBusyCursor warten;
  // Same order as in OnChangeArtNr: the grid and the editor let go first, because the assignment
  // below destroys the old lines.
  m_pGitter->RemoveAllRows();
  m_pEditor->OnKeinArtikel();
  m_Zeilen = velkui::ArtikelwahlNachSystem(m_Db, m_Doc, m_Doc.Systeme, system, durchm);
  Zeige();
  // The focus moves to the grid only when there are hits; otherwise it stays on the choice for
  // another try.
  if (!m_Zeilen.empty()) m_pGitter->SetFocus();
}

void CDlgArtikel::OnUebernahme() {
  const int zeile = m_pGitter->GetCurRow();
  // OK without a current row, for example before any search, counts as a cancel and clears the
  // choice.
  if (zeile < 0 || zeile >= static_cast<int>(m_Zeilen.size())) {
    m_pGewaehlt = nullptr;
    Ende(wxID_CANCEL);
    return;
  }
  CVelkArtikel& gewaehlt = *m_Zeilen[static_cast<std::size_t>(zeile)];
  // Done only for the line taken over, not for every hit, and before the dialog ends so that the
  // caller finds it finished.
  velkui::ArtikelwahlLaenge(m_Db, gewaehlt);
  // Points into m_Zeilen without owning the line: it is valid until the next search or the end of
  // the dialog object, so the caller must use it before then.
  m_pGewaehlt = &gewaehlt;
  Ende(wxID_OK);
}
