/*
 * Checks the translation between the program's message box codes and wxWidgets in both directions.
 * MeldungsStil turns button, icon and default flags into a wx style, and MeldungsAntwort turns the
 * wx answer back into the code that the requested button set expects. The last test follows the
 * whole path from QMessageBox through a wxMessageDialog to the returned code.
 */
#include "uilib/message_boxes.h"

#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "foundation/ui_hooks.h"
#include "tests/support/gui/gui_test.h"

namespace {

TEST(Meldungen, StyleCarriesButtonsIconAndDefault) {
  struct Fall {
    unsigned typ;
    long stil;
  };
  // MB_DEFBUTTON2 depends on the button set: the second button is No for MB_YESNO but Cancel for
  // MB_OKCANCEL.
  const Fall faelle[] = {
      {MB_OK, wxOK},
      {MB_OKCANCEL | MB_ICONQUESTION, wxOK | wxCANCEL | wxICON_QUESTION},
      {MB_YESNO | MB_ICONSTOP, wxYES_NO | wxICON_ERROR},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, wxYES_NO | wxCANCEL | wxICON_WARNING},
      {MB_YESNO | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT},
      {MB_OKCANCEL | MB_DEFBUTTON2, wxOK | wxCANCEL | wxCANCEL_DEFAULT},
      {MB_OK | MB_ICONINFORMATION, wxOK | wxICON_INFORMATION},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.stil, MeldungsStil(f.typ)) << std::hex << f.typ;
}

TEST(Meldungen, AnswersAreTheProgramsCodesForEveryButtonSet) {
  struct Fall {
    unsigned typ;
    int wxAntwort;
    int antwort;
  };
  // The same wx answer means different things per set: wxID_CANCEL becomes IDOK, IDNO, IDCANCEL or
  // IDIGNORE. The abort and retry sets are answered through Yes, No and Cancel.
  const Fall faelle[] = {
      {MB_OK, wxID_OK, IDOK},
      {MB_OK, wxID_CANCEL, IDOK},  // closed with the window's close box
      {MB_OKCANCEL, wxID_CANCEL, IDCANCEL},
      {MB_YESNO, wxID_YES, IDYES},
      {MB_YESNO, wxID_NO, IDNO},
      {MB_YESNO, wxID_CANCEL, IDNO},
      {MB_YESNOCANCEL, wxID_CANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, wxID_YES, IDABORT},
      {MB_ABORTRETRYIGNORE, wxID_NO, IDRETRY},
      {MB_ABORTRETRYIGNORE, wxID_CANCEL, IDIGNORE},
      {MB_RETRYCANCEL, wxID_YES, IDRETRY},
      {MB_RETRYCANCEL, wxID_NO, IDCANCEL},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.antwort, MeldungsAntwort(f.wxAntwort, f.typ)) << f.typ << " " << f.wxAntwort;
}

TEST(Meldungen, ProgramBoxesBecomeWxDialogsWithTextAndAnswer) {
  CWxMeldungen wx;
  wxString gezeigt;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto* box = dynamic_cast<wxMessageDialog*>(&d);
    // For another kind of dialog the text stays empty and the comparison below fails.
    if (box != nullptr) gezeigt = box->GetMessage();
    return wxID_NO;
  });
  EXPECT_EQ(IDNO, QMessageBox("Änderungen speichern?", {}, MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(wxString::FromUTF8("Änderungen speichern?"), gezeigt);
  EXPECT_EQ(1, antwort.Anzahl());
}

}  // namespace
