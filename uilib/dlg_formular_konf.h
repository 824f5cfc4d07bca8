// The form configuration ("Ausdruck konfigurieren") and the margin dialog ("Seitenränder") of the
// report's forms, with the margin value they edit.
#pragma once

#include <string>

#include "uilib/core/form_setup.h"
#include "uilib/xrc_dialog.h"

// A page margin [cm]: a decimal value limited to 0 .. 2 cm with the margin message. Unlike a
// calculation input, changing it leaves the document's calculated state alone: it is a print
// setting.
class CRandWert : public CWDouble {
 public:
  explicit CRandWert(int id = 0);
  using CWDouble::GetText;
  void SetText(const std::string& text) override;
};

// "Seitenränder" (`mitOptionen` false) and "Ausdruck konfigurieren" (true): two margin values
// in parsed edits and nine option values bound to the check boxes and the radio pair.
class CDlgFormularKonf : public CQuarnXrcDialog {
 public:
  // The configuration dialog for a document kind: the form and the form kind the program of
  // `parent` prints with (uilib/ui_program.h); none without a program.
  CDlgFormularKonf(wxWindow* parent, bool mehrfach);
  // The margin dialog for a given form.
  CDlgFormularKonf(wxWindow* parent, const std::string& formPfad);
  const std::string& FormPfad() const { return m_strForm; }
  // The values as the last store pass left them.
  CSeitenraender Raender() const;
  CDruckOptionen Optionen() const;
  CRandWert& Wert(int id) { return id == 1040 ? m_Links : m_Oben; }
  void OnAusdruckArt();
  void OnOK() { SaveAndEnd(); }
  // Margins outside 0 .. 2 cm are refused (the dialog stays open); else the form and the options
  // are written and the dialog ends.
  void SaveAndEnd() override;

 private:
  void Binde();
  void SetzeRaender(const CSeitenraender& r);
  void SetzeOptionen(const CDruckOptionen& o);
  void Zeige();
  bool m_bOptionen;
  bool m_bMehrfach = false;
  std::string m_strForm;
  CRandWert m_Oben{1039};
  CRandWert m_Links{1040};
  CWShort m_Optionen[9];
};

// The margin dialog of a given form on its own name.
class CDlgFormularRand : public CDlgFormularKonf {
 public:
  CDlgFormularRand(wxWindow* parent, const std::string& formPfad) : CDlgFormularKonf(parent, formPfad) {}
};
