/*
 * Checks the dialogs behind the menu commands on two levels. The first tests call the command
 * function and the dialog functions directly with an application or document of their own; the
 * later ones send menu events to the main frame of the running program. A CDialogAntwort answers
 * the modal dialogs: its callback inspects or fills in the dialog and returns the button result.
 * It must exist before the command is issued, because the command does not return until its dialog
 * is closed. Several tests then check that Cancel has left files, program texts and document as
 * they were.
 */
#include "shell/ui/dialog_commands.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/richtext/richtextctrl.h>

#include <filesystem>

#include "app/application.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/legend_dialog.h"
#include "platform/rtf/rtf.h"
#include "tests/support/gui/gui_test.h"
#include "tests/uilib/core/dialog_test_support.h"
#include "uilib/core/user_data.h"
#include "uilib/dlg_anwender.h"
#include "uilib/remark_editor.h"

namespace {

class DialogCommands : public qktest::DialogTest {};

TEST_F(DialogCommands, EachCommandOpensItsDialog) {
  CZenthorApp app;
  std::vector<std::string> seen;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    seen.push_back(std::string(d.GetTitle().utf8_str()));
    return wxID_CANCEL;
  });
  // Neither a document nor a parent window is passed, so these commands have to work before any
  // calculation is open.
  for (int id : {qkcmd::ID_ANWENDER, qkcmd::ID_LEGENDE, qkcmd::ID_FORMULAR, qkcmd::ID_DRUCKER_DEFINIEREN,
                 qkcmd::ID_VOREINSTELLUNGEN})
    EXPECT_TRUE(FuehreDialogBefehlAus(id, nullptr, app, nullptr)) << id;
  // The second title is no slip: without a document ID_LEGENDE opens the user data, just like
  // ID_ANWENDER.
  EXPECT_EQ(seen, (std::vector<std::string>{"Anwenderdaten", "Anwenderdaten", "Ausdruck konfigurieren",
                                            "Drucker definieren", "Allgemeine Voreinstellungen"}));
  // False tells the caller that this command has no dialog here. Calculating is such a command.
  EXPECT_FALSE(FuehreDialogBefehlAus(qkcmd::ID_BERECHNEN, nullptr, app, nullptr));
  // Cancel left the settings as they were.
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

TEST_F(DialogCommands, TheUserDialogTakesAndGivesTheProgramsTexts) {
  CZenthorApp app;
  app.m_strAnwender[0] = "Kaminbau Ferbel";
  app.m_strAnwender[5] = "0123 4567";  // TEL
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // A cast to a reference throws if another kind of dialog turns up, so the test cannot go on
    // with the wrong one.
    auto& dlg = dynamic_cast<CDlgAnwender&>(d);
    EXPECT_EQ(dlg.Daten().tel, "0123 4567");
    EXPECT_EQ(dlg.Daten().fax, "");
    dlg.SetText(1043, "0123 4568");  // FAX
    // No button is clicked in this test, so the handler is called directly to take over the text
    // typed into the field; the return value only ends the dialog.
    dlg.OnOK();
    return wxID_OK;
  });
  ASSERT_TRUE(AnwenderDialog(app, nullptr));
  // Index 6 is the fax number, next to the telephone at 5. The change has to reach the program's
  // texts as well as the file.
  EXPECT_EQ(app.m_strAnwender[6], "0123 4568");
  EXPECT_EQ(LiesAnwenderDatei(AnwenderDatei()).fax, "0123 4568");
  // A field nobody touched in the dialog is written to the file too, from the program's text at
  // index 0.
  EXPECT_EQ(LiesAnwenderDatei(AnwenderDatei()).name1, "Kaminbau Ferbel");
}

TEST_F(DialogCommands, CancelInTheUserDialogLeavesTheFileAndTheProgramsTexts) {
  CAnwenderDaten gespeichert;
  gespeichert.name1 = "Kaminbau Ferbel";
  gespeichert.tel = "0123 4567";
  // The file has to exist beforehand, so that the comparison of its bytes at the end can show a
  // write.
  ASSERT_TRUE(SchreibeAnwenderDatei(gespeichert, AnwenderDatei()));
  const std::string vorher = qktest::ReadAll(AnwenderDatei());
  CZenthorApp app;
  // The program starts with the same texts as the file, so any later difference can only come from
  // the dialog.
  app.m_strAnwender[0] = "Kaminbau Ferbel";
  app.m_strAnwender[5] = "0123 4567";  // TEL
  int gezeigt = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto& dlg = dynamic_cast<CDlgAnwender&>(d);
    ++gezeigt;
    dlg.SetText(1039, "Abgastechnik Ruhla");  // a changed name 2 ...
    dlg.SetText(1042, "0123 4568");           // ... and telephone, then Cancel
    return wxID_CANCEL;
  });
  EXPECT_FALSE(AnwenderDialog(app, nullptr));
  // Without this count the test would also pass if no dialog had opened, since then nothing would
  // change either.
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(qktest::ReadAll(AnwenderDatei()), vorher);
  EXPECT_EQ(app.m_strAnwender[0], "Kaminbau Ferbel");
  // Name 2, which was changed in the dialog but never confirmed.
  EXPECT_EQ(app.m_strAnwender[1], "");
  EXPECT_EQ(app.m_strAnwender[5], "0123 4567");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DialogCommands, AChangedRemarkMarksTheDocumentModifiedAndKeepsItCalculated) {
  CZenthorDoc doc;
  doc.m_bBerechnet = 1;
  // The document counts as calculated before the dialog opens. A remark does not enter into the
  // results, so that state has to survive the change.
  doc.SetBerechnet(1);
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto& dlg = dynamic_cast<CDlgBemerk&>(d);
    dlg.Editor()->SetValue("Neue Bemerkung");
    dlg.OnOK();
    return wxID_OK;
  });
  EXPECT_TRUE(BemerkungDialog(doc, nullptr));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_bBerechnet, 1);
  // The remark is stored as RTF, so it is converted to plain text before it is compared with what
  // was typed.
  EXPECT_EQ(plat::rtf::RtfToPlainText(doc.m_Bemerkung.m_strWert), "Neue Bemerkung");
}

}  // namespace

#include <functional>

#include "exchange/report_forms.h"
#include "platform/profile/files.h"
#include "platform/report/report.h"
#include "shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/dlg_anwender.h"
#include "uilib/dlg_formular_konf.h"
#include "uilib/dlg_orte.h"

namespace {

using DialogCommandsOfTheFrame = ShellGuiTest;

TEST_F(DialogCommandsOfTheFrame, MenuCommandsOpenTheirDialogsAndTheDesignerOpensOnTheSamplesForm) {
  std::vector<std::string> seen;
  std::vector<std::string> objects;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    seen.push_back(std::string(d.GetTitle().utf8_str()));
    // FindWindow gives null in a dialog without this control, and the cast passes the null on, so
    // such dialogs add nothing to the list.
    if (auto* liste = dynamic_cast<wxListBox*>(d.FindWindow(5521)))
      for (unsigned i = 0; i < liste->GetCount(); ++i) objects.push_back(std::string(liste->GetString(i).utf8_str()));
    return wxID_CANCEL;
  });
  CMainFrame* frame = app_->MainFrame();
  ASSERT_NE(nullptr, frame);
  for (int id : {qkcmd::ID_ORTE, qkcmd::ID_FORMULAR}) {
    wxCommandEvent ev(wxEVT_MENU, WxCommandId(id));
    // ProcessEvent handles the event at once, including the modal dialog, so seen is complete
    // after the loop.
    frame->GetEventHandler()->ProcessEvent(ev);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Orte", "Ausdruck konfigurieren"}));

  // The report's designer on the sample's form, through the hook the windowed program registers.
  const std::string form = ZntFormularPfad(false);
  // The form's bytes are read before and after, because a cancelled designer must not rewrite the
  // bundled file.
  std::string before;
  ASSERT_TRUE(plat::ReadFile(form, before)) << form;
  plat::report::Job job;
  // Leaving the designer with Cancel is no error for the report job: the result is still kOk.
  EXPECT_EQ(job.DefineLayout("Designer", form), plat::report::kOk);
  EXPECT_EQ(seen.back(), "Designer");
  EXPECT_FALSE(objects.empty());
  std::string after;
  ASSERT_TRUE(plat::ReadFile(form, after));
  EXPECT_EQ(after, before);
}

}  // namespace

namespace {

// Each dialog command of the menus, sent to the main frame while the sample's window is open,
// opens its dialog on the bundled tables and settings.
TEST_F(DialogCommandsOfTheFrame, EveryDialogCommandOpensItsDialogOnTheBundledData) {
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(nullptr, doc);
  // Lets the events of the newly opened window run first, so the commands meet a finished frame.
  guitest::Verarbeite();
  struct Fall {
    int befehl;
    const char* titel;
    std::function<void(wxDialog&)> pruefe;  // what the dialog shows of the bundled data
  };
  // An empty title skips the title check, as for the remark editor, and an empty function means
  // that only the opening is checked.
  const Fall faelle[] = {
      {qkcmd::ID_ORTE, "Orte",
       [](wxDialog& d) { EXPECT_FALSE(dynamic_cast<CDlgOrte&>(d).Text(1046).empty()) << "a bundled place"; }},
      {qkcmd::ID_ANWENDER, "Anwenderdaten", {}},
      {qkcmd::ID_FORMULAR, "Ausdruck konfigurieren",
       [](wxDialog& d) { EXPECT_EQ(dynamic_cast<CDlgFormularKonf&>(d).FormPfad(), ZntFormularPfad(false)); }},
      {qkcmd::ID_DRUCKER_DEFINIEREN, "Drucker definieren", {}},
      {qkcmd::ID_VOREINSTELLUNGEN, "Allgemeine Voreinstellungen", {}},
      {qkcmd::ID_BEARBEITEN, "",
       [&](wxDialog& d) {
         // The remark editor on the document's remark.
         const std::string gezeigt(dynamic_cast<CDlgBemerk&>(d).Editor()->GetValue().utf8_str());
         EXPECT_EQ(gezeigt, plat::rtf::RtfToPlainText(doc->m_Bemerkung.m_strWert));
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.befehl);
    int dialoge = 0;
    // Created anew for each command, so the count starts at zero and the previous row's answer is
    // gone before the next dialog opens.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      ++dialoge;
      if (*f.titel != '\0') {
        EXPECT_EQ(std::string(d.GetTitle().utf8_str()), f.titel);
      }
      if (f.pruefe) f.pruefe(d);
      return wxID_CANCEL;
    });
    // Catches message boxes, which would otherwise stop the test waiting for a click; any box
    // counts as a failure below.
    guitest::CMeldungsAntwort boxen;
    wxCommandEvent ev(wxEVT_MENU, WxCommandId(f.befehl));
    app_->MainFrame()->GetEventHandler()->ProcessEvent(ev);
    guitest::Verarbeite();
    EXPECT_EQ(dialoge, 1);
    // front() is evaluated only when the check fails, and then there is at least one message.
    EXPECT_TRUE(boxen.Meldungen().empty()) << boxen.Meldungen().front().text;
  }
  EXPECT_FALSE(doc->IsModified()) << "cancelled dialogs change nothing";
  // In a calculation window the user data's number is the legend's: the legend dialog shows the
  // program's info text (without a calculation window it is "Anwender...", above).
  wxUpdateUIEvent legende(WxCommandId(qkcmd::ID_LEGENDE));
  app_->MainFrame()->GetEventHandler()->ProcessEvent(legende);
  // The first value says that a handler has set the state at all, the second that it was set to
  // enabled. Only both together show that the menu item is offered.
  EXPECT_TRUE(legende.GetSetEnabled() && legende.GetEnabled());
  std::vector<std::string> texte;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // The pointer form of the cast gives null for another dialog. The list then stays empty and
    // the size check below reports it.
    if (auto* l = dynamic_cast<CDlgLegende*>(&d)) texte.push_back(l->Text());
    EXPECT_EQ(d.GetTitle(), "Legende Funktionsnachweis");
    return static_cast<int>(wxID_OK);
  });
  wxCommandEvent ev(wxEVT_MENU, WxCommandId(qkcmd::ID_LEGENDE));
  app_->MainFrame()->GetEventHandler()->ProcessEvent(ev);
  guitest::Verarbeite();
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte[0], CZenthorDoc::GetInfoText(50));
}

}  // namespace
