// The e-mail command against a stand-in mail program: attachment names and formats, the recipient,
// and a failed export that sends nothing and leaves no stale attachment.
#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "tender/exchange/tender_mail.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

// Sends the example tender through CTenderMail::Senden and compares what reaches a recording
// callback with what lies in the folder "privat". The set-up provides forms, tender, path and
// recipient; Mail() then builds the sender with one callback in place of the mail program and one
// in place of the tender file writer. Senden exports the attachment, hands over the message and
// turns the returned status into its own result. The callbacks write into members of the fixture,
// so a sender must not outlive the test.
class TenderMailTest : public TenderOutputTest {
 protected:
  // The base set-up comes first because the later steps use its document and folder. The document
  // path is only assigned here and no file is written to it; the attachment names are derived from
  // it.
  void SetUp() override {
    TenderOutputTest::SetUp();
    FormulareKopieren();
    BeispielAngebot();
    doc_->SetPathName((dir_ / "Projekt.velk").string());
    doc_->Projekt.EEmail.m_strWert = "einkauf@lindqvist.example";
  }

  // The stand-in mail program: records the message and what the attachment held at hand-over.
  velk::CTenderMail Mail(plat::MailStatus status = plat::MailStatus::Handed) {
    return velk::CTenderMail(
        [this, status](const plat::MailMessage& m) {
          gesendet_.push_back(m);
          // Read during the hand-over, because a later send or the end of the sender removes the
          // file.
          inhalt_ = m.attachments.empty() ? "" : LiesDatei(m.attachments[0].path);
          plat::MailResult r;
          r.status = status;
          return r;
        },
        [](CVELKDoc&, const std::string& pfad) {
          // A fixed text stands for the tender file, so the Velk case can recognise its content
          // without a real save.
          std::ofstream(pfad) << "Angebotsdatei";
          return true;
        });
  }

  // Gains an entry at every hand-over, also when the callback then returns a failure status; it
  // stays empty only if the export failed before.
  std::vector<plat::MailMessage> gesendet_;
  std::string inhalt_;
};

TEST_F(TenderMailTest, AttachmentNamesAndContents) {
  struct Fall {
    velk::MailFormat format;
    velk::GaebWahl gaeb;
    std::string name;
    std::string beginn;  // start of the attachment's content
  };
  // The pair {1, 0} leads to the extension d83 and a first record with 83, {2, 1} to d84 and 84.
  // The document also has a project number, yet the names use "Projekt", so the file path takes
  // precedence.
  const Fall faelle[] = {
      {velk::MailFormat::Rtf, {}, "VELK-Projekt.RTF", "{\\rtf"},
      {velk::MailFormat::Pdf, {}, "VELK-Projekt.PDF", "%PDF"},
      {velk::MailFormat::Gaeb, {1, 0}, "VELK-Projekt.d83", "00        83L"},
      {velk::MailFormat::Gaeb, {2, 1}, "VELK-Projekt.d84", "00        84L"},
      {velk::MailFormat::Velk, {}, "VELK-Projekt.velk", "Angebotsdatei"},
  };
  // One sender serves all rounds, so each send has to replace the attachment of the round before.
  velk::CTenderMail mail = Mail();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gesendet_.clear();
    ASSERT_TRUE(mail.Senden(*doc_, f.format, f.gaeb));
    ASSERT_EQ(gesendet_.size(), 1u);
    const plat::MailMessage& m = gesendet_[0];
    ASSERT_EQ(m.attachments.size(), 1u);
    EXPECT_EQ(m.attachments[0].displayName, f.name);
    EXPECT_EQ(std::filesystem::path(m.attachments[0].path).filename(), f.name);
    EXPECT_EQ(std::filesystem::path(m.attachments[0].path).parent_path(), dir_ / "privat");
    EXPECT_EQ(inhalt_.substr(0, f.beginn.size()), f.beginn);
    ASSERT_EQ(m.to.size(), 1u);
    EXPECT_EQ(m.to[0].address, "einkauf@lindqvist.example");
    EXPECT_EQ(m.to[0].name, "Heizungsbau Lindqvist GmbH");
    // The attachment stays for the mail program; the previous one is gone.
    EXPECT_TRUE(std::filesystem::exists(m.attachments[0].path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "privat"), {}), 1);
  }
  EXPECT_FALSE(doc_->IsModified());
  // Alle is not a format that can be sent, so the call returns false.
  EXPECT_FALSE(mail.Senden(*doc_, velk::MailFormat::Alle));
}

// The extension is dropped in either case, and without a path the project number is used. From
// "../../etc/x" the dots and slashes are removed, leaving "etcx", so a project number cannot lead
// out of the attachment folder. With neither value the name falls back to "Unbenannt".
TEST_F(TenderMailTest, TitlesBecomePlainFileNames) {
  struct Fall {
    std::string pfad, projekt, name;
  };
  const Fall faelle[] = {
      {"/daten/Projekt.velk", "", "VELK-Projekt.RTF"},
      {"/daten/Projekt.VELK", "", "VELK-Projekt.RTF"},
      {"/daten/Angebot 7", "", "VELK-Angebot 7.RTF"},
      {"", "P-17", "VELK-P-17.RTF"},
      {"", "../../etc/x", "VELK-etcx.RTF"},
      {"", "", "VELK-Unbenannt.RTF"},
  };
  for (const Fall& f : faelle) {
    doc_->SetPathName(f.pfad);
    doc_->Projekt.ProjektNr.m_strWert = f.projekt;
    const std::string name = velk::CTenderMail::AnhangName(*doc_, "RTF");
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(name, f.name);
  }
}

// The recipient's name is still set in the project, but without an address the list stays empty
// instead of holding an entry with a name alone.
TEST_F(TenderMailTest, NoRecipientLetsTheMailProgramAsk) {
  doc_->Projekt.EEmail.m_strWert = "";
  velk::CTenderMail mail = Mail();
  ASSERT_TRUE(mail.Senden(*doc_, velk::MailFormat::Pdf));
  ASSERT_EQ(gesendet_.size(), 1u);
  EXPECT_TRUE(gesendet_[0].to.empty());
}

TEST_F(TenderMailTest, SketchViewSendsTheSketchAsPdf) {
  // With 0 the sketch is the active view, so the RTF asked for below is replaced by a PDF.
  doc_->ListeAktiv = 0;
  velk::CTenderMail mail = Mail();
  ASSERT_TRUE(mail.Senden(*doc_, velk::MailFormat::Rtf));
  EXPECT_EQ(gesendet_[0].attachments[0].displayName, "VELK-Projekt.PDF");
  EXPECT_EQ(doc_->DruckArt, 0);  // the document's print settings stay
  EXPECT_EQ(doc_->Artikeldruck, 1);
}

TEST_F(TenderMailTest, FailedExportSendsNoMailAndLeavesNoStaleAttachment) {
  velk::CTenderMail mail = Mail();
  ASSERT_TRUE(mail.Senden(*doc_, velk::MailFormat::Pdf));
  // Copied before the list is cleared, since the path is needed to check that the old file has
  // gone.
  const std::string alt = gesendet_[0].attachments[0].path;
  gesendet_.clear();
  // A broken form: the export fails.
  std::ofstream(dir_ / "velk.LST") << "[Kaputt\n";
  // The earlier attachment is removed even though no new one takes its place; otherwise an
  // outdated offer could be sent later.
  EXPECT_FALSE(mail.Senden(*doc_, velk::MailFormat::Pdf));
  EXPECT_TRUE(gesendet_.empty());
  EXPECT_FALSE(std::filesystem::exists(alt));
  // A GAEB export that is refused sends nothing either.
  doc_->Abschnitte[0]->Nummer.m_nWert = 100;
  EXPECT_FALSE(mail.Senden(*doc_, velk::MailFormat::Gaeb, {0, 0}));
  EXPECT_TRUE(gesendet_.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "privat"));
}

TEST_F(TenderMailTest, RefusedHandOverIsReported) {
  velk::CTenderMail mail = Mail(plat::MailStatus::Failed);
  // Emptied so that the count below covers the messages of this send alone.
  meldungen_.clear();
  EXPECT_FALSE(mail.Senden(*doc_, velk::MailFormat::Gaeb, {0, 0}));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("Nachricht senden"), std::string::npos);
}

// With the application's message sink set, the failures of the mail command reach that sink with
// their style and no message box opens; each failure sends nothing.
TEST_F(TenderMailTest, FailuresGoThroughTheApplicationsMessageSink) {
  struct Fall {
    plat::MailStatus status;
    // For Unavailable the part is empty, and a search for an empty text always succeeds; that
    // round relies on the check that the message is not empty.
    const char* teil;  // part of the message
  };
  const Fall faelle[] = {
      {plat::MailStatus::Failed, "Nachricht senden"},
      {plat::MailStatus::Unavailable, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.status));
    std::vector<std::pair<std::string, unsigned>> gemeldet;
    // The sink refers to a list that lives for one round only, so each round sets a new one.
    app_->SetMeldungsSenken([&](const std::string& text, unsigned typ) { gemeldet.emplace_back(text, typ); }, {});
    meldungen_.clear();
    velk::CTenderMail mail = Mail(f.status);
    EXPECT_FALSE(mail.Senden(*doc_, velk::MailFormat::Gaeb, {0, 0}));
    EXPECT_TRUE(meldungen_.empty());
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_FALSE(gemeldet[0].first.empty());
    EXPECT_NE(gemeldet[0].first.find(f.teil), std::string::npos) << gemeldet[0].first;
    EXPECT_EQ(gemeldet[0].second, MB_OK | MB_ICONEXCLAMATION);
  }
  // Removes the last sink, whose list no longer exists after the loop.
  app_->SetMeldungsSenken({}, {});
}

TEST_F(TenderMailTest, TenderFileCopyLeavesTheDocumentAsItWas) {
  velk::CTenderMail mail([this](const plat::MailMessage& m) {
    gesendet_.push_back(m);
    inhalt_ = LiesDatei(m.attachments[0].path);
    return plat::MailResult{plat::MailStatus::Handed, {}, {}};
  });
  // Set beforehand so that a save which clears the flag would be noticed.
  doc_->SetModifiedFlag(true);
  const std::string pfad = doc_->GetPathName();
  ASSERT_TRUE(mail.Senden(*doc_, velk::MailFormat::Velk));
  EXPECT_TRUE(doc_->IsModified());  // unsaved changes still show
  EXPECT_EQ(doc_->GetPathName(), pfad);
  EXPECT_FALSE(std::filesystem::exists(pfad));
  ASSERT_GE(inhalt_.size(), 4u);
  // The length is given because a plain literal would end at the first zero byte. The version is
  // stored low byte first: 0x54 is 5 * 16 + 4 = 84.
  EXPECT_EQ(inhalt_.substr(0, 4), std::string("\x54\0\0\0", 4));  // format version 84
  // The copy reads back as the same tender.
  CVELKDoc kopie;
  // The copy is opened while the sender still exists, as its end deletes the file.
  ASSERT_TRUE(kopie.OnOpenDocument(gesendet_[0].attachments[0].path));
  EXPECT_EQ(kopie.Projekt.ProjektNr.m_strWert, "P-2026-017");
  EXPECT_EQ(kopie.Abschnitte.size(), doc_->Abschnitte.size());
}

TEST_F(TenderMailTest, AttachmentIsRemovedWithTheOwner) {
  std::string pfad;
  {
    velk::CTenderMail mail = Mail();
    ASSERT_TRUE(mail.Senden(*doc_, velk::MailFormat::Gaeb, {0, 0}));
    // The path is copied out of the inner block, so the file can be looked for after the sender
    // has been destroyed.
    pfad = mail.LetzterAnhang();
    EXPECT_TRUE(std::filesystem::exists(pfad));
  }
  EXPECT_FALSE(std::filesystem::exists(pfad));
}

}  // namespace
}  // namespace velktest
