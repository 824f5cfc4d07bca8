// The e-mail command of the windows with a stand-in mail program: the format dialog's choices
// ("Alle" never shown, refused if chosen), the format's own dialog (print options, GAEB options)
// whose cancel sends nothing, the attachment's name and recipient, the sketch sent as PDF without a
// dialog, the attachment kept until the next mail and the end, and no command without a mail
// program.
#include <wx/menu.h>
#include <wx/radiobut.h>

#include <filesystem>

#include "foundation/framework_commands.h"
#include "tender/ui/dlg_email_format.h"
#include "tender/ui/dlg_gaeb.h"
#include "tender/ui/print_options_dialog.h"
#include "uilib/command_ids.h"
#include "velk_gui_fixture.h"

namespace {

namespace fs = std::filesystem;

class VelkEmail : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // The report part that writes RTF and PDF lies beside the program.
    std::filesystem::create_symlink(std::string(QK_PROGRAM_DIR) + "/libvelkdruck.so", dir_ / "libvelkdruck.so");
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  // The stand-in mail program: records every message and checks the attachment is readable.
  void MitStandIn() {
    RegistriereEmail(*app_, [this](const plat::MailMessage& m) {
      gesendet_.push_back(m);
      for (const auto& a : m.attachments) lesbar_.push_back(fs::exists(a.path) && fs::file_size(a.path) > 0);
      plat::MailResult r;
      r.status = plat::MailStatus::Handed;
      return r;
    });
  }
  // Runs the command with the format `index`; `weiter` answers the format's own dialog.
  void Sende(int index, bool weiter = true) {
    guitest::CDialogAntwort antwort([&](wxDialog& d) -> int {
      if (auto* f = dynamic_cast<CDlgEMailFormat*>(&d)) {
        f->SetEMailFormat(index);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        f->ProcessWindowEvent(ok);
        return f->GetReturnCode();
      }
      dialoge_.push_back(d.GetTitle().utf8_string());
      if (!weiter) return wxID_CANCEL;
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      d.ProcessWindowEvent(ok);
      return d.GetReturnCode() == 0 ? wxID_OK : d.GetReturnCode();
    });
    EXPECT_TRUE(Frame().Befehl(qkid::ID_FILE_SEND_MAIL));
  }
  std::vector<plat::MailMessage> gesendet_;
  std::vector<bool> lesbar_;
  std::vector<std::string> dialoge_;
};

TEST_F(VelkEmail, FormatDialogOffersFourFormatsAndRefusesAlle) {
  CDlgEMailFormat d(&Frame());
  EXPECT_EQ("Format", d.GetTitle().utf8_string());
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(d.FindWindow(1249)->IsShown());
  struct Fall {
    int knopf, index;
  };
  for (const Fall& f : {Fall{1245, 0}, Fall{1247, 1}, Fall{1246, 2}, Fall{1248, 3}}) {
    EXPECT_TRUE(d.FindWindow(f.knopf)->IsShown());
    dynamic_cast<wxRadioButton*>(d.FindWindow(f.knopf))->SetValue(true);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    d.ProcessWindowEvent(ok);
    EXPECT_EQ(wxID_OK, d.GetReturnCode()) << f.knopf;
    EXPECT_EQ(f.index, d.EMailFormat()) << f.knopf;
  }
  dynamic_cast<wxRadioButton*>(d.FindWindow(1249))->SetValue(true);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  d.ProcessWindowEvent(ok);
  EXPECT_EQ(wxID_CANCEL, d.GetReturnCode());
  EXPECT_FALSE(d.FindWindow(1249)->IsShown());
  EXPECT_LE(d.GetSize().x, 800);
}

TEST_F(VelkEmail, AttachmentsRecipientsAndCancelledFormatDialogs) {
  UebernimmBeispiel();
  MitStandIn();
  CVELKDoc& doc = app_->Dokument();
  doc.SetPathNameOnly((dir_ / "angebote" / "Projekt.velk").string());
  doc.Projekt.EName1.m_strWert = "Bauherr Kiesel";
  doc.Projekt.EEmail.m_strWert = "kiesel@example.org";

  struct Fall {
    int index;
    bool weiter;
    const char* anhang;  // empty: no mail
    const char* dialog;  // the format's own dialog; empty: none
  };
  const Fall faelle[] = {
      {0, true, "VELK-Projekt.RTF", "Was soll gedruckt werden ?"},
      {1, true, "VELK-Projekt.PDF", "Was soll gedruckt werden ?"},
      {2, true, "VELK-Projekt.d81", "GAEB"},
      {3, true, "VELK-Projekt.velk", ""},
      {0, false, "", "Was soll gedruckt werden ?"},
      {2, false, "", "GAEB"},
  };
  for (const Fall& f : faelle) {
    gesendet_.clear();
    dialoge_.clear();
    Sende(f.index, f.weiter);
    EXPECT_EQ(f.dialog[0] ? std::vector<std::string>{f.dialog} : std::vector<std::string>{}, dialoge_) << f.index;
    if (!f.anhang[0]) {
      EXPECT_TRUE(gesendet_.empty()) << f.index;
      continue;
    }
    ASSERT_EQ(1u, gesendet_.size()) << f.index;
    ASSERT_EQ(1u, gesendet_[0].attachments.size());
    EXPECT_EQ(f.anhang, fs::path(gesendet_[0].attachments[0].path).filename().string());
    ASSERT_EQ(1u, gesendet_[0].to.size());
    EXPECT_EQ("Bauherr Kiesel", gesendet_[0].to[0].name);
    EXPECT_NE(std::string::npos, gesendet_[0].to[0].address.find("kiesel@example.org"));
  }
  // Without the recipient's address the mail has no recipient; a title without ".velk" stays whole.
  doc.Projekt.EEmail.m_strWert.clear();
  doc.SetPathNameOnly((dir_ / "angebote" / "Angebot 7").string());
  gesendet_.clear();
  Sende(3);
  ASSERT_EQ(1u, gesendet_.size());
  EXPECT_TRUE(gesendet_[0].to.empty());
  EXPECT_EQ("VELK-Angebot 7.velk", fs::path(gesendet_[0].attachments[0].path).filename().string());
}

TEST_F(VelkEmail, TheAttachmentLivesUntilTheNextMailAndTheEnd) {
  UebernimmBeispiel();
  MitStandIn();
  Sende(3);
  ASSERT_EQ(1u, gesendet_.size());
  const fs::path erster = gesendet_[0].attachments[0].path;
  EXPECT_EQ(std::vector<bool>{true}, lesbar_);
  EXPECT_TRUE(fs::exists(erster));  // still there after the hand-over
  Sende(2);
  ASSERT_EQ(2u, gesendet_.size());
  const fs::path zweiter = gesendet_[1].attachments[0].path;
  EXPECT_FALSE(fs::exists(erster));
  EXPECT_TRUE(fs::exists(zweiter));
  app_.reset();
  guitest::Verarbeite();  // the main window goes with its commands
  EXPECT_FALSE(fs::exists(zweiter));
}

TEST_F(VelkEmail, TheSketchGoesAsPdfWithoutADialog) {
  UebernimmBeispiel();
  MitStandIn();
  CVELKDoc& doc = app_->Dokument();
  doc.ListeAktiv = 0;  // the sketch view is the active one
  const int druckArt = doc.DruckArt;
  guitest::CDialogAntwort keiner([](wxDialog&) { return wxID_CANCEL; });
  EXPECT_TRUE(Frame().Befehl(qkid::ID_FILE_SEND_MAIL));
  EXPECT_EQ(0, keiner.Anzahl());
  ASSERT_EQ(1u, gesendet_.size());
  EXPECT_EQ(".PDF", fs::path(gesendet_[0].attachments[0].path).extension().string());
  EXPECT_EQ(std::vector<bool>{true}, lesbar_);
  EXPECT_EQ(druckArt, doc.DruckArt);
  doc.ListeAktiv = 1;
}

TEST_F(VelkEmail, NoMailProgramNoCommand) {
  // The test machine's PATH decides at the start; without xdg-email the command is not offered.
  if (plat::IsMailAvailable()) GTEST_SKIP() << "a mail program is installed here";
  wxMenuBar* leiste = Frame().GetMenuBar();
  ASSERT_NE(nullptr, leiste);
  EXPECT_EQ(nullptr, leiste->FindItem(WxCommandId(qkid::ID_FILE_SEND_MAIL)));
  EXPECT_FALSE(Frame().Aktiv(qkid::ID_FILE_SEND_MAIL));
}

}  // namespace

namespace {

using ScreenshotEmail = VelkEmail;

TEST_F(ScreenshotEmail, Format) {
  CDlgEMailFormat d(&Frame());
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_EMailFormat").empty());
}

}  // namespace
