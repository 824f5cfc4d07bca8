// The GAEB options and command: the first use proposes phase 81 and Windows, OK stores the choice
// and the next dialog shows it, Cancel changes nothing; the command writes the chosen phase to the
// file of the save dialog (which proposes the project number as a plain name), and a refused
// export tells why and writes nothing.
#include <wx/radiobut.h>

#include <filesystem>
#include <fstream>

#include "platform/profile/profile.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_gaeb.h"
#include "velk_gui_fixture.h"

namespace {

class VelkGaeb : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  // The save dialogs of the tests hold their locals.
  void TearDown() override {
    velk::SetGaebDateiDialog({});
    VelkGuiTest::TearDown();
  }
  static bool An(wxDialog& d, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id));
    return r != nullptr && r->GetValue();
  }
  static void Klick(wxDialog& d, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id));
    ASSERT_NE(nullptr, r);
    r->SetValue(true);
  }
  static int Ok(wxDialog& d) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    d.ProcessWindowEvent(ok);
    return d.GetReturnCode();
  }
  static std::string Inhalt(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(VelkGaeb, ChoiceIsProposedStoredAndKeptOnCancel) {
  {
    CDlgGaeb d(&Frame());
    EXPECT_EQ("GAEB", d.GetTitle().utf8_string());
    EXPECT_TRUE(An(d, 1227));  // phase 81
    EXPECT_TRUE(An(d, 1229));  // Windows
    Klick(d, 1231);            // phase 84
    Klick(d, 1230);            // DOS
    EXPECT_EQ(wxID_OK, Ok(d));
  }
  plat::FlushProfileCache();
  EXPECT_EQ(2, plat::GetProfileInt("GAEB", "Phase", -1));
  EXPECT_EQ(1, plat::GetProfileInt("GAEB", "Zeichensatz", -1));
  {
    CDlgGaeb d(&Frame());
    EXPECT_TRUE(An(d, 1231));
    EXPECT_TRUE(An(d, 1230));
    Klick(d, 1228);
    Klick(d, 1229);
    // Cancel: the dialog ends without storing.
  }
  plat::FlushProfileCache();
  EXPECT_EQ(2, plat::GetProfileInt("GAEB", "Phase", -1));
  EXPECT_EQ(1, plat::GetProfileInt("GAEB", "Zeichensatz", -1));
  EXPECT_LE(CDlgGaeb(&Frame()).GetSize().x, 800);
}

TEST_F(VelkGaeb, GroupHeadingsInTheHighlightColour) {
  CDlgGaeb d(&Frame());
  for (int id : {1243, 1244}) {
    wxWindow* gruppe = d.FindWindow(id);
    ASSERT_NE(nullptr, gruppe) << id;
    EXPECT_EQ(wxColour(0, 0, 255), gruppe->GetForegroundColour()) << id;
  }
  // The buttons and the choices inside the boxes keep the usual colour.
  for (int id : {static_cast<int>(wxID_OK), 1227, 1230})
    EXPECT_NE(wxColour(0, 0, 255), d.FindWindow(id)->GetForegroundColour()) << id;
}

TEST_F(VelkGaeb, TheCommandWritesTheFileOfTheSaveDialog) {
  UebernimmBeispiel();
  app_->Dokument().Projekt.ProjektNr.m_strWert = "../P 7/8";
  std::string vorschlag;
  const auto ziel = dir_ / "angebote" / "export.d83";
  velk::SetGaebDateiDialog([&](const std::string&, const std::string& endung, const std::string& v) {
    vorschlag = v + "." + endung;
    return ziel.string();
  });
  {
    guitest::CDialogAntwort antwort([](wxDialog& d) {
      Klick(d, 1228);  // phase 83
      return Ok(d);
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_GAEB));
    EXPECT_EQ(1, antwort.Anzahl());
  }
  ASSERT_TRUE(std::filesystem::exists(ziel));
  // The same phase written by the writer itself.
  const auto vergleich = dir_ / "vergleich.d83";
  ASSERT_TRUE(velk::GaebBefehl(app_->Dokument(), {1, 0}, vergleich.string()));
  EXPECT_EQ(Inhalt(vergleich), Inhalt(ziel));
  // The project number is proposed as a plain name in the data folder.
  EXPECT_EQ(0u, vorschlag.find((dir_ / "angebote").string() + "/"));
  const std::string name = std::filesystem::path(vorschlag).filename().string();
  EXPECT_EQ(std::string::npos, name.find('/'));
  EXPECT_NE(std::string::npos, vorschlag.find(".d83"));
  EXPECT_EQ(std::string::npos, vorschlag.find(".."));

  // Cancel writes nothing.
  std::filesystem::remove(ziel);
  {
    guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_CANCEL; });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_GAEB));
  }
  EXPECT_FALSE(std::filesystem::exists(ziel));
}

TEST_F(VelkGaeb, ARefusedExportSaysWhyAndWritesNothing) {
  UebernimmBeispiel();
  CVelkArtikel* a = app_->GetArtikelZeiger(1, 1);
  ASSERT_NE(nullptr, a);
  a->Menge.m_dWert = 1e12;  // more digits than the record holds
  a->CalcPreise();
  const auto ziel = dir_ / "angebote" / "zu_gross.d83";
  int gefragt = 0;
  velk::SetGaebDateiDialog([&](const std::string&, const std::string&, const std::string&) {
    ++gefragt;
    return ziel.string();
  });
  guitest::CMeldungsAntwort meldung;
  {
    guitest::CDialogAntwort antwort([](wxDialog& d) {
      Klick(d, 1228);
      return Ok(d);
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_GAEB));
  }
  ASSERT_EQ(1u, meldung.Meldungen().size());
  EXPECT_NE(std::string::npos, meldung.Meldungen()[0].text.find("GAEB-Export nicht möglich"));
  EXPECT_EQ(0, gefragt);
  EXPECT_FALSE(std::filesystem::exists(ziel));
}

}  // namespace

namespace {

using ScreenshotGaeb = VelkGaeb;

TEST_F(ScreenshotGaeb, Options) {
  CDlgGaeb d(&Frame());
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_GaebOptionen").empty());
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
}

}  // namespace
