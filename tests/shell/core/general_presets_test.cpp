/*
 * Exercises the calculation presets from reading and writing the settings file up to the command
 * that edits them. The command tests pass a callback where the dialog would run: it gets a set of
 * values to change, and its return value says whether they were accepted. Results are then checked
 * in the settings file, in the current document, in the global input limit mode and in the list of
 * posted commands. The fixture puts that mode at 2, so that an accepted change to 0 is visible.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../uilib/core/dialog_test_support.h"
#include "app/application.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "shell/core/general_presets.h"

namespace {

class GeneralPresets : public qktest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    SetInputLimitMode(2);
  }
  void TearDown() override {
    // The mode is not a member of the fixture and would otherwise carry over into the next test.
    SetInputLimitMode(0);
    DialogTest::TearDown();
  }
  struct App : CZenthorApp {
    void PostCommand(int id) override { posted.push_back(id); }
    std::vector<int> posted;
  };
  // The application with a current document that works with one layer less than the settings
  // say (0 against the default 1); nothing posted yet.
  struct AppMitDokument : App {
    AppMitDokument() {
      AddDocument(&doc);
      SetCurrentDocument(&doc);
      CZenthorApp::CVoreinstellungen v;
      v.schichten = 0;
      UebernehmeVoreinstellungen(v);
      // Drops anything the setup itself posted, so that the tests see only what the command posts.
      posted.clear();
    }
    // The member doc is destroyed right after this body and before the application base, which
    // must not keep a pointer to it.
    ~AppMitDokument() override { RemoveDocument(&doc); }
    CZenthorDoc doc;
  };
};

TEST_F(GeneralPresets, ASettingsFileWithoutKeysGivesTheDefaults) {
  const CVoreinstellungsWerte w = LiesVoreinstellungen();
  EXPECT_EQ(w.schichten, 1);
  EXPECT_EQ(w.hose, 1);
  EXPECT_EQ(w.stroemSicherung, 1);
  EXPECT_EQ(w.rsVariante, 1);
  EXPECT_EQ(w.gaskonstante, 0);
  EXPECT_EQ(w.kondensat, 0);
  EXPECT_EQ(w.din18160, 0);
  EXPECT_EQ(w.pwuModus, 0);
  EXPECT_EQ(w.en13384a3, 0);
  EXPECT_EQ(w.grenzen, 2);  // the level in force
}

TEST_F(GeneralPresets, AcceptingWritesTheElevenKeysInTheirOrder) {
  CVoreinstellungsWerte w = LiesVoreinstellungen();
  // These two start at 1 so that the zeros found in the file below show a forced reset, not a
  // default.
  w.gaskonstante = 1;
  w.kondensat = 1;
  const CVoreinstellungsSperren locks = StarteVoreinstellungen(w);
  EXPECT_FALSE(locks.berechnungsartKeine);
  EXPECT_FALSE(locks.en13384a3);
  EXPECT_FALSE(locks.grenzen);
  EXPECT_FALSE(locks.kondensat);
  EXPECT_FALSE(locks.gaskonstante);
  w.din18160 = 1;
  ASSERT_TRUE(SchreibeVoreinstellungen(w));

  // Sections in the order of their first key, keys in write order ("Wrz" and "WRZ" are one).
  EXPECT_EQ(plat::GetPrivateProfileSectionNames(ini_),
            (std::vector<std::string>{"Global", "Kondensation", "ZETAVorEin", "Gaskonstante", "Wrz", "Sauger", "WDW"}));
  // Global takes the 1st, 2nd, 10th and 11th key written; the late ones join the existing section.
  EXPECT_EQ(plat::GetPrivateProfileKeys("Global", ini_),
            (std::vector<std::string>{"Tuev", "Grenzen", "RSVariante", "EN13384A3"}));
  EXPECT_EQ(plat::GetPrivateProfileKeys("WRZ", ini_), (std::vector<std::string>{"StroemSicherung", "PwuModus"}));
  std::vector<std::string> written;
  // The file groups keys by section, so only this list shows the order across sections.
  for (const auto& [key, value] : VoreinstellungsSchluessel(w)) written.push_back(key.second);
  EXPECT_EQ(written, (std::vector<std::string>{"Tuev", "Grenzen", "Kondensat", "Hose", "R", "StroemSicherung",
                                               "DIN18160", "Schichten", "PwuModus", "RSVariante", "EN13384A3"}));
  // The restrictive type always stores these.
  EXPECT_EQ(plat::GetProfileInt("Global", "Tuev", -1), 1);
  // The fallback -1 tells a missing key from a stored 0.
  EXPECT_EQ(plat::GetProfileInt("Global", "Grenzen", -1), 0);
  EXPECT_EQ(plat::GetProfileInt("Kondensation", "Kondensat", -1), 0);
  EXPECT_EQ(plat::GetProfileInt("Gaskonstante", "R", -1), 0);
  EXPECT_EQ(plat::GetProfileInt("Sauger", "DIN18160", -1), 1);
  // Writing puts the level in force, down from 2; the cancel test shows that
  // StarteVoreinstellungen alone leaves it.
  EXPECT_EQ(GetInputLimitMode(), 0);
  EXPECT_EQ(LiesVoreinstellungen(), w);
}

TEST_F(GeneralPresets, CancelChangesNeitherMemoryNorFile) {
  qktest::WriteAll(ini_, "[Global]\r\nTuev=0\r\n");
  // The file was written past the profile functions, so cached content must not answer the next
  // read.
  plat::FlushProfileCache();
  const std::string before = qktest::ReadAll(ini_);
  App app;
  bool ran = false;
  EXPECT_FALSE(VoreinstellungenBefehl(app, [&](CVoreinstellungsWerte& w) {
    ran = true;
    StarteVoreinstellungen(w);  // the dialog changes its copy
    w.schichten = 0;
    return false;
  }));
  // Without this, a command that returned false before calling the dialog would pass too.
  EXPECT_TRUE(ran);
  EXPECT_EQ(qktest::ReadAll(ini_), before);
  EXPECT_EQ(GetInputLimitMode(), 2);
  EXPECT_TRUE(app.posted.empty());
}

TEST_F(GeneralPresets, TheCommandTakesTheDocumentsOptionsAndRecalculates) {
  AppMitDokument app;

  CVoreinstellungsWerte seen;
  EXPECT_TRUE(VoreinstellungenBefehl(app, [&](CVoreinstellungsWerte& w) {
    // Copied before StarteVoreinstellungen can change the values.
    seen = w;
    StarteVoreinstellungen(w);
    w.schichten = 1;
    return true;
  }));
  EXPECT_EQ(seen.schichten, 0);  // from the document, not the settings' default 1
  EXPECT_EQ(app.LiesDokumentVoreinstellungen().schichten, 1);
  EXPECT_EQ(plat::GetProfileInt("WDW", "Schichten", -1), 1);
  EXPECT_EQ(app.posted, std::vector<int>{qkcmd::ID_BERECHNEN});
}

TEST_F(GeneralPresets, ASettingsFileThatCannotBeWrittenLeavesTheDocumentsOptions) {
  AppMitDokument app;
  // A folder where the settings file should be: no key can be written.
  std::filesystem::remove(ini_);
  // The regular file had to go first, as no folder can be created over it.
  std::filesystem::create_directories(ini_);
  plat::FlushProfileCache();

  EXPECT_FALSE(VoreinstellungenBefehl(app, [&](CVoreinstellungsWerte& w) {
    StarteVoreinstellungen(w);
    w.schichten = 1;
    return true;
  }));
  ASSERT_EQ(boxes_.size(), 1u);
  // Names [Global] because Tuev, the first key in write order, belongs there.
  EXPECT_EQ(boxes_[0], "Die Einstellungsdatei \"" + ini_ + "\" kann nicht geschrieben werden (Abschnitt [Global]).");
  EXPECT_EQ(app.LiesDokumentVoreinstellungen().schichten, 0);
  EXPECT_EQ(GetInputLimitMode(), 2);
  EXPECT_TRUE(app.posted.empty());
  std::filesystem::remove(ini_);
}

TEST_F(GeneralPresets, TheChosenFolderIsWrittenAtOnceWithoutATrailingSeparator) {
  EXPECT_EQ(DatenpfadAufforderung(), "Wählen Sie bitte einen Ordner aus und klicken Sie auf OK.");
  struct {
    const char* chosen;
    const char* stored;
  } cases[] = {
      {"/daten/quarn/", "/daten/quarn"}, {"C:\\Daten\\Quarn\\", "C:\\Daten\\Quarn"}, {"/daten", "/daten"}, {"/", "/"}};
  // The root "/" must stay whole, since stripping it would leave nothing. It also has to come
  // last: the prompt checked after the loop is the path stored last.
  for (const auto& c : cases) {
    ASSERT_TRUE(UebernimmDatenpfad(c.chosen));
    EXPECT_EQ(plat::GetProfileString("Global", "DatPfad", "?"), c.stored) << c.chosen;
  }
  EXPECT_EQ(DatenpfadAufforderung(), "/");
}

}  // namespace
