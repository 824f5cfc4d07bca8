// The report layer's windows: the preview of a finished print (pages, page turning, zoom, print,
// save as PDF, send by e-mail) and the print-options dialog (target, printer, copies, first page,
// export file and folder). Registered as the report layer's GUI hooks at start-up; the headless
// program registers nothing and the report layer then prints without asking.
//
// Both windows are modal: the print code deletes the preview pages as soon as the preview
// returns, and the options must be known before the print starts.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "platform/report/report.h"

class wxChoice;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
class wxScrolledWindow;

// The preview window.
class CBerichtVorschau : public wxDialog {
 public:
  // Zoom steps: percent of the page's real size; 0 fits the page width into the window.
  static const std::vector<int>& ZoomStufen();

  CBerichtVorschau(wxWindow* parent, const plat::report::PreviewRequest& request);

  int GetSeite() const { return m_nSeite; }
  int GetSeitenzahl() const;
  void ZeigeSeite(int index);
  // Zoom in percent (0: page width).
  void SetZoom(int prozent);
  int GetZoom() const { return m_nZoom; }
  // Is the action offered (not prohibited, and for e-mail a mail program exists)?
  bool IstAngeboten(plat::report::PreviewAction aktion) const;
  // Writes the pages as PDF; false with a German message in `fehler`.
  bool SpeichereAlsPdf(const std::string& pfad, std::string* fehler);
  // Prints the pages on the job's printer.
  bool Drucke(std::string* fehler);

  // Control ids of the preview's tool row.
  enum : int {
    ID_ERSTE = 7101,
    ID_ZURUECK,
    ID_WEITER,
    ID_LETZTE,
    ID_ZOOM,
    ID_DRUCKEN,
    ID_SPEICHERN,
    ID_EMAIL,
    ID_SEITENTEXT,
    ID_SEITENBILD,
  };

 private:
  void AktualisiereBild();
  double PixelProMm() const;

  plat::report::PreviewRequest m_request;
  int m_nSeite = 0;
  int m_nZoom = 0;
  wxScrolledWindow* m_pBild = nullptr;
  wxStaticText* m_pSeitenText = nullptr;
  wxChoice* m_pZoom = nullptr;
  wxBitmap m_Bitmap;
};

// The print-options dialog.
class CDruckOptionen : public wxDialog {
 public:
  enum : int {
    ID_ZIEL = 7201,
    ID_DRUCKER,
    ID_KOPIEN,
    ID_ERSTE_SEITE,
    ID_DATEI,
    ID_ORDNER,
    ID_DATEI_WAEHLEN,
    ID_ORDNER_WAEHLEN,
  };

  CDruckOptionen(wxWindow* parent, const plat::report::PrintOptionsRequest& request);

  // The choices written back into `request` (after OK).
  void Uebernimm(plat::report::PrintOptionsRequest& request) const;
  // Chooses a target by its place in the offered list.
  void WaehleZiel(plat::report::Target ziel);
  plat::report::Target GewaehltesZiel() const;

 private:
  void ZielGewechselt();
  bool TransferDataFromWindow() override;

  plat::report::PrintOptionsRequest m_request;
  wxChoice* m_pZiel = nullptr;
  wxChoice* m_pDrucker = nullptr;
  wxSpinCtrl* m_pKopien = nullptr;
  wxSpinCtrl* m_pErsteSeite = nullptr;
  wxTextCtrl* m_pDatei = nullptr;
  wxTextCtrl* m_pOrdner = nullptr;
  std::vector<std::string> m_Drucker;
};

// The hooks themselves.
class CBerichtFenster : public plat::report::UiHooks {
 public:
  // `designer`: the hooks that open the form designer (the shell's designer window, registered
  // before these); without them the designer answers "no user interface".
  explicit CBerichtFenster(plat::report::UiHooks* designer = nullptr) : m_pDesigner(designer) {}
  int PrintOptionsDialog(plat::report::PrintOptionsRequest& request) override;
  int ShowPreview(const plat::report::PreviewRequest& request) override;
  int Designer(const plat::report::DesignerRequest& request) override;

 private:
  plat::report::UiHooks* m_pDesigner;
};

// German name of a target as the dialog lists it.
std::string ZielName(plat::report::Target ziel);
