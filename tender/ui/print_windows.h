// The windows of a tender print: the preview of the offer's report pages and the windows the
// print part's report layer asks for while it prints (print options, preview), and the print
// commands of the list view that load the print part on demand.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <vector>

#include "platform/report/report.h"
#include "uilib/ui_program.h"

class wxStaticBitmap;
class wxStaticText;
class wxScrolledWindow;
class CVELKDoc;
class CVelkGuiProgramm;
class CVelkMainFrame;

// The preview: one page at a time, scaled to the window, with page buttons.
class CVelkVorschau : public wxDialog {
 public:
  CVelkVorschau(wxWindow* parent, const plat::report::PreviewDocument& dokument, const std::string& titel);

  int Seite() const { return m_nSeite; }
  int Seiten() const { return m_rDokument.PageCount(); }
  // Shows page `seite` (0-based; clamped to the pages).
  void ZeigeSeite(int seite);
  // The picture of the shown page.
  const wxBitmap& Bild() const { return m_Bild; }

 private:
  const plat::report::PreviewDocument& m_rDokument;
  wxScrolledWindow* m_pFlaeche = nullptr;
  wxStaticBitmap* m_pSeite = nullptr;
  wxStaticText* m_pZaehler = nullptr;
  wxBitmap m_Bild;
  int m_nSeite = 0;
};

// What the print part's report layer asks of the windows during a tender print.
class CVelkDruckFenster : public plat::report::UiHooks {
 public:
  CVelkDruckFenster(wxWindow* eigner, CVELKDoc& doc) : m_pEigner(eigner), m_Doc(doc) {}
  int PrintOptionsDialog(plat::report::PrintOptionsRequest& request) override;
  int ShowPreview(const plat::report::PreviewRequest& request) override;
  int Designer(const plat::report::DesignerRequest& request) override;

 private:
  wxWindow* m_pEigner;
  CVELKDoc& m_Doc;
};

// What the common dialogs ask of the tender program: the Enter option ([Global] "Bedienung"),
// the main window and the printer files of the tender forms. The program has no help book of its
// own here; the help topics go through the frame.
class CVelkUiProgramm : public CUiProgramm {
 public:
  // The main window the dialogs belong to (null: the toolkit's top window).
  void SetzeHauptfenster(wxWindow* frame) { m_pFrame = frame; }
  bool EnterGehtWeiter() const override;
  void Hilfe(int kontext) override;
  bool HilfeVorhanden() const override;
  wxWindow* Hauptfenster() const override;
  std::string DruckFormular(bool mehrfach) const override;
  int FormularArt() const override;
  std::string DruckerDatei(int n) const override;

 private:
  wxWindow* m_pFrame = nullptr;
};

// A print of the tender in print mode `modus` (1 printer 1, 2 printer 2, 4 with the print options,
// 5 the preview) through the print part; false after a message when it could not run.
bool VelkDrucken(CVelkGuiProgramm& app, int modus);

// True when [LuL] names printer `n` (1 or 2).
bool DruckerDefiniert(int n);

// The print commands 32781, 32782, 40039 and 40040, the page margins 32808 and the printer
// definition 41036.
void RegistriereDruckBefehle(CVelkMainFrame& frame, CVelkGuiProgramm& app);
