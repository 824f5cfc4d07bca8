// The tender text of a section's system: the buttons by the write flag, loading and storing
// through the system's record, the message for a system without one, and the command on the
// sample tender's current section.
#include <wx/textctrl.h>

#include "platform/dbase/dbase.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/article_tables.h"
#include "tender/ui/core/tender_text.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/tender_text_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Opens CAusschreibung on a system number and the systems table, and checks the way of the text
// between edit, record and section. SetUp picks the number of the table's first record, so the
// tests do not depend on particular contents. OnInDB and OnAusDB go through the record, while the
// command compares and replaces the section's TextKurz.
class VelkAusschreibung : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    ASSERT_NE(Systeme(), nullptr);
    ASSERT_EQ(Systeme()->Top(), 0);
    // std::stoi throws on an empty string, so an empty number counts as 0. The search that follows
    // proves that the number leads to a record.
    m_nSys = static_cast<int>(Systeme()->m_SYSNR.Text().empty() ? 0 : std::stoi(Systeme()->m_SYSNR.Text()));
    ASSERT_TRUE(Systeme()->SeekSysNr(m_nSys));
  }
  CSYSTEMS* Systeme() { return app_->Datenbank().m_pSystems; }
  // The tests rely on the table having no record with this number.
  static constexpr int kOhneSatz = 987654;
  int m_nSys = 0;
};

TEST_F(VelkAusschreibung, ButtonsFollowTheWriteFlagAndTheExternalOnesAreNeverShown) {
  for (const bool erlaubt : {false, true}) {
    CAusschreibung dlg(&Frame(), "Text", erlaubt, m_nSys, Systeme());
    EXPECT_EQ(dlg.FindWindow(3)->IsEnabled(), erlaubt);
    EXPECT_TRUE(dlg.FindWindow(4)->IsEnabled());
    EXPECT_FALSE(dlg.FindWindow(5)->IsShown());
    EXPECT_FALSE(dlg.FindWindow(6)->IsShown());
  }
}

TEST_F(VelkAusschreibung, StoringAndLoadingThroughTheSystemRecord) {
  struct Fall {
    int sysNr;
    std::string getippt;
    std::size_t meldungen;  // after "&In DB"
    std::string geladen;    // after "Aus &DB" with a changed edit
  } const faelle[] = {
      {0, "Edelstahl-Schornstein, doppelwandig.", 0, "Edelstahl-Schornstein, doppelwandig."},
      {kOhneSatz, "Nur getippt.", 1, "geändert"},  // no record: told, nothing stored, text stays
  };
  for (const Fall& f : faelle) {
    // A 0 in the row means the system found in SetUp, which is known only at run time.
    const int sys = f.sysNr == 0 ? m_nSys : f.sysNr;
    CAusschreibung dlg(&Frame(), "", true, sys, Systeme());
    dlg.Editor()->SetValue(wxString::FromUTF8(f.getippt));
    guitest::CMeldungsAntwort boxen;
    dlg.OnInDB();
    EXPECT_EQ(boxen.Meldungen().size(), f.meldungen) << sys;
    // Changed between storing and loading, so the old text can only have come from the record.
    // With no record to load, this text has to stay.
    dlg.Editor()->SetValue(wxString::FromUTF8("geändert"));
    dlg.OnAusDB();
    EXPECT_EQ(dlg.Editor()->GetValue().utf8_string(), f.geladen) << sys;
  }
  std::string gespeichert;
  ASSERT_TRUE(velk::LadeAusschreibung(Systeme(), m_nSys, true, gespeichert));
  EXPECT_EQ(gespeichert, "Edelstahl-Schornstein, doppelwandig.");
  // Filled beforehand to show that a failed load leaves the caller's string alone.
  std::string lang = "unverändert";
  EXPECT_FALSE(velk::LadeAusschreibung(Systeme(), kOhneSatz, false, lang));
  EXPECT_EQ(lang, "unverändert");
}

TEST_F(VelkAusschreibung, CommandTakesTheTextIntoTheCurrentSection) {
  UebernimmBeispiel();
  CVELKDoc& doc = app_->Dokument();
  ASSERT_NE(doc.AktAbschnitt, nullptr);
  doc.SetModifiedFlag(false);
  const std::string vorher = doc.AktAbschnitt->TextKurz;
  int hilfe = 0;
  // Cancel comes first: it must leave text and flag untouched, and the OK pass then starts from
  // the same state.
  for (const int knopf : {static_cast<int>(wxID_CANCEL), static_cast<int>(wxID_OK)}) {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      // Read while the dialog is running, because that is when its help context applies.
      hilfe = app_->Liste()->HilfeId();
      auto& a = dynamic_cast<CAusschreibung&>(d);
      EXPECT_EQ(a.Editor()->GetValue().utf8_string(), vorher);
      a.Editor()->SetValue("Neuer Ausschreibungstext");
      // OnOK takes the edit's text into the dialog. Returning the button's code alone would not do
      // that.
      if (knopf == wxID_OK) a.OnOK();
      return knopf;
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_AUSSCHREIBUNG));
    EXPECT_EQ(doc.AktAbschnitt->TextKurz, knopf == wxID_OK ? "Neuer Ausschreibungstext" : vorher);
    EXPECT_EQ(doc.IsModified(), knopf == wxID_OK);
  }
  EXPECT_EQ(hilfe, CAusschreibung::kHilfeKontext);
}

}  // namespace
