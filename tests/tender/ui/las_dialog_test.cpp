// The air-flue occupancy dialog and its heat-generator page: one tab per heat generator, the top
// one without its distance, the page's connector choice with the fields it shows, the change mark,
// the copy question with Yes and No, refused values, and transfers that end in a priced tender
// (read from a transfer, and built without one from the chimney-creation command).
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "tender/articledb/article_database.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_las_beleg.h"
#include "tender/ui/dlg_page_wrz.h"
#include "tender/ui/dlg_schornart.h"
#include "velk_gui_fixture.h"

namespace {

// Two heat generators as an air-flue program sends them, the second on top.
const char* const kZweiWrz =
    "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Luftflux 2\"><PROJEKT NUMMER=\"LA-7\" ENAME1=\"Bau Kiesel\">"
    "<AUFBAU BELEGUNGEN=2><BELEGUNG POS=1 ANZAHL=1><BELEGUNG POS=2 ANZAHL=1></AUFBAU>"
    "<ABSCHNITT POS=1 GESTRECKT=2.5 WIRKSAM=6.0 DURCHM=0.2>"
    "<VERBSTUECK BELEGUNG=1 GESTRECKT=1.2></VERBSTUECK>"
    "<WRZ BELEGUNG=1 TYP=\"Therma 24\" HERSTELL=\"Ofenwerk Nord\" DURCHM=0.11 NENNWL=24 TW=95></ABSCHNITT>"
    "<ABSCHNITT POS=2 GESTRECKT=3.5 WIRKSAM=8.0 DURCHM=0.18>"
    "<VERBSTUECK GESTRECKT=0.7></VERBSTUECK>"
    "<WRZ BELEGUNG=2 TYP=\"Therma 18\" DURCHM=0.1 NENNWL=18 TW=80></ABSCHNITT></ABGASANLAGE>";

class VelkLas : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    CVELKDoc& doc = app_->Dokument();
    if (doc.Systeme.empty()) doc.Datenbank()->LoadSysteme(doc.Systeme, true);
  }
  static velkui::CLasBelegung Belegung(int n) {
    velkui::CLasBelegung b;
    b.CreateWrzListe(n);
    for (int i = 0; i < n; ++i) {
      auto& r = b.Waermeerzeuger[static_cast<std::size_t>(i)];
      r.Abstand = 2.0 + i;
      r.GestrLaenge = 1.0;
      r.DurchmAnschluss = 0.1;
    }
    return b;
  }
  static wxTextCtrl* Edit(wxWindow& w, int id) { return dynamic_cast<wxTextCtrl*>(w.FindWindow(id)); }
  static bool Sichtbar(wxWindow& w, int id) { return w.FindWindow(id) != nullptr && w.FindWindow(id)->IsShown(); }
  // A value typed into a page field: the field's event and its modified mark.
  static void Tippe(wxWindow& w, int id, const char* text) {
    wxTextCtrl* t = Edit(w, id);
    ASSERT_NE(nullptr, t);
    t->SetValue(text);
    t->MarkDirty();
  }
  // Chooses the vertical part's system by its number and a diameter by its text.
  void WaehleSenkrechte(CDlgLASBeleg& d, int sysNr, const std::string& durchm) {
    const auto& systeme = d.Systeme().eintraege;
    for (int i = 0; i < static_cast<int>(systeme.size()); ++i)
      if (app_->Dokument().Systeme.FindSysNr(systeme[static_cast<std::size_t>(i)]) == sysNr) d.WaehleSystem(i);
    const auto& dm = d.Durchmesser().eintraege;
    for (int i = 0; i < static_cast<int>(dm.size()); ++i)
      if (dm[static_cast<std::size_t>(i)] == durchm) d.WaehleDurchmesser(i);
  }
};

TEST_F(VelkLas, TabsPagesAndTheConnectorChoice) {
  velkui::CLasBelegung b = Belegung(3);
  b.Waermeerzeuger[1].VerbSystem = velkui::kLasVerbSystemAnderes;
  CDlgLASBeleg d(&Frame(), b, &app_->Dokument().Systeme);
  EXPECT_EQ("LAS", d.GetTitle().utf8_string());
  ASSERT_EQ(3u, d.Tabs()->GetPageCount());
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(wxString::Format("WRZ %u", i + 1), d.Tabs()->GetPageText(i));
  d.Show();
  guitest::Verarbeite();
  // The top heat generator has no distance field; the others have theirs.
  EXPECT_TRUE(Sichtbar(*d.Seite(0), 1004));
  EXPECT_FALSE(Sichtbar(*d.Seite(2), 1004));
  EXPECT_FALSE(Sichtbar(*d.Seite(2), 1023));
  // The connector choice shows its fields.
  CDlgPageWrz& eigene = *d.Seite(0);
  CDlgPageWrz& andere = *d.Seite(1);
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(eigene.FindWindow(1015))->GetValue());
  EXPECT_TRUE(Sichtbar(eigene, 1012) && Sichtbar(eigene, 1025));
  EXPECT_FALSE(Sichtbar(eigene, 1011));
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(andere.FindWindow(1016))->GetValue());
  EXPECT_TRUE(Sichtbar(andere, 1011));
  EXPECT_FALSE(Sichtbar(andere, 1012) || Sichtbar(andere, 1025));
  EXPECT_EQ("100", Edit(andere, 1011)->GetValue().utf8_string());  // shown in mm
  // Showing a record leaves it unchanged; a click on the chosen button changes it.
  EXPECT_EQ(0, b.Waermeerzeuger[0].Geaendert);
  wxCommandEvent klick(wxEVT_RADIOBUTTON, 1015);
  klick.SetEventObject(eigene.FindWindow(1015));
  eigene.FindWindow(1015)->ProcessWindowEvent(klick);
  EXPECT_EQ(1, b.Waermeerzeuger[0].Geaendert);
  EXPECT_EQ(velkui::kLasVerbSystemKonzentrisch, b.Waermeerzeuger[0].VerbSystem);
  eigene.Aktualisieren(b.Waermeerzeuger[0], false);
  EXPECT_EQ(0, b.Waermeerzeuger[0].Geaendert);
  // Switching to another system takes it into the record.
  andere.OnHerstellerSystem();
  EXPECT_EQ(velkui::kLasVerbSystemKonzentrisch, b.Waermeerzeuger[1].VerbSystem);
  EXPECT_TRUE(Sichtbar(andere, 1012));
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
}

TEST_F(VelkLas, CopyQuestionOnATabChange) {
  for (const bool ja : {false, true}) {
    velkui::CLasBelegung b = Belegung(3);
    CDlgLASBeleg d(&Frame(), b, &app_->Dokument().Systeme);
    Tippe(*d.Seite(0), 1012, "2");
    Tippe(*d.Seite(0), 1004, "4,5");
    Tippe(*d.Seite(0), 1025, "1,75");
    EXPECT_EQ(1, b.Waermeerzeuger[0].Geaendert);
    guitest::CMeldungsAntwort frage([ja](const guitest::CMeldung&) { return ja ? IDYES : IDNO; });
    ASSERT_TRUE(d.WechsleZu(1));
    ASSERT_EQ(1u, frage.Meldungen().size());
    EXPECT_NE(std::string::npos, frage.Meldungen()[0].text.find("Verbindungsstück"));
    EXPECT_EQ(1, d.GezeigterTab());
    EXPECT_EQ(0, b.Waermeerzeuger[0].Geaendert);
    EXPECT_EQ(2, b.Waermeerzeuger[0].AnzahlB45);
    EXPECT_DOUBLE_EQ(4.5, b.Waermeerzeuger[0].Abstand);
    EXPECT_EQ(ja ? 2 : 0, b.Waermeerzeuger[1].AnzahlB45) << ja;
    EXPECT_EQ(ja ? 2 : 0, b.Waermeerzeuger[2].AnzahlB45) << ja;
    EXPECT_DOUBLE_EQ(ja ? 1.75 : 1.0, b.Waermeerzeuger[2].GestrLaenge) << ja;
    EXPECT_DOUBLE_EQ(ja ? 4.5 : 3.0, b.Waermeerzeuger[1].Abstand) << ja;
    EXPECT_DOUBLE_EQ(4.0, b.Waermeerzeuger[2].Abstand) << ja;  // never into the top one
    // The page of the tab shows what it received.
    EXPECT_EQ(ja ? "2" : "0", Edit(*d.Seite(1), 1012)->GetValue().utf8_string());
  }
}

TEST_F(VelkLas, RefusedValuesKeepTheTabAndTheDialog) {
  velkui::CLasBelegung b = Belegung(2);
  CDlgLASBeleg d(&Frame(), b, &app_->Dokument().Systeme);
  d.Show();
  guitest::Verarbeite();
  struct Fall {
    int feld;
    const char* text;
  };
  for (const Fall& f : {Fall{1004, "0"}, Fall{1004, "x"}, Fall{1025, "101"}, Fall{1012, "-1"}, Fall{1012, "1,5"}}) {
    Tippe(*d.Seite(0), f.feld, f.text);
    guitest::CMeldungsAntwort meldung;
    EXPECT_FALSE(d.WechsleZu(1)) << f.feld << " " << f.text;
    EXPECT_EQ(0, d.GezeigterTab());
    ASSERT_EQ(1u, meldung.Meldungen().size());
    EXPECT_EQ(Edit(*d.Seite(0), f.feld), wxWindow::FindFocus());
    EXPECT_FALSE(d.Uebernehmen());
    Edit(*d.Seite(0), f.feld)->DiscardEdits();
  }
  EXPECT_DOUBLE_EQ(2.0, b.Waermeerzeuger[0].Abstand);
  EXPECT_EQ(0, b.Waermeerzeuger[0].AnzahlB45);
  // The heights of the dialog (the page's typing above is no change to copy).
  b.Waermeerzeuger[0].Geaendert = 0;
  Edit(d, 1036)->ChangeValue("0");
  {
    guitest::CMeldungsAntwort meldung;
    EXPECT_FALSE(d.Uebernehmen());
    EXPECT_EQ(1u, meldung.Meldungen().size());
  }
  Edit(d, 1036)->ChangeValue("2,5");
  guitest::CMeldungsAntwort keine;
  EXPECT_TRUE(d.Uebernehmen());
  EXPECT_DOUBLE_EQ(2.5, b.HoeheOben);
}

TEST_F(VelkLas, ATransferEndsInAPricedTender) {
  int gezeigt = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto* las = dynamic_cast<CDlgLASBeleg*>(&d);
    if (las == nullptr) return wxID_CANCEL;
    ++gezeigt;
    WaehleSenkrechte(*las, 80, "180");
    return las->Uebernehmen() ? wxID_OK : wxID_CANCEL;
  });
  EXPECT_EQ(velk::Uebernahme::Konvertiert, app_->LasUebernahme(kZweiWrz));
  EXPECT_EQ(1, gezeigt);
  CVELKDoc& doc = app_->Dokument();
  EXPECT_EQ("LA-7", doc.Projekt.ProjektNr.m_strWert);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(doc.PreisMwstSumme.Cent(), 0);
}

TEST_F(VelkLas, ABadTransferIsRefusedWithoutTheDialog) {
  guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_OK; });
  guitest::CMeldungsAntwort meldung;
  EXPECT_EQ(velk::Uebernahme::Verweigert, app_->LasUebernahme("<AUFBAU BELEGUNGEN=21>"));
  EXPECT_EQ(0, antwort.Anzahl());
  ASSERT_EQ(1u, meldung.Meldungen().size());
  EXPECT_NE(std::string::npos, meldung.Meldungen()[0].text.find("21"));
  EXPECT_FALSE(app_->Dokument().IsModified());
}

TEST_F(VelkLas, ThreeHeatGeneratorsFromTheChimneyCreationCommand) {
  std::vector<int> tabs;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    if (auto* art = dynamic_cast<CDlgSchornart*>(&d)) {
      art->Gruppe().Button(CDlgSchornart::kLasSystem)->Toggle();
      guitest::Verarbeite();
      dynamic_cast<wxTextCtrl*>(art->FindWindow(1002))->ChangeValue("3");
      return art->Uebernehmen() ? wxID_OK : wxID_CANCEL;
    }
    if (auto* las = dynamic_cast<CDlgLASBeleg*>(&d)) {
      // Each connector differs: the copy question is answered No.
      guitest::CMeldungsAntwort nein([](const guitest::CMeldung&) { return IDNO; });
      tabs.push_back(static_cast<int>(las->Tabs()->GetPageCount()));
      WaehleSenkrechte(*las, 80, "180");
      // Each heat generator gets its distance and connector.
      for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(las->WechsleZu(i));
        if (i < 2) Tippe(*las->Seite(i), 1004, "2,8");
        Tippe(*las->Seite(i), 1025, "1,5");
      }
      dynamic_cast<wxTextCtrl*>(las->FindWindow(1036))->ChangeValue("2,0");
      return las->Uebernehmen() ? wxID_OK : wxID_CANCEL;
    }
    return wxID_CANCEL;
  });
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SCHORNSTEIN));
  EXPECT_EQ(std::vector<int>{3}, tabs);
  EXPECT_TRUE(app_->Dokument().IsModified());
  EXPECT_GT(app_->Dokument().PreisMwstSumme.Cent(), 0);
}

}  // namespace

namespace {

using ScreenshotLas = VelkLas;

TEST_F(ScreenshotLas, BothConnectorKinds) {
  velkui::CLasBelegung b = Belegung(2);
  b.Waermeerzeuger[1].VerbSystem = velkui::kLasVerbSystemAnderes;
  CDlgLASBeleg d(&Frame(), b, &app_->Dokument().Systeme);
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_LasBelegungEigenesSystem").empty());
  ASSERT_TRUE(d.WechsleZu(1));
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_LasBelegungAnderesSystem").empty());
}

}  // namespace
