/*
 * Turns a command number into a modal dialog and reports the command as handled even when the
 * dialog was cancelled or could not open. User data and the remark have functions of their own,
 * which write back only after OK; the dispatcher drops their answers. Database tables are reached
 * through the shared theDatenbank.
 */
#include "shell/ui/dialog_commands.h"

#include <wx/dialog.h>

#include "app/application.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "shell/ui/shell_dialogs.h"
#include "uilib/core/printer_setup.h"
#include "uilib/dlg_anwender.h"
#include "uilib/dlg_drucker_def.h"
#include "uilib/dlg_drucker_wahl.h"
#include "uilib/dlg_formular_konf.h"
#include "uilib/dlg_orte.h"
#include "uilib/remark_editor.h"

namespace {

// A table the dialog needs is not open: said once, nothing else happens.
void TabelleFehlt(const char* name) {
  QMessageBox(std::string("Die Tabelle ") + name + " ist nicht geöffnet.", {}, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool AnwenderDialog(CZenthorApp& app, wxWindow* parent) {
  CAnwenderDaten daten;
  // The program's texts by key, so the order of either list does not matter.
  for (int i = 0; i < CZenthorApp::ANWENDER_FELDER; ++i) {
    // A key for which AnwenderText gives null is skipped here and when writing back, so that text
    // keeps its old value.
    if (std::string* t = AnwenderText(daten, CZenthorApp::ANWENDER_SCHLUESSEL[i])) *t = app.m_strAnwender[i];
  }
  CDlgAnwender dlg(parent, daten, theDatenbank.m_pAnwender);
  if (dlg.ShowModal() != wxID_OK) return false;
  const CAnwenderDaten neu = dlg.Daten();
  for (int i = 0; i < CZenthorApp::ANWENDER_FELDER; ++i)
    if (const std::string* t = AnwenderText(neu, CZenthorApp::ANWENDER_SCHLUESSEL[i])) app.m_strAnwender[i] = *t;
  return true;
}

bool BemerkungDialog(CZenthorDoc& doc, wxWindow* parent) {
  theDatenbank.OpenBemerkung(true);
  bool geaendert = false;
  {
    // The inner block destroys the dialog, which was given the table, before OpenBemerkung(false)
    // runs.
    CDlgBemerk dlg(parent, doc.m_Bemerkung.m_strWert, theDatenbank.m_pBemerkung);
    // OK with an unchanged text counts as no change: the document stays untouched and the answer
    // is false.
    if (dlg.ShowModal() == wxID_OK && dlg.Ergebnis() != doc.m_Bemerkung.m_strWert) {
      doc.SetzeBemerkung(dlg.Ergebnis());
      geaendert = true;
    }
  }
  theDatenbank.OpenBemerkung(false);
  return geaendert;
}

bool FuehreDialogBefehlAus(int id, wxWindow* parent, CZenthorApp& app, CZenthorDoc* doc) {
  // A case added here also needs its number in kDialogBefehle.
  switch (id) {
    case qkcmd::ID_ORTE: {
      if (!theDatenbank.m_pPlzOrt) {
        TabelleFehlt("PLZORT");
        return true;
      }
      CDlgOrte dlg(parent, *theDatenbank.m_pPlzOrt);
      dlg.ShowModal();
      return true;
    }
    case qkcmd::ID_ANWENDER:
    case qkcmd::ID_LEGENDE: AnwenderDialog(app, parent); return true;
    case qkcmd::ID_FORMULAR: {
      // Without a document the dialog gets false, the same as for one that is not IsMehrfach.
      CDlgFormularKonf dlg(parent, doc != nullptr && doc->IsMehrfach());
      dlg.ShowModal();
      return true;
    }
    case qkcmd::ID_DRUCKER_DEFINIEREN: {
      CDlgDruckerDEF dlg(parent);
      dlg.ShowModal();
      return true;
    }
    case qkid::ID_FILE_PRINT_SETUP: {
      std::string fehler;
      const std::vector<std::string> drucker = VerfuegbareDrucker(&fehler);
      // With no printer to choose from, the message carries the reported error, or "keine Drucker"
      // when there is none.
      if (drucker.empty()) {
        QMessageBox(FormatString(19004, {"", fehler.empty() ? std::string("keine Drucker") : fehler}), {},
                    MB_OK | MB_ICONEXCLAMATION);
        return true;
      }
      CDlgDruckerWahl dlg(parent, drucker);
      dlg.ShowModal();
      return true;
    }
    case qkcmd::ID_VOREINSTELLUNGEN: VoreinstellungenDialog(app, parent); return true;
    case qkcmd::ID_BEARBEITEN:
      // Without a document the command does nothing but still counts as handled.
      if (doc) BemerkungDialog(*doc, parent);
      return true;
    default: return false;
  }
}
