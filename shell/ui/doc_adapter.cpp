#include "shell/ui/doc_adapter.h"

#include <wx/docmdi.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <exception>
#include <filesystem>

#include "document/calc_document.h"
#include "document/commands.h"
#include "exchange/calculation_mail.h"
#include "exchange/document_save.h"
#include "exchange/exchange_modes.h"
#include "exchange/portal.h"
#include "exchange/project_database.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "pages/dlg_druck_ver_h.h"
#include "pages/legend_dialog.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "shell/ui/document_views.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "shell/ui/splitter_frame.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"

namespace {
// The info text that holds the legend of the proof of function.
constexpr int kInfoLegende = 50;
}  // namespace

// --- document -----------------------------------------------------------------------------------

CZenthorWxDoc::CZenthorWxDoc(CZenthorGuiApp& app, CZenthorDoc& doc) : m_App(app), m_pDok(&doc) { BindeBefehle(); }

CZenthorWxDoc::~CZenthorWxDoc() {
  // The window has gone: the calculation document leaves the program with it.
  if (m_pDok != nullptr) m_App.DokumentFensterGeschlossen(*this);
}

void CZenthorWxDoc::BindeBefehle() {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Berechne(); }, WxCommandId(qkcmd::ID_BERECHNEN));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OptimiereQuerschnitt(); }, WxCommandId(qkcmd::ID_OPTIMIEREN));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { RueckgaengigOderWieder(true); }, WxCommandId(qkcmd::ID_UNDO));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { RueckgaengigOderWieder(false); }, WxCommandId(qkcmd::ID_REDO));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SendeMail(); }, WxCommandId(qkid::ID_FILE_SEND_MAIL));
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (m_pDok != nullptr && m_App.FuehreLaufAus(*m_pDok, [this] { m_pDok->OnLageHosenstueck(); }))
          Aktualisiere(CZenthorView::kHintNeuZeichnen);
      },
      WxCommandId(qkcmd::ID_LAGE_HOSENSTUECK));
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (m_pDok != nullptr) OnTransferCalculation(*m_pDok);
        TitelAktualisieren();
      },
      WxCommandId(qkcmd::ID_UEBERGABE));

  // No second run starts while one is going on, in this window or another.
  auto ohneLauf = [this](wxUpdateUIEvent& e) { e.Enable(m_pDok != nullptr && !m_App.LaeuftBerechnung()); };
  Bind(wxEVT_UPDATE_UI, ohneLauf, WxCommandId(qkcmd::ID_BERECHNEN));
  Bind(wxEVT_UPDATE_UI, ohneLauf, WxCommandId(qkcmd::ID_OPTIMIEREN));
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) { e.Enable(m_pDok != nullptr && !m_App.LaeuftBerechnung() && m_pDok->CanUndo()); },
      WxCommandId(qkcmd::ID_UNDO));
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) { e.Enable(m_pDok != nullptr && !m_App.LaeuftBerechnung() && m_pDok->CanRedo()); },
      WxCommandId(qkcmd::ID_REDO));
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) {
        // Without a mail program the item is not in the menus (the frame leaves it out when it
        // builds them); an update handler never changes the menu the toolkit is walking.
        e.Enable(m_App.MailProgrammVorhanden() && m_pDok != nullptr && m_pDok->IstBerechnet());
      },
      WxCommandId(qkid::ID_FILE_SEND_MAIL));
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) {
        e.Enable(m_pDok != nullptr && !m_App.LaeuftBerechnung() && m_pDok->m_AufBau.m_Hosenstueck.m_nWert != 0);
      },
      WxCommandId(qkcmd::ID_LAGE_HOSENSTUECK));
  // The legend of the proof of function: the program's info text shown in its dialog (the
  // command's number is the user data's only while no calculation window is active).
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_pDok != nullptr); }, WxCommandId(qkcmd::ID_LEGENDE));
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (m_pDok == nullptr) return;
        CDlgLegende dlg(m_App.MainFrame(), CZenthorDoc::GetInfoText(kInfoLegende));
        dlg.ShowModal();
      },
      WxCommandId(qkcmd::ID_LEGENDE));
  BindeDruckverhaeltnisse(
      *this, [this] { return m_pDok; }, [this] { return m_App.LaeuftBerechnung(); },
      [this]() -> wxWindow* { return m_App.MainFrame(); });
}

bool CZenthorWxDoc::IsModified() const { return m_pDok != nullptr && m_pDok->IsModified(); }

void CZenthorWxDoc::Modify(bool mod) {
  if (m_pDok != nullptr && m_pDok->IsModified() != mod) m_pDok->SetModifiedFlag(mod);
  wxDocument::Modify(mod);
  TitelAktualisieren();
}

bool CZenthorWxDoc::OnSaveModified() {
  if (m_pDok == nullptr || !m_pDok->IsModified()) return true;
  if (AustauschModus().projektDatenbank) {
    // The calculation belongs to the project database: the question names its project there.
    const std::string projekt = m_pDok->m_Projekt.m_Nummer.m_strWert;
    switch (QMessageBox(FormatString(10886, {projekt}), {}, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDYES: return Save();
      case IDNO: return true;
      default: return false;
    }
  }
  const std::string name = GetUserReadableName().utf8_string();
  switch (QMessageBox("Änderungen in " + name + " speichern?", {}, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
  }
}

bool CZenthorWxDoc::Close() {
  // A running calculation keeps its window: the user is asked to stop it first.
  if (m_pDok != nullptr && !m_App.DarfSchliessen(*m_pDok)) return false;
  if (!SchliessCode(-3)) return false;
  return wxDocument::Close();
}

bool CZenthorWxDoc::OnCloseDocument() {
  // The contents belong to the calculation document, which goes with the adapter.
  NotifyClosing();
  return true;
}

std::string CZenthorWxDoc::Endung() const { return m_pDok != nullptr && m_pDok->IsMehrfach() ? "jx3" : "jx1"; }

std::string CZenthorWxDoc::Filter() const {
  const bool mehrfach = m_pDok != nullptr && m_pDok->IsMehrfach();
  return (mehrfach ? LoadString(1337) : LoadString(1336)) + "|*." + Endung();
}

bool CZenthorWxDoc::Save() {
  if (m_pDok == nullptr) return false;
  if (AustauschModus().projektDatenbank) {
    std::string fehler;
    if (!SpeichereInProjektDatenbank(*m_pDok, false, &fehler)) {
      if (!fehler.empty()) QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    TitelAktualisieren();
    return true;
  }
  if (m_pDok->GetPathName().empty()) return SaveAs();
  return OnSaveDocument(wxString::FromUTF8(m_pDok->GetPathName()));
}

bool CZenthorWxDoc::SaveAs() {
  if (m_pDok == nullptr) return false;
  CDateiWahl wahl;
  wahl.speichern = true;
  const std::string pfad = m_pDok->GetPathName();
  if (!pfad.empty()) {
    const std::filesystem::path datei(pfad);
    wahl.ordner = datei.parent_path().string();
    wahl.dateiname = datei.filename().string();
  } else {
    wahl.ordner = CZenthorDoc::DokumentOrdner();
    const std::string standard = m_pDok->GetStandardPfad(wahl.ordner);
    wahl.dateiname = std::filesystem::path(standard).filename().string();
  }
  wahl.filter = Filter();
  wahl.endung = Endung();
  const std::optional<std::string> ziel = WaehleDatei(GetDocumentWindow(), wahl);
  if (!ziel) return false;
  return OnSaveDocument(wxString::FromUTF8(*ziel));
}

bool CZenthorWxDoc::DoSaveDocument(const wxString& datei) {
  if (m_pDok == nullptr) return false;
  // The save stores the document and then writes its companion file (the installation's tag
  // text the tender program takes over) beside it, as every save of a calculation does.
  std::string fehler;
  const SpeicherErgebnis ergebnis = SpeichereBerechnung(*m_pDok, datei.utf8_string(), false, &fehler);
  if (ergebnis == SpeicherErgebnis::Fehlgeschlagen) {
    QMessageBox(fehler.empty() ? "Die Berechnung konnte nicht gespeichert werden." : fehler, {},
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // The calculation is saved; an old companion file beside it would hand the tender program an
  // outdated installation, so the user learns that it could not be renewed.
  if (ergebnis == SpeicherErgebnis::OhneBegleitdatei)
    QMessageBox("Die Berechnung wurde gespeichert.\n" + fehler, {}, MB_OK | MB_ICONEXCLAMATION);
  m_App.MerkeZuletztGeoeffnet(datei.utf8_string());
  // OnSaveDocument takes the new name after this; the title follows in Modify(false).
  return true;
}

bool CZenthorWxDoc::DoOpenDocument(const wxString&) {
  // Documents are read by the application object before they get a window.
  return false;
}

wxString CZenthorWxDoc::FensterTitel() const {
  wxString titel = m_pDok != nullptr && !m_pDok->GetPathName().empty()
                       ? wxFileNameFromPath(wxString::FromUTF8(m_pDok->GetPathName()))
                       : GetUserReadableName();
  if (IsModified()) titel += " *";
  return titel;
}

void CZenthorWxDoc::TitelAktualisieren() {
  for (wxView* v : GetViewsVector()) {
    if (auto* f = dynamic_cast<wxTopLevelWindow*>(v->GetFrame())) {
      if (f->GetTitle() != FensterTitel()) f->SetTitle(FensterTitel());
    }
  }
}

CDokumentAnsicht* CZenthorWxDoc::Ansicht() const {
  for (wxView* v : GetViewsVector()) {
    if (auto* f = dynamic_cast<CSplitterFrame*>(v->GetFrame())) return f->Ansicht();
  }
  return nullptr;
}

bool CZenthorWxDoc::SchliessCode(int code) {
  CDokumentAnsicht* ansicht = Ansicht();
  return ansicht == nullptr || ansicht->OnSchliessen(code);
}

void CZenthorWxDoc::Aktualisiere(int hint) {
  for (wxView* v : GetViewsVector()) {
    if (auto* f = dynamic_cast<CSplitterFrame*>(v->GetFrame())) {
      f->Aktualisiere(hint);
      break;
    }
  }
  TitelAktualisieren();
}

// --- commands -----------------------------------------------------------------------------------

void CZenthorWxDoc::Berechne() {
  if (m_pDok == nullptr) return;
  if (m_App.FuehreLaufAus(*m_pDok, [this] { m_pDok->OnBerechnung(); })) Aktualisiere(CZenthorView::kHintNeuZeichnen);
}

void CZenthorWxDoc::OptimiereQuerschnitt() {
  if (m_pDok == nullptr) return;
  if (m_App.FuehreLaufAus(*m_pDok, [this] { m_pDok->OnQuerschnittOptimieren(); }))
    Aktualisiere(CZenthorView::kHintNeuZeichnen);
}

void CZenthorWxDoc::RueckgaengigOderWieder(bool rueckgaengig) {
  if (m_pDok == nullptr || m_App.LaeuftBerechnung()) return;
  if (rueckgaengig ? !m_pDok->CanUndo() : !m_pDok->CanRedo()) return;
  // An open input page closes before the document under it is replaced.
  SchliessCode(-3);
  wxBusyCursor warten;
  if (rueckgaengig ? m_pDok->Undo() : m_pDok->Redo()) Aktualisiere(CZenthorView::kHintStruktur);
}

void CZenthorWxDoc::SendeMail() {
  if (m_pDok == nullptr || !m_pDok->IstBerechnet()) return;
  const auto& exportiere = m_App.Dienste().exportiereBericht;
  MailBerichtExport bericht = [&exportiere](CZenthorDoc& d, const std::string& format, const std::string& datei,
                                            std::string* fehler) {
    std::string f;
    const bool ok = exportiere && exportiere(d, format, datei, f);
    if (fehler != nullptr) *fehler = exportiere ? f : "Der Bericht kann nicht erstellt werden.";
    return ok;
  };
  OnFileSendMail(*m_pDok, FensterTitel().utf8_string(), bericht,
                 [] { return QMessageBox(MailFrageBerechnung(), {}, MB_YESNO | MB_ICONQUESTION) == IDYES; });
}

// --- view ---------------------------------------------------------------------------------------

bool CZenthorWxView::OnCreate(wxDocument* doc, long flags) {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(doc);
  if (adapter == nullptr || adapter->Dokument() == nullptr) return false;
  CZenthorGuiApp& app = adapter->App();
  CMainFrame* eltern = app.MainFrame();
  if (eltern == nullptr) return false;
  auto* frame = new CSplitterFrame(doc, this, eltern, *adapter->Dokument(), app.Ansichten());
  SetFrame(frame);
  frame->SetTitle(adapter->FensterTitel());
  if (frame->GetMenuBar() != nullptr) eltern->PasseMenueAn(*frame->GetMenuBar());
  frame->Show(true);
  return wxView::OnCreate(doc, flags);
}

bool CZenthorWxView::TryBefore(wxEvent& e) {
  const wxEventType art = e.GetEventType();
  if (art == wxEVT_MENU || art == wxEVT_UPDATE_UI || art == wxEVT_CHOICE) {
    auto* frame = dynamic_cast<CSplitterFrame*>(GetFrame());
    wxWindow* ansicht = frame != nullptr && !frame->IsBeingDeleted() ? frame->HauptAnsicht() : nullptr;
    if (ansicht != nullptr && !ansicht->IsBeingDeleted() && ansicht->ProcessWindowEventLocally(e)) return true;
  }
  return wxView::TryBefore(e);
}

void CZenthorWxView::OnUpdate(wxView* sender, wxObject* hint) {
  if (auto* adapter = dynamic_cast<CZenthorWxDoc*>(GetDocument())) adapter->TitelAktualisieren();
  wxView::OnUpdate(sender, hint);
}

void CZenthorWxView::OnActivateView(bool activate, wxView*, wxView*) {
  auto* adapter = dynamic_cast<CZenthorWxDoc*>(GetDocument());
  if (adapter == nullptr || adapter->Dokument() == nullptr) return;
  // The active window's document is the one queries prefer; a window that goes inactive lets go.
  if (activate)
    adapter->App().SetCurrentDocument(adapter->Dokument());
  else if (adapter->App().GetCurrentDocument() == adapter->Dokument())
    adapter->App().SetCurrentDocument(nullptr);
  // The main view shows its floating windows only while its window is the active one.
  auto* frame = dynamic_cast<CSplitterFrame*>(GetFrame());
  if (frame != nullptr && !frame->IsBeingDeleted()) {
    if (CDokumentAnsicht* ansicht = frame->Ansicht()) ansicht->OnAktivieren(activate);
  }
}

// --- template -----------------------------------------------------------------------------------

CZenthorDocTemplate::CZenthorDocTemplate(wxDocManager* manager, CZenthorGuiApp& app, const wxString& beschreibung,
                                         const wxString& filter, const wxString& endung)
    : wxDocTemplate(manager, beschreibung, filter, wxString(), endung, "CZenthorDoc", "CZenthorView", nullptr, nullptr,
                    wxTEMPLATE_VISIBLE),
      m_App(app) {}

wxDocument* CZenthorDocTemplate::DoCreateDocument() {
  if (m_pNaechstes == nullptr) return nullptr;
  CZenthorDoc* doc = m_pNaechstes;
  m_pNaechstes = nullptr;
  return new CZenthorWxDoc(m_App, *doc);
}

wxView* CZenthorDocTemplate::DoCreateView() { return new CZenthorWxView; }
