/*
 * Runs a tender print together with its windows and registers the print commands with the main
 * frame. A print command ends in VelkDrucken, which first stores the open row edit, then gives the
 * print part a CVelkDruckFenster and judges the result code. While the print runs, the report
 * layer calls back into that object for the options or the preview. The preview renders one page
 * at a time from a document it only refers to. The uilib dialogs get their answers from one
 * CVelkUiProgramm that is shared by successive frames.
 */
#include "tender/ui/print_windows.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

#include "foundation/framework_commands.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/print_part.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/margins_dialog.h"
#include "tender/ui/print_options_dialog.h"
#include "tender/ui/print_options_standin.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/velk_gui_app.h"
#include "uilib/core/printer_setup.h"
#include "uilib/dlg_drucker_def.h"
#include "uilib/dlg_drucker_wahl.h"
#include "uilib/ui_program.h"

namespace {

// Print modes of the print part.
constexpr int kDrucker1 = 1, kDrucker2 = 2, kAuswahl = 4, kVorschau = 5;
// The help topic of the preview and of the print options.
constexpr int kHilfeDruck = 60, kHilfeDruckerDef = 437, kHilfeSeitenraender = 204, kHilfeDruckereinrichtung = 57606;
// Ids of the page buttons; ZeigeSeite finds the buttons again by them, so they need no members.
constexpr int kZurueck = 1301, kWeiter = 1302;

// The literals with umlauts go through here as well, because a plain char pointer would be
// converted with the current locale instead of UTF-8.
wxString W(const std::string& s) { return wxString::FromUTF8(s); }

}  // namespace

// The document is kept by reference, so it must outlive the dialog.
CVelkVorschau::CVelkVorschau(wxWindow* parent, const plat::report::PreviewDocument& dokument, const std::string& titel)
    : wxDialog(parent, wxID_ANY, W(titel.empty() ? std::string("Vorschau") : "Vorschau - " + titel), wxDefaultPosition,
               wxSize(620, 580), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_rDokument(dokument) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* leiste = new wxBoxSizer(wxHORIZONTAL);
  leiste->Add(new wxButton(this, kZurueck, W("< &Vorige Seite")), 0, wxALL, 4);
  leiste->Add(new wxButton(this, kWeiter, W("&Nächste Seite >")), 0, wxALL, 4);
  m_pZaehler = new wxStaticText(this, wxID_ANY, "");
  leiste->Add(m_pZaehler, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  // With wxID_CANCEL the button and the Escape key close the dialog through wxDialog's own
  // handling, so no handler is bound for it.
  leiste->Add(new wxButton(this, wxID_CANCEL, W("&Schließen")), 0, wxALL, 4);
  sizer->Add(leiste, 0, wxEXPAND);
  m_pFlaeche = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
  m_pFlaeche->SetBackgroundColour(wxColour(128, 128, 128));
  m_pSeite = new wxStaticBitmap(m_pFlaeche, wxID_ANY, wxBitmap());
  auto* innen = new wxBoxSizer(wxVERTICAL);
  innen->Add(m_pSeite, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
  m_pFlaeche->SetSizer(innen);
  m_pFlaeche->SetScrollRate(10, 10);
  sizer->Add(m_pFlaeche, 1, wxEXPAND);
  SetSizer(sizer);
  // Both buttons just step by one from the shown page; ZeigeSeite limits the result.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(m_nSeite - 1); }, kZurueck);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(m_nSeite + 1); }, kWeiter);
  // Comes after the controls are built, since ZeigeSeite uses the counter, the picture and the
  // scrolled area without testing them.
  ZeigeSeite(0);
  CentreOnParent();
}

void CVelkVorschau::ZeigeSeite(int seite) {
  const int n = m_rDokument.PageCount();
  // std::clamp needs its upper bound not below the lower one, so an empty document is handled
  // apart. With 3 pages, 5 becomes 2 and -1 becomes 0.
  m_nSeite = n > 0 ? std::clamp(seite, 0, n - 1) : 0;
  if (n > 0) {
    // A page as wide as the window leaves room for, at least readable.
    const double breiteMm = std::max(1.0, m_rDokument.PageWidthMm());
    // Pixels per millimetre: a client width of 600 leaves 560, and a page 210 mm wide then gets
    // about 2.67. Wider windows do not enlarge the page beyond 560 pixels, and the scale never
    // falls below 1. The width is read at each call, so a resized window counts from the next page
    // shown.
    const double proMm = std::max(1.0, std::min(560.0, double(GetClientSize().GetWidth()) - 40.0) / breiteMm);
    const plat::report::Image bild = m_rDokument.RenderPage(m_nSeite, proMm);
    // When rendering yields no image, the previous picture stays while the counter below still
    // moves on.
    if (!bild.Empty()) {
      wxImage img(bild.width, bild.height);
      for (int y = 0; y < bild.height; ++y)
        for (int x = 0; x < bild.width; ++x) {
          // Four bytes a pixel, rows without padding; the fourth byte is not used. At width 100
          // the pixel x 3, y 2 starts at (200 + 3) * 4 = 812. The cast keeps the product out of
          // int range limits.
          const std::size_t i = (std::size_t(y) * bild.width + x) * 4;
          img.SetRGB(x, y, bild.rgba[i], bild.rgba[i + 1], bild.rgba[i + 2]);
        }
      m_Bild = wxBitmap(img);
      m_pSeite->SetBitmap(m_Bild);
    }
  }
  // The label counts from 1, while m_nSeite counts from 0; an empty document shows "Seite 0 von
  // 0".
  m_pZaehler->SetLabel(W(plat::Format("Seite %d von %d", n > 0 ? m_nSeite + 1 : 0, n)));
  if (wxWindow* z = FindWindow(kZurueck)) z->Enable(m_nSeite > 0);
  if (wxWindow* w = FindWindow(kWeiter)) w->Enable(m_nSeite + 1 < n);
  // The new bitmap can have another size, so the scrollable area is measured again.
  m_pFlaeche->FitInside();
  Layout();
}

int CVelkDruckFenster::PrintOptionsDialog(plat::report::PrintOptionsRequest& request) {
  // The tender's own print options (kind, letterhead, which prices) first, then where it goes.
  if (!DruckOptionen(m_pEigner, m_Doc, nullptr)) return plat::report::kErrCancelled;
  // This overload sets the target in the request; its negative result for a cancel goes back to
  // the report layer unchanged.
  return DruckOptionen(m_pEigner, request, m_Doc);
}

// The preview is modal and gone before the return, so the request's document only has to live as
// long as this call.
int CVelkDruckFenster::ShowPreview(const plat::report::PreviewRequest& request) {
  if (request.document == nullptr) return plat::report::kErrState;
  CVelkVorschau vorschau(m_pEigner, *request.document, request.title);
  vorschau.ShowModal();
  return plat::report::kOk;
}

// No designer opens during a tender print; the request is answered with the state error.
int CVelkDruckFenster::Designer(const plat::report::DesignerRequest&) { return plat::report::kErrState; }

// A number other than 1 asks for the second printer. A missing entry reads as the empty default
// and counts as not defined.
bool DruckerDefiniert(int n) { return !plat::GetProfileString("LuL", n == 1 ? "Drucker1" : "Drucker2", "").empty(); }

bool VelkDrucken(CVelkGuiProgramm& app, int modus) {
  CVELKDoc& doc = app.Dokument();
  CVELKView* liste = app.Liste();
  // What was typed into the row editor is printed too.
  if (liste != nullptr && liste->Gitter() != nullptr) liste->Gitter()->UpdateRow(true);
  // Marks the document for the duration of the print; it is reset right after velk::Drucke
  // returns, before a message or an early return.
  doc.DruckAusListe = 1;
  CVelkDruckFenster fenster(app.Hauptfenster(), doc);
  // The view's help topic is swapped for the print topic and put back afterwards, so the old one
  // has to be read first.
  const int vorherHilfe = liste != nullptr ? liste->HilfeId() : 0;
  if (liste != nullptr) liste->SetHilfeId(kHilfeDruck);
  std::string fehler;
  const int r = velk::Drucke(doc, modus, &fenster, app.Hauptfenster(), fehler);
  if (liste != nullptr) liste->SetHilfeId(vorherHilfe);
  doc.DruckAusListe = 0;
  // Only -1 with a text is reported. Other negative results, such as a cancel, stay silent and
  // return false at the end.
  if (r == -1 && !fehler.empty()) {
    doc.Melde("Das Angebot kann nicht gedruckt werden: " + fehler, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (liste != nullptr) liste->Summen();
  return r >= 0;
}

void RegistriereDruckBefehle(CVelkMainFrame& frame, CVelkGuiProgramm& app) {
  CVelkGuiProgramm* programm = &app;
  // Asked anew on each call, so it follows the current view and document; the view is tested
  // before the document is looked at.
  const auto angebot = [programm] { return programm->Liste() != nullptr && programm->Dokument().ListeAktiv != 0; };
  frame.Registriere(
      velkcmd::ID_DRUCKEN, [programm] { VelkDrucken(*programm, kAuswahl); }, angebot);
  frame.Registriere(
      velkcmd::ID_VORSCHAU, [programm] { VelkDrucken(*programm, kVorschau); }, angebot);
  // The two direct printer commands also need their profile entry, which is read at each query, so
  // a newly defined printer counts without registering again.
  frame.Registriere(
      velkcmd::ID_DRUCKER1, [programm] { VelkDrucken(*programm, kDrucker1); },
      [angebot] { return angebot() && DruckerDefiniert(1); });
  frame.Registriere(
      velkcmd::ID_DRUCKER2, [programm] { VelkDrucken(*programm, kDrucker2); },
      [angebot] { return angebot() && DruckerDefiniert(2); });
  // The printer definition writes the tender's printer files, named by the program of the frame.
  // It outlives every frame and its windows (a frame's children may still ask it while the frame
  // is destroyed); each new frame takes it over.
  static CVelkUiProgramm uiProgramm;
  uiProgramm.SetzeHauptfenster(&frame);
  GibUiProgramm(frame, &uiProgramm);
  CVelkMainFrame* f = &frame;
  frame.Registriere(velkcmd::ID_DRUCKER_DEF, [f, programm] {
    CDlgDruckerDEF dlg(f);
    ZeigeModal(dlg, kHilfeDruckerDef, programm->Liste());
  });
  frame.Registriere(velkcmd::ID_SEITENRAND, [f, programm] {
    CDlgVelkFormularKonf dlg(f);
    ZeigeModal(dlg, kHilfeSeitenraender, programm->Liste());
  });
  // The printer set-up: the print server's printers with their paper and sides.
  frame.Registriere(qkid::ID_FILE_PRINT_SETUP, [f, programm] {
    std::string fehler;
    // An empty list ends in a message with the reported error, or "keine Drucker" without one; the
    // dialog is only built when there is something to choose.
    const std::vector<std::string> drucker = VerfuegbareDrucker(&fehler);
    if (drucker.empty()) {
      programm->Dokument().Melde(FormatString(19004, {"", fehler.empty() ? std::string("keine Drucker") : fehler}),
                                 MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    CDlgDruckerWahl dlg(f, drucker);
    ZeigeModal(dlg, kHilfeDruckereinrichtung, programm->Liste());
  });
}

bool CVelkUiProgramm::EnterGehtWeiter() const { return plat::GetProfileInt("Global", "Bedienung", 0) != 0; }

void CVelkUiProgramm::Hilfe(int) {}

bool CVelkUiProgramm::HilfeVorhanden() const { return false; }

wxWindow* CVelkUiProgramm::Hauptfenster() const { return m_pFrame; }

std::string CVelkUiProgramm::DruckFormular(bool) const { return {}; }

int CVelkUiProgramm::FormularArt() const { return 1; }

std::string CVelkUiProgramm::DruckerDatei(int n) const { return velk::DruckerDateiVon(n); }
