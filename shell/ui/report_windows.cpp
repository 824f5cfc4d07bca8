/*
 * Shows finished prints in a modal preview and asks for print options in a second modal dialog; a
 * hook object opens both for the report layer. In the preview, page turns, zoom changes and, at
 * page width, resizes all end in AktualisiereBild, which renders the current page into the bitmap
 * that the paint handler draws. The options dialog works on its own copy of the request, and the
 * chosen target decides which fields are enabled. Only after OK does Uebernimm write the choices
 * into the caller's request, so cancelling leaves it unchanged.
 */
#include "shell/ui/report_windows.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/mail/mail.h"
#include "platform/profile/profile.h"

namespace rep = plat::report;

namespace {

wxString U(const std::string& s) { return wxString::FromUTF8(s); }

// Defined by exclusion: a target added to the enumeration later counts as a file target, and so
// demands a file name, until it is named here.
bool IstDateiZiel(rep::Target t) { return t != rep::Target::Printer && t != rep::Target::Preview; }

// The page as a bitmap; an empty page stays a white sheet.
wxBitmap SeitenBitmap(const rep::PreviewDocument& doc, int index, double pixelProMm) {
  const rep::Image bild = doc.RenderPage(index, pixelProMm);
  if (bild.Empty()) {
    // At least one pixel each way, because an image needs a positive size. A 210 mm page at 96 dpi
    // (about 3.78 pixels per mm) becomes 793 pixels wide.
    const int b = std::max(1, static_cast<int>(doc.PageWidthMm() * pixelProMm));
    const int h = std::max(1, static_cast<int>(doc.PageHeightMm() * pixelProMm));
    wxImage weiss(b, h);
    weiss.SetRGB(wxRect(0, 0, b, h), 255, 255, 255);
    return wxBitmap(weiss);
  }
  wxImage img(bild.width, bild.height);
  unsigned char* rgb = img.GetData();
  const std::size_t n = static_cast<std::size_t>(bild.width) * bild.height;
  // Four bytes per pixel become three; the alpha byte is dropped, not blended. Pixel 2 is read
  // from bytes 8 to 10 and written to bytes 6 to 8. The source rows must follow each other without
  // padding.
  for (std::size_t i = 0; i < n; ++i) {
    rgb[3 * i] = bild.rgba[4 * i];
    rgb[3 * i + 1] = bild.rgba[4 * i + 1];
    rgb[3 * i + 2] = bild.rgba[4 * i + 2];
  }
  return wxBitmap(img);
}

}  // namespace

std::string ZielName(rep::Target ziel) {
  switch (ziel) {
    case rep::Target::Printer: return "Drucker";
    case rep::Target::Preview: return "Vorschau";
    case rep::Target::File: return "Druckdatei";
    case rep::Target::Pdf: return "PDF-Datei";
    case rep::Target::Html: return "HTML-Datei";
    case rep::Target::Rtf: return "RTF-Datei";
    case rep::Target::Jpeg: return "JPEG-Bilder";
  }
  return {};
}

// --- preview -------------------------------------------------------------------------------------

const std::vector<int>& CBerichtVorschau::ZoomStufen() {
  // The order matters: the zoom choice is filled from this list, and its selection index is used
  // to look the percentage up again. The leading 0 matches the initial selection and the initial
  // m_nZoom.
  static const std::vector<int> stufen = {0, 50, 75, 100, 150, 200};
  return stufen;
}

CBerichtVorschau::CBerichtVorschau(wxWindow* parent, const rep::PreviewRequest& request)
    : wxDialog(parent, wxID_ANY, U(request.title.empty() ? std::string("Seitenansicht") : request.title),
               wxDefaultPosition, wxSize(780, 580), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_request(request) {
  SetName("Seitenansicht");
  auto* leiste = new wxBoxSizer(wxHORIZONTAL);
  auto knopf = [&](int id, const char* text) {
    auto* b = new wxButton(this, id, U(text), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    leiste->Add(b, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    return b;
  };
  knopf(ID_ERSTE, "|<");
  knopf(ID_ZURUECK, "<");
  m_pSeitenText = new wxStaticText(this, ID_SEITENTEXT, wxString(), wxDefaultPosition, wxSize(110, -1),
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  leiste->Add(m_pSeitenText, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  knopf(ID_WEITER, ">");
  knopf(ID_LETZTE, ">|");
  wxArrayString zooms;
  for (int z : ZoomStufen()) zooms.Add(z == 0 ? wxString("Seitenbreite") : wxString::Format("%d %%", z));
  m_pZoom = new wxChoice(this, ID_ZOOM, wxDefaultPosition, wxDefaultSize, zooms);
  m_pZoom->SetSelection(0);
  leiste->Add(m_pZoom, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  leiste->AddStretchSpacer();
  // Prohibited actions are not offered at all.
  if (IstAngeboten(rep::PreviewAction::Print)) knopf(ID_DRUCKEN, "&Drucken");
  if (IstAngeboten(rep::PreviewAction::SaveAs)) knopf(ID_SPEICHERN, "Als &PDF speichern...");
  if (IstAngeboten(rep::PreviewAction::SendMail)) knopf(ID_EMAIL, "&E-Mail...");
  knopf(wxID_CLOSE, "&Schließen");

  m_pBild = new wxScrolledWindow(this, ID_SEITENBILD, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
  m_pBild->SetBackgroundColour(wxColour(128, 128, 128));
  m_pBild->SetScrollRate(10, 10);
  m_pBild->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(m_pBild);
    // Shifts the origin by the scroll position, so the page below is drawn in unscrolled
    // coordinates.
    m_pBild->DoPrepareDC(dc);
    if (m_Bitmap.IsOk()) {
      // Centres a narrow page and keeps a margin of 10 pixels for a wide one: in a window of 800
      // pixels a 500 pixel page starts at 150, while a 900 pixel page would give -50 and starts at
      // 10.
      const int x = std::max(10, (m_pBild->GetClientSize().GetWidth() - m_Bitmap.GetWidth()) / 2);
      dc.DrawBitmap(m_Bitmap, x, 10);
    }
  });
  m_pBild->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    // Only the page-width zoom depends on the window's size; at a fixed percentage the bitmap
    // stays valid.
    if (m_nZoom == 0) AktualisiereBild();
    e.Skip();
  });

  auto* spalte = new wxBoxSizer(wxVERTICAL);
  spalte->Add(leiste, 0, wxEXPAND);
  spalte->Add(m_pBild, 1, wxEXPAND);
  SetSizer(spalte);
  // Most of the screen, and all of it on the screen, whatever its size (800 x 600 included).
  const wxRect schirm = wxGetClientDisplayRect();
  // A twentieth of the space stays free on each side: an area of 800 x 600 gives a window of 720 x
  // 540 at 40, 30.
  SetSize(wxRect(schirm.x + schirm.width / 20, schirm.y + schirm.height / 20, schirm.width * 9 / 10,
                 schirm.height * 9 / 10));

  // The four page buttons pass their target index unchecked, since ZeigeSeite limits it to the
  // existing pages.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(0); }, ID_ERSTE);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(m_nSeite - 1); }, ID_ZURUECK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(m_nSeite + 1); }, ID_WEITER);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ZeigeSeite(GetSeitenzahl() - 1); }, ID_LETZTE);
  // A choice without a selection reports -1, which is raised to 0 and so means page width.
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { SetZoom(ZoomStufen()[std::max(0, m_pZoom->GetSelection())]); }, ID_ZOOM);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        std::string fehler;
        if (!Drucke(&fehler)) wxMessageBox(U(fehler), "Drucken", wxOK | wxICON_EXCLAMATION, this);
      },
      ID_DRUCKEN);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        wxFileDialog dlg(this, "Als PDF speichern", wxString(), "Bericht.pdf", "PDF-Dateien (*.pdf)|*.pdf",
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dlg.ShowModal() != wxID_OK) return;
        std::string fehler;
        if (!SpeichereAlsPdf(dlg.GetPath().utf8_string(), &fehler))
          wxMessageBox(U(fehler), "Speichern", wxOK | wxICON_EXCLAMATION, this);
      },
      ID_SPEICHERN);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // The attachment stays in the private temporary folder: the mail program reads it later.
        const std::string pfad = plat::PrivateTempFolder() + "/Bericht.pdf";
        std::string fehler;
        if (!SpeichereAlsPdf(pfad, &fehler)) {
          wxMessageBox(U(fehler), "E-Mail", wxOK | wxICON_EXCLAMATION, this);
          return;
        }
        plat::MailMessage nachricht;
        nachricht.subject = m_request.title;
        nachricht.attachments.push_back({pfad, "Bericht.pdf"});
        const plat::MailResult r = plat::SendMail(nachricht);
        // Every status but Handed is reported to the user with the mail layer's own error text.
        if (r.status != plat::MailStatus::Handed) wxMessageBox(U(r.error), "E-Mail", wxOK | wxICON_EXCLAMATION, this);
      },
      ID_EMAIL);

  // Comes last because it needs the page text, the tool buttons and the picture window to exist.
  ZeigeSeite(0);
}

int CBerichtVorschau::GetSeitenzahl() const {
  return m_request.document != nullptr ? m_request.document->PageCount() : 0;
}

// A prohibition wins over everything else. Printing also needs a print job and mailing a mail
// program. The constructor asks this before it makes the buttons, so a later change of the answer
// would not add or remove one.
bool CBerichtVorschau::IstAngeboten(rep::PreviewAction aktion) const {
  if (std::find(m_request.prohibited.begin(), m_request.prohibited.end(), aktion) != m_request.prohibited.end())
    return false;
  if (aktion == rep::PreviewAction::SendMail) return plat::IsMailAvailable();
  if (aktion == rep::PreviewAction::Print) return m_request.job != nullptr;
  return true;
}

void CBerichtVorschau::ZeigeSeite(int index) {
  const int n = GetSeitenzahl();
  // The empty document is handled apart, because clamp must not get an upper bound of -1. With 3
  // pages, index 3 becomes 2, the text reads "Seite 3 von 3" and both forward buttons are
  // disabled.
  m_nSeite = n == 0 ? 0 : std::clamp(index, 0, n - 1);
  m_pSeitenText->SetLabel(wxString::Format("Seite %d von %d", n == 0 ? 0 : m_nSeite + 1, n));
  if (auto* w = FindWindow(ID_ERSTE)) w->Enable(m_nSeite > 0);
  if (auto* w = FindWindow(ID_ZURUECK)) w->Enable(m_nSeite > 0);
  if (auto* w = FindWindow(ID_WEITER)) w->Enable(m_nSeite + 1 < n);
  if (auto* w = FindWindow(ID_LETZTE)) w->Enable(m_nSeite + 1 < n);
  AktualisiereBild();
}

void CBerichtVorschau::SetZoom(int prozent) {
  // Negative values fall back to 0, the page width.
  m_nZoom = std::max(0, prozent);
  const auto& stufen = ZoomStufen();
  const auto it = std::find(stufen.begin(), stufen.end(), m_nZoom);
  // Setting the selection from code raises no choice event, so this does not call itself again. A
  // percentage outside the steps, such as 120, is still applied, but the choice keeps showing its
  // previous entry.
  if (it != stufen.end()) m_pZoom->SetSelection(static_cast<int>(it - stufen.begin()));
  AktualisiereBild();
}

double CBerichtVorschau::PixelProMm() const {
  // Real size: the screen's resolution; page width: as wide as the window allows.
  const double bildschirm = 96.0 / 25.4;
  // 96 pixels per 25.4 mm is real size, so 50 % gives about 1.89 pixels per mm and a 210 mm page
  // is about 397 pixels wide.
  if (m_nZoom > 0) return bildschirm * m_nZoom / 100.0;
  const double breite = m_request.document != nullptr ? m_request.document->PageWidthMm() : 210.0;
  // The 40 pixels kept back exceed the two margins of 10 that the paint handler needs. A client
  // width of 880 leaves 840, which is 4 pixels per mm for a 210 mm page.
  const int verfuegbar = std::max(100, m_pBild->GetClientSize().GetWidth() - 40);
  // The limits keep the bitmap's size within reason for tiny windows and for very narrow pages;
  // the lower bound of 1 mm also prevents a division by zero.
  return std::clamp(verfuegbar / std::max(1.0, breite), 0.5, 8.0);
}

void CBerichtVorschau::AktualisiereBild() {
  if (m_request.document == nullptr || GetSeitenzahl() == 0) {
    // An invalid bitmap makes the paint handler draw nothing, and the virtual size below becomes
    // zero, so no scroll bars remain.
    m_Bitmap = wxBitmap();
  } else {
    m_Bitmap = SeitenBitmap(*m_request.document, m_nSeite, PixelProMm());
  }
  // The extra 20 pixels are the margin of 10 on either side of the page; the paint handler draws
  // at the same offset.
  const wxSize s = m_Bitmap.IsOk() ? wxSize(m_Bitmap.GetWidth() + 20, m_Bitmap.GetHeight() + 20) : wxSize(0, 0);
  m_pBild->SetVirtualSize(s);
  m_pBild->Refresh();
}

bool CBerichtVorschau::SpeichereAlsPdf(const std::string& pfad, std::string* fehler) {
  if (m_request.document == nullptr) {
    if (fehler) *fehler = "Keine Seiten";
    return false;
  }
  return m_request.document->WritePdf(pfad, fehler);
}

// Prints by way of a temporary PDF, using the printer and number of copies of the original job. It
// needs both the job and the pages, and reports failure with a message otherwise.
bool CBerichtVorschau::Drucke(std::string* fehler) {
  if (m_request.job == nullptr || m_request.document == nullptr) {
    if (fehler) *fehler = "Kein Druckauftrag";
    return false;
  }
  const std::string pfad = plat::PrivateTempFolder() + "/vorschau-druck.pdf";
  bool ok = m_request.document->WritePdf(pfad, fehler);
  if (ok)
    ok = rep::PrintPdfFile(pfad, m_request.job->Printer(), m_request.job->Options().copies, m_request.title, fehler);
  // The file is removed whether or not printing worked. The error code variant does not throw, and
  // a failed removal leaves the result as it is.
  std::error_code ec;
  std::filesystem::remove(pfad, ec);
  return ok;
}

// --- print options ---------------------------------------------------------------------------------

CDruckOptionen::CDruckOptionen(wxWindow* parent, const rep::PrintOptionsRequest& request)
    : wxDialog(parent, wxID_ANY, U(request.title.empty() ? std::string("Drucken/Export") : request.title)),
      m_request(request) {
  SetName("Druckoptionen");
  auto* raster = new wxFlexGridSizer(2, 6, 8);
  raster->AddGrowableCol(1);
  auto beschriftung = [&](const char* text) {
    raster->Add(new wxStaticText(this, wxID_ANY, U(text)), 0, wxALIGN_CENTER_VERTICAL);
  };

  wxArrayString ziele;
  for (rep::Target t : m_request.offered) ziele.Add(U(ZielName(t)));
  // With nothing offered, the request's own target becomes the single entry. The choice and
  // m_request.offered thus keep the same length and order, which WaehleZiel and GewaehltesZiel
  // rely on.
  if (m_request.offered.empty()) {
    m_request.offered.push_back(m_request.target);
    ziele.Add(U(ZielName(m_request.target)));
  }
  beschriftung("Ausgabe &auf:");
  m_pZiel = new wxChoice(this, ID_ZIEL, wxDefaultPosition, wxDefaultSize, ziele);
  raster->Add(m_pZiel, 1, wxEXPAND);

  std::string fehler;
  // The error text is not shown: with an empty printer list the dialog still offers the default
  // printer.
  m_Drucker = rep::ListPrinters(&fehler);
  wxArrayString drucker;
  drucker.Add("(Standarddrucker)");
  for (const std::string& d : m_Drucker) drucker.Add(U(d));
  beschriftung("D&rucker:");
  m_pDrucker = new wxChoice(this, ID_DRUCKER, wxDefaultPosition, wxDefaultSize, drucker);
  const auto it = std::find(m_Drucker.begin(), m_Drucker.end(), m_request.printer.name);
  // Entry 0 is the default printer, so a printer at index 2 of the list is entry 3. A name that is
  // no longer found selects the default.
  m_pDrucker->SetSelection(it == m_Drucker.end() ? 0 : static_cast<int>(it - m_Drucker.begin()) + 1);
  raster->Add(m_pDrucker, 1, wxEXPAND);

  beschriftung("&Kopien:");
  m_pKopien = new wxSpinCtrl(this, ID_KOPIEN, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 999,
                             std::max(1, m_request.options.copies));
  m_pKopien->Enable(m_request.options.offerCopies);
  raster->Add(m_pKopien, 0);

  beschriftung("Erste &Seitennummer:");
  m_pErsteSeite = new wxSpinCtrl(this, ID_ERSTE_SEITE, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                                 9999, std::max(1, m_request.options.firstPageNumber));
  // This is the only place that sets the state of this field; unlike the copies, it does not
  // depend on the target.
  m_pErsteSeite->Enable(m_request.options.offerFirstPage);
  raster->Add(m_pErsteSeite, 0);

  beschriftung("Export&datei:");
  auto* dateiZeile = new wxBoxSizer(wxHORIZONTAL);
  m_pDatei = new wxTextCtrl(this, ID_DATEI, U(m_request.exportFile));
  dateiZeile->Add(m_pDatei, 1, wxEXPAND);
  dateiZeile->Add(new wxButton(this, ID_DATEI_WAEHLEN, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                  wxLEFT, 4);
  raster->Add(dateiZeile, 1, wxEXPAND);

  beschriftung("Export&ordner:");
  auto* ordnerZeile = new wxBoxSizer(wxHORIZONTAL);
  m_pOrdner = new wxTextCtrl(this, ID_ORDNER, U(m_request.exportPath));
  ordnerZeile->Add(m_pOrdner, 1, wxEXPAND);
  ordnerZeile->Add(new wxButton(this, ID_ORDNER_WAEHLEN, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                   wxLEFT, 4);
  raster->Add(ordnerZeile, 1, wxEXPAND);

  auto* spalte = new wxBoxSizer(wxVERTICAL);
  spalte->Add(raster, 1, wxALL | wxEXPAND, 10);
  // Own labels: the toolkit's stock labels follow the desktop's language, not the program's.
  auto* knoepfe = new wxStdDialogButtonSizer();
  knoepfe->AddButton(new wxButton(this, wxID_OK, "OK"));
  knoepfe->AddButton(new wxButton(this, wxID_CANCEL, "Abbrechen"));
  knoepfe->Realize();
  spalte->Add(knoepfe, 0, wxALL | wxEXPAND, 10);
  SetSizerAndFit(spalte);
  // Widens the fitted dialog to at least 460 pixels and keeps its height.
  SetSize(wxSize(std::max(GetSize().GetWidth(), 460), GetSize().GetHeight()));

  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { ZielGewechselt(); }, ID_ZIEL);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        wxFileDialog dlg(this, "Exportdatei", m_pOrdner->GetValue(), m_pDatei->GetValue(), "*.*", wxFD_SAVE);
        if (dlg.ShowModal() != wxID_OK) return;
        // The chosen path is split over the two fields, so picking a file also replaces the
        // folder.
        m_pDatei->SetValue(dlg.GetFilename());
        m_pOrdner->SetValue(dlg.GetDirectory());
      },
      ID_DATEI_WAEHLEN);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        wxDirDialog dlg(this, "Exportordner", m_pOrdner->GetValue());
        if (dlg.ShowModal() == wxID_OK) m_pOrdner->SetValue(dlg.GetPath());
      },
      ID_ORDNER_WAEHLEN);

  // Runs after all controls exist, because it also enables or disables the fields and looks up the
  // two "..." buttons by id.
  WaehleZiel(m_request.target);
  CentreOnParent();
}

void CDruckOptionen::WaehleZiel(rep::Target ziel) {
  const auto it = std::find(m_request.offered.begin(), m_request.offered.end(), ziel);
  // A target that is not offered selects the first entry. The selection set here raises no event,
  // hence the direct call that follows.
  m_pZiel->SetSelection(it == m_request.offered.end() ? 0 : static_cast<int>(it - m_request.offered.begin()));
  ZielGewechselt();
}

rep::Target CDruckOptionen::GewaehltesZiel() const {
  const int i = m_pZiel->GetSelection();
  // Without a valid selection the target of the request still holds.
  return i >= 0 && i < static_cast<int>(m_request.offered.size()) ? m_request.offered[i] : m_request.target;
}

void CDruckOptionen::ZielGewechselt() {
  const bool datei = IstDateiZiel(GewaehltesZiel());
  m_pDrucker->Enable(!datei);
  // Copies need both a target that is no file and the permission of the request, so the permission
  // has to be tested again on every change.
  m_pKopien->Enable(!datei && m_request.options.offerCopies);
  m_pDatei->Enable(datei);
  m_pOrdner->Enable(datei);
  if (auto* w = FindWindow(ID_DATEI_WAEHLEN)) w->Enable(datei);
  if (auto* w = FindWindow(ID_ORDNER_WAEHLEN)) w->Enable(datei);
}

// The dialog's OK handling calls this, and false keeps the dialog open. Only the file name is
// demanded; the folder may stay empty. Trimming works on the returned copy, so the field keeps its
// text.
bool CDruckOptionen::TransferDataFromWindow() {
  if (IstDateiZiel(GewaehltesZiel()) && m_pDatei->GetValue().Trim().Trim(false).IsEmpty()) {
    wxMessageBox("Bitte geben Sie den Namen der Exportdatei an.", GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    return false;
  }
  return true;
}

// Disabled fields are read as well and return the value they were filled with, where copies and
// first page have been raised to at least 1.
void CDruckOptionen::Uebernimm(rep::PrintOptionsRequest& request) const {
  request.target = GewaehltesZiel();
  const int d = m_pDrucker->GetSelection();
  if (d > 0 && d <= static_cast<int>(m_Drucker.size())) {
    // Selecting the same printer again keeps its existing settings; only another name replaces
    // them with fresh ones. Entry d belongs to m_Drucker[d - 1], entry 0 resets to the default
    // printer, and no selection at all leaves the printer alone.
    if (request.printer.name != m_Drucker[d - 1]) request.printer = rep::PrinterSettings{m_Drucker[d - 1], {}};
  } else if (d == 0) {
    request.printer = rep::PrinterSettings{};
  }
  request.options.copies = m_pKopien->GetValue();
  request.options.firstPageNumber = m_pErsteSeite->GetValue();
  request.exportFile = m_pDatei->GetValue().utf8_string();
  request.exportPath = m_pOrdner->GetValue().utf8_string();
}

// --- hooks -----------------------------------------------------------------------------------------

int CBerichtFenster::PrintOptionsDialog(rep::PrintOptionsRequest& request) {
  CDruckOptionen dlg(static_cast<wxWindow*>(request.owner), request);
  if (dlg.ShowModal() != wxID_OK) return rep::kErrCancelled;
  dlg.Uebernimm(request);
  return rep::kOk;
}

int CBerichtFenster::ShowPreview(const rep::PreviewRequest& request) {
  if (request.document == nullptr) return rep::kErrState;
  CBerichtVorschau dlg(static_cast<wxWindow*>(request.owner), request);
  // Blocks until the window is closed, so the pages behind the request's pointer must live that
  // long. How it was closed does not matter to the caller.
  dlg.ShowModal();
  return rep::kOk;
}

int CBerichtFenster::Designer(const rep::DesignerRequest& request) {
  return m_pDesigner != nullptr ? m_pDesigner->Designer(request) : rep::kErrNoUserInterface;
}
