// The document commands as operations: sections added, deleted and copied, miscellaneous costs,
// sorting, the options' result, project-data path, the tender-text editor and saving.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender_model_fixture.h"

namespace velktest {
namespace {

namespace fs = std::filesystem;

// Records which section the document asks the list view to show.
struct ZeigeProtokoll : CVelkAnsicht {
  explicit ZeigeProtokoll(std::vector<int>& n) : gezeigt(n) {}
  void AbschnittZeigen(int nummer, int) override { gezeigt.push_back(nummer); }
  std::vector<int>& gezeigt;
};

class DocumentCommands : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    // No command changes the process's working folder.
    arbeitsordner_ = fs::current_path();
    app_->SetAnsicht(std::make_unique<ZeigeProtokoll>(gezeigt_));
    ASSERT_EQ(doc_->OnNewDocument(), 1);
  }
  void TearDown() override {
    EXPECT_EQ(fs::current_path(), arbeitsordner_);
    TenderModelTest::TearDown();
  }
  void Profil(const std::string& text) {
    std::ofstream((dir_ / "velk_qk.INI").string()) << text;
    plat::FlushProfileCache();
  }
  // Names every section and gives it a system text, so that no section is free.
  void AlleBelegt() {
    for (const auto& s : doc_->Abschnitte) {
      s->Bezeichnung.m_strWert = "Abschnitt " + std::to_string(s->Nummer.m_nWert);
      s->SysText.m_strWert = "Dolvex";
    }
  }
  std::vector<int> gezeigt_;
  fs::path arbeitsordner_;
};

TEST_F(DocumentCommands, AddASection) {
  doc_->SetModifiedFlag(false);
  EXPECT_EQ(doc_->OnAbschnittHinzufuegen(), 11);
  ASSERT_EQ(doc_->Abschnitte.size(), 11u);
  const CVelkAbschnitt& s = *doc_->Abschnitte.back();
  EXPECT_EQ(s.Nummer.m_nWert, 11);
  EXPECT_EQ(s.Artikel.size(), 31u);
  EXPECT_EQ(s.Artikel.back()->LfdNr, 31);
  EXPECT_EQ(doc_->AktAbschnitt, &s);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(gezeigt_.back(), 11);
}

struct WahlFall {
  const char* name;
  velk::AbschnittWahl wahl;
  bool gueltig;
};

TEST_F(DocumentCommands, DeleteASection) {
  const WahlFall faelle[] = {
      {"number 0", {true, 0}, false}, {"number n + 1", {true, 11}, false},   {"negative number", {true, -1}, false},
      {"number 4", {true, 4}, true},  {"current section", {false, 0}, true},
  };
  for (const WahlFall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(doc_->OnNewDocument(), 1);
    AlleBelegt();
    doc_->AktAbschnitt = doc_->Abschnitte[6].get();
    meldungen_.clear();
    doc_->SetModifiedFlag(false);
    EXPECT_EQ(doc_->OnAbschnittLoeschen(f.wahl), f.gueltig);
    if (!f.gueltig) {
      ASSERT_EQ(meldungen_.size(), 1u);
      EXPECT_EQ(meldungen_[0], LoadString(61450));
      EXPECT_EQ(doc_->Abschnitte.size(), 10u);
      EXPECT_FALSE(doc_->IsModified());
      continue;
    }
    const std::string weg = f.wahl.anderer ? "Abschnitt 4" : "Abschnitt 7";
    ASSERT_EQ(doc_->Abschnitte.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_NE(doc_->Abschnitte[i]->Bezeichnung.m_strWert, weg);
      EXPECT_EQ(doc_->Abschnitte[i]->Nummer.m_nWert, static_cast<int>(i) + 1);
    }
    EXPECT_NE(doc_->AktAbschnitt, nullptr);
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_EQ(gezeigt_.back(), 1);
  }
}

TEST_F(DocumentCommands, CopyASection) {
  // Section 2 of a new tender goes into section 3, the next free one.
  CVelkAbschnitt& quelle = *doc_->Abschnitte[1];
  quelle.Bezeichnung.m_strWert = "Schornstein";
  quelle.SysText.m_strWert = "Dolvex 130";
  quelle.SysNr.m_nWert = 80;
  quelle.Rabatt.m_dWert = 4.0;
  quelle.TextKurz = "Edelstahlschornstein";
  quelle.Artikel[0]->Bezeichnung1.m_strWert = "Rohr 1000";
  quelle.Artikel[0]->Menge.m_dWert = 3.0;
  quelle.Artikel[0]->EP.m_dWert = 99.0;  // changed by hand: the copy takes the list price
  quelle.Artikel[0]->ListeEUR = 80.0;
  quelle.Artikel[0]->ListeDM = 156.47;
  quelle.GetSumme();
  meldungen_.clear();
  EXPECT_EQ(doc_->OnAbschnittKopieren({true, 2}), 3);
  const CVelkAbschnitt& ziel = *doc_->Abschnitte[2];
  EXPECT_EQ(ziel.Nummer.m_nWert, 3);
  EXPECT_EQ(ziel.Bezeichnung.m_strWert, "Schornstein");
  EXPECT_EQ(ziel.SysNr.m_nWert, 80);
  EXPECT_DOUBLE_EQ(ziel.Rabatt.m_dWert, 4.0);
  EXPECT_EQ(ziel.TextKurz, "Edelstahlschornstein");
  ASSERT_EQ(ziel.Artikel.size(), quelle.Artikel.size());
  EXPECT_EQ(ziel.Artikel[0]->Bezeichnung1.m_strWert, "Rohr 1000");
  EXPECT_DOUBLE_EQ(ziel.Artikel[0]->EP.m_dWert, 80.0);
  EXPECT_DOUBLE_EQ(quelle.Artikel[0]->EP.m_dWert, 99.0);  // the source is untouched
  EXPECT_TRUE(meldungen_.empty());

  // The current section when no section is free: a new one is appended.
  AlleBelegt();
  doc_->AktAbschnitt = doc_->Abschnitte[1].get();
  EXPECT_EQ(doc_->OnAbschnittKopieren({false, 0}), 11);
  ASSERT_EQ(doc_->Abschnitte.size(), 11u);
  EXPECT_EQ(doc_->Abschnitte[10]->Bezeichnung.m_strWert, "Abschnitt 2");
  EXPECT_EQ(doc_->Abschnitte[10]->Nummer.m_nWert, 11);

  for (int n : {0, 12}) {
    SCOPED_TRACE(n);
    meldungen_.clear();
    EXPECT_EQ(doc_->OnAbschnittKopieren({true, n}), 0);
    EXPECT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(doc_->Abschnitte.size(), 11u);
  }
}

TEST_F(DocumentCommands, CopyOfTheCurrentSectionNeverOverwritesItself) {
  // The current section is the first one and free itself: the copy goes to the next free one.
  CVelkAbschnitt& erster = *doc_->Abschnitte[0];
  erster.Bezeichnung.m_strWert = "Verbindung";
  erster.Artikel[0]->Bezeichnung1.m_strWert = "Bogen 45";
  doc_->AktAbschnitt = &erster;
  EXPECT_EQ(doc_->OnAbschnittKopieren({false, 0}), 2);
  EXPECT_EQ(erster.Artikel[0]->Bezeichnung1.m_strWert, "Bogen 45");
  EXPECT_EQ(doc_->Abschnitte[1]->Artikel[0]->Bezeichnung1.m_strWert, "Bogen 45");
}

TEST_F(DocumentCommands, SortByPositionNumberAndByDefaultOrder) {
  doc_->DeleteAbschnitte();
  CVelkAbschnitt& s = Abschnitt({{1.0, 1.0}, {2.0, 1.0}, {3.0, 1.0}, {4.0, 1.0}});
  CVelkAbschnitt& t = Abschnitt({{5.0, 1.0}, {6.0, 0.0}});
  const char* lvNr[] = {"20", "10", "", "10"};
  const char* sort[] = {"000040", "000030", "000010", "000020"};
  for (int i = 0; i < 4; ++i) {
    s.Artikel[static_cast<std::size_t>(i)]->LvNr.m_strWert = lvNr[i];
    s.Artikel[static_cast<std::size_t>(i)]->Sort.m_strWert = sort[i];
  }
  t.Artikel[0]->LvNr.m_strWert = "1";
  t.Artikel[1]->Sort.m_strWert = "000002";
  doc_->OnSortLvNr();
  EXPECT_EQ(doc_->SortModus, 1);
  EXPECT_EQ(doc_->DruckSortierung, 1);
  // Equal keys come out in reverse order: the second 10, the first 10, 20, then the empty key.
  const double erwartet[] = {4.0, 2.0, 1.0, 3.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(s.Artikel[static_cast<std::size_t>(i)]->EP.m_dWert, erwartet[i]);
    EXPECT_EQ(s.Artikel[static_cast<std::size_t>(i)]->PosNr.m_nWert, i + 1);
  }
  EXPECT_EQ(t.Artikel[0]->PosNr.m_nWert, 5);  // the counter runs on across the sections
  EXPECT_EQ(gezeigt_.back(), 1);

  // Sorting again by the same key does nothing; the default order follows the sort keys.
  doc_->OnSortLvNr();
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 4.0);
  doc_->OnSortVorgabe();
  EXPECT_EQ(doc_->SortModus, 0);
  EXPECT_EQ(doc_->DruckSortierung, 0);
  const double vorgabe[] = {3.0, 4.0, 2.0, 1.0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s.Artikel[static_cast<std::size_t>(i)]->EP.m_dWert, vorgabe[i]);
  EXPECT_EQ(t.Artikel[0]->PosNr.m_nWert, 1);  // numbered again per section
}

TEST_F(DocumentCommands, MiscellaneousCostsGoIntoTheCostSection) {
  const std::string kosten = LoadString(61462);
  ASSERT_EQ(kosten, "Sonstige Kosten");
  AlleBelegt();
  velk::SonstigeKostenEingabe e;
  e.text = "Anfahrt";
  e.menge = 2.0;
  e.preis = 45.0;
  e.rabatt = 10.0;
  ASSERT_TRUE(doc_->OnSonstigeKosten(e));
  ASSERT_EQ(doc_->Abschnitte.size(), 11u);
  const CVelkAbschnitt& s = *doc_->Abschnitte.back();
  EXPECT_EQ(s.Bezeichnung.m_strWert, kosten);
  EXPECT_EQ(s.Art, 1);
  ASSERT_EQ(s.Artikel.size(), 1u);
  const CVelkArtikel& a = *s.Artikel[0];
  EXPECT_EQ(a.Bezeichnung1.m_strWert, "Anfahrt");
  EXPECT_DOUBLE_EQ(a.Menge.m_dWert, 1.0);  // an appended line counts once
  EXPECT_EQ(a.Sort.m_strWert, "000010");
  EXPECT_DOUBLE_EQ(a.ListeEUR, 45.0);
  EXPECT_DOUBLE_EQ(a.ListeDM, 88.01);  // 45 x 1.95583 = 88.012, rounded to cents
  EXPECT_DOUBLE_EQ(a.KatalogDM, 88.01);
  EXPECT_DOUBLE_EQ(s.Preis.m_dWert, 40.5);
  EXPECT_EQ(doc_->AktAbschnitt, &s);
  EXPECT_EQ(doc_->AktArtikel, &a);

  // A second cost goes into the same section, after the highest sort key.
  e.text = "Gerüst";
  ASSERT_TRUE(doc_->OnSonstigeKosten(e));
  ASSERT_EQ(s.Artikel.size(), 2u);
  EXPECT_EQ(s.Artikel[1]->Sort.m_strWert, "000020");

  // Mode 1 changes the chosen line of the cost section and no other section.
  e = {};
  e.text = "Anfahrt (2 x)";
  e.preis = 90.0;
  e.modus = 1;
  e.zeile = 1;
  const std::string andere = doc_->Abschnitte[0]->Artikel[0]->Bezeichnung1.m_strWert;
  ASSERT_TRUE(doc_->OnSonstigeKosten(e));
  EXPECT_EQ(s.Artikel[0]->Bezeichnung1.m_strWert, "Anfahrt (2 x)");
  EXPECT_DOUBLE_EQ(s.Artikel[0]->EP.m_dWert, 90.0);
  EXPECT_EQ(doc_->Abschnitte[0]->Artikel[0]->Bezeichnung1.m_strWert, andere);
  EXPECT_EQ(doc_->Abschnitte[0]->Art, -1);

  // Nothing for a line that does not exist, an empty text, or mode 1 without a cost section.
  e.zeile = 3;
  doc_->SetModifiedFlag(false);
  EXPECT_FALSE(doc_->OnSonstigeKosten(e));
  e.zeile = 1;
  e.text.clear();
  EXPECT_FALSE(doc_->OnSonstigeKosten(e));
  EXPECT_FALSE(doc_->IsModified());
}

TEST_F(DocumentCommands, MiscellaneousCostsInAFreeSectionOfANewTender) {
  velk::SonstigeKostenEingabe e;
  e.text = "Kranstellung";
  e.menge = 3.0;
  e.preis = 100.0;
  doc_->Waehrung.m_strWert = "DM";
  ASSERT_TRUE(doc_->OnSonstigeKosten(e));
  const CVelkAbschnitt& s = *doc_->Abschnitte[0];  // the first free section
  EXPECT_EQ(s.Bezeichnung.m_strWert, "Sonstige Kosten");
  EXPECT_EQ(s.Artikel[0]->Bezeichnung1.m_strWert, "Kranstellung");
  EXPECT_DOUBLE_EQ(s.Artikel[0]->Menge.m_dWert, 3.0);
  EXPECT_EQ(s.Artikel[0]->Sort.m_strWert, "000040");  // the new tender's keys end at 000030
  EXPECT_DOUBLE_EQ(s.Artikel[0]->ListeDM, 100.0);
  EXPECT_DOUBLE_EQ(s.Artikel[0]->ListeEUR, 51.13);  // 100 / 1.95583, rounded to cents
  EXPECT_EQ(doc_->Abschnitte.size(), 10u);
}

TEST_F(DocumentCommands, SaveOfANeverStoredTenderProposesTheDataFolder) {
  const fs::path daten = dir_ / "angebote";
  fs::create_directories(daten);
  Profil("[Global]\nDatPfad=" + daten.string() + "\n");
  ASSERT_EQ(doc_->OnNewDocument(), 1);
  // The data folder is the application's; the working folder stays.
  EXPECT_EQ(app_->DatenOrdner(), daten.string() + "/");
  EXPECT_EQ(fs::current_path(), arbeitsordner_);
  std::string vorgeschlagen;
  auto wahl = [&](const std::string& v) -> std::optional<std::string> {
    vorgeschlagen = v;
    return v;
  };
  ASSERT_TRUE(doc_->OnFileSave(wahl));
  EXPECT_EQ(vorgeschlagen, (daten / "Unbenannt.velk").string());
  EXPECT_TRUE(fs::exists(vorgeschlagen));
  EXPECT_EQ(doc_->Geladen, 1);
  EXPECT_EQ(plat::GetProfileString("Global", "LstPrj", ""), vorgeschlagen);

  // Now it has its file: saved in place without asking.
  vorgeschlagen.clear();
  doc_->SetModifiedFlag();
  ASSERT_TRUE(doc_->OnFileSave(wahl));
  EXPECT_EQ(vorgeschlagen, "");
  EXPECT_FALSE(doc_->IsModified());

  // Save as proposes the title with ".velk" unless it ends so; a cancelled choice writes nothing.
  doc_->SetTitle("P-17.VELK");
  EXPECT_FALSE(doc_->OnFileSaveAs([&](const std::string& v) -> std::optional<std::string> {
    vorgeschlagen = v;
    return std::nullopt;
  }));
  EXPECT_EQ(vorgeschlagen, (daten / "P-17.VELK").string());
  EXPECT_FALSE(fs::exists(vorgeschlagen));
  doc_->SetTitle("../../weg");
  EXPECT_EQ(doc_->SpeichernUnter(), (daten / "weg.velk").string());
}

TEST_F(DocumentCommands, ProjectDataGiveThePath) {
  Profil("[Global]\nDatPfad=" + dir_.string() + "\n");
  struct Fall {
    const char* nummer;
    const char* datei;
  };
  const Fall faelle[] = {
      {"P-2026-17", "P-2026-17.VELK"}, {"", "unbenann.velk"}, {"../../etc/passwd", "etcpasswd.VELK"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    velk::CProjekt p;
    p.ProjektNr.m_strWert = f.nummer;
    p.EName1.m_strWert = "Kessler";
    doc_->SetModifiedFlag(false);
    doc_->OnProjektdaten(p);
    EXPECT_EQ(doc_->GetPathName(), (dir_ / f.datei).string());
    EXPECT_EQ(doc_->Projekt.EName1.m_strWert, "Kessler");
    EXPECT_TRUE(doc_->IsModified());
  }
}

struct OptionenFall {
  const char* name;
  const char* sprache;
  int ergebnis;
  double mwst;
  const char* waehrung;
  const char* mwstSchluessel;  // written key, or null
  const char* waehrungSchluessel;
};

TEST_F(DocumentCommands, OptionsDialogResult) {
  const OptionenFall faelle[] = {
      {"PL, VAT changed", "PL", IDOK, 7.0, "Zloty", "PLMwst", "PLWaehrung"},
      {"default language", "", IDOK, 16.0, "DM", "Mwst", "Waehrung"},
      {"CH, VAT unchanged", "CH", IDOK, 19.0, "Franken", nullptr, "CHWaehrung"},
      {"cancelled", "PL", IDCANCEL, 7.0, "Zloty", nullptr, nullptr},
  };
  for (const OptionenFall& f : faelle) {
    SCOPED_TRACE(f.name);
    Profil("");
    app_->m_strSprachKZ = f.sprache;
    doc_->OnNewDocument();
    doc_->MwstSatz.m_dWert = 19.0;
    doc_->MwstSatzVorher = 19.0;
    CVelkArtikel& a = *doc_->Abschnitte[0]->Artikel[0];
    a.ListeEUR = 10.0;
    a.ListeDM = 19.56;
    a.EP.m_dWert = 10.0;
    a.Menge.m_dWert = 1.0;
    // The dialog edits the values in place.
    const std::string vorher = doc_->Waehrung.m_strWert;
    doc_->MwstSatz.m_dWert = f.mwst;
    doc_->Waehrung.m_strWert = f.waehrung;
    doc_->OnOptionen(f.ergebnis, vorher, false, 1);
    if (f.ergebnis != IDOK) {
      EXPECT_DOUBLE_EQ(doc_->MwstSatz.m_dWert, 19.0);
      EXPECT_EQ(doc_->Waehrung.m_strWert, "Euro");
      EXPECT_DOUBLE_EQ(a.EP.m_dWert, 10.0);
      EXPECT_EQ(plat::GetProfileString("VELK", "PLMwst", "-"), "-");
      continue;
    }
    EXPECT_DOUBLE_EQ(doc_->MwstSatzVorher, f.mwst);
    for (const char* k : {"PLMwst", "Mwst"}) {
      const bool geschrieben = f.mwstSchluessel && std::string(k) == f.mwstSchluessel;
      EXPECT_EQ(plat::GetProfileString("VELK", k, "-"), geschrieben ? plat::Format("%f", f.mwst) : "-") << k;
    }
    EXPECT_EQ(plat::GetProfileString("VELK", f.waehrungSchluessel, ""), f.waehrung);
    EXPECT_EQ(plat::GetProfileString("LUL", "PrintDEM", ""), "1");
    EXPECT_DOUBLE_EQ(a.EP.m_dWert, 19.56);  // from euro to another currency: the DM price
  }

  // The euro choice sets the first currency name back.
  doc_->Waehrung.m_strWert = "DM";
  doc_->OnOptionen(IDOK, "DM", true, 0);
  EXPECT_EQ(doc_->Waehrung.m_strWert, "Euro");
  EXPECT_EQ(doc_->PrintDEM, 0);
}

TEST_F(DocumentCommands, TextsOfTheTender) {
  doc_->OnBemerkungen("Zufahrt über den Hof");
  EXPECT_EQ(doc_->BemerkungenDruck.m_strWert, "Zufahrt über den Hof");
  doc_->OnFusstext("Mit freundlichen Grüßen");
  EXPECT_EQ(doc_->Fusstext.m_strWert, "Mit freundlichen Grüßen");
  doc_->AktAbschnitt = doc_->Abschnitte[2].get();
  doc_->OnAusschreibungstext("Doppelwandiger Edelstahlschornstein");
  EXPECT_EQ(doc_->Abschnitte[2]->TextKurz, "Doppelwandiger Edelstahlschornstein");
}

TEST_F(DocumentCommands, WriteStartsTheEditorWithThePlainName) {
  const fs::path skript = dir_ / "editor.sh";
  const fs::path protokoll = dir_ / "aufruf.txt";
  {
    std::ofstream s(skript);
    s << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << protokoll.string() << ".tmp'\nmv '" << protokoll.string()
      << ".tmp' '" << protokoll.string() << "'\n";
  }
  fs::permissions(skript, fs::perms::owner_all);
  Profil("[APath]\npath=" + skript.string() + "\n");

  for (const char* schlecht : {"../geheim", "a/b", ""}) {
    SCOPED_TRACE(schlecht);
    meldungen_.clear();
    EXPECT_FALSE(doc_->OnWrite(schlecht));
    EXPECT_EQ(meldungen_.size(), std::string(schlecht).empty() ? 0u : 1u);
  }
  EXPECT_FALSE(fs::exists(protokoll));

  meldungen_.clear();
  ASSERT_TRUE(doc_->OnWrite("Ausschreibung Edelstahl; rm -rf x"));
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(protokoll) && std::chrono::steady_clock::now() < ende)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream f(protokoll);
  std::string zeile;
  std::vector<std::string> argumente;
  while (std::getline(f, zeile)) argumente.push_back(zeile);
  ASSERT_EQ(argumente.size(), 1u);  // one argument, whatever the name holds
  EXPECT_EQ(fs::path(argumente[0]).filename().string(), "Ausschreibung Edelstahl; rm -rf x.doc");
  EXPECT_TRUE(meldungen_.empty());
}

}  // namespace
// The commands and the file reader tell the user through the application's sinks: a recording
// sink sees each message with its style, the message-box hook sees none.
TEST_F(DocumentCommands, MessagesAndQuestionsGoThroughTheApplicationsSinks) {
  std::vector<std::pair<std::string, unsigned>> gemeldet;
  app_->SetMeldungsSenken([&](const std::string& text, unsigned typ) { gemeldet.emplace_back(text, typ); }, {});
  meldungen_.clear();
  velk::AbschnittWahl wahl;
  wahl.anderer = true;
  wahl.nummer = 99;
  EXPECT_FALSE(doc_->OnAbschnittLoeschen(wahl));
  ASSERT_EQ(gemeldet.size(), 1u);
  EXPECT_EQ(gemeldet[0].first, LoadString(61450));
  EXPECT_EQ(gemeldet[0].second, MB_OK | MB_ICONWARNING);

  const std::string fehlt = (dir_ / "fehlt.velk").string();
  EXPECT_FALSE(doc_->OnOpenDocument(fehlt));
  ASSERT_EQ(gemeldet.size(), 2u);
  EXPECT_NE(gemeldet[1].first.find(fehlt), std::string::npos) << gemeldet[1].first;
  EXPECT_EQ(gemeldet[1].second, MB_OK | MB_ICONERROR);
  EXPECT_TRUE(meldungen_.empty());

  // The question sink answers; without one the hook's default button does.
  std::vector<std::string> gefragt;
  app_->SetMeldungsSenken({}, [&](const std::string& text, unsigned) {
    gefragt.push_back(text);
    return false;
  });
  EXPECT_FALSE(app_->Frage("Angebot ersetzen?"));
  EXPECT_EQ(gefragt, std::vector<std::string>{"Angebot ersetzen?"});
  app_->SetMeldungsSenken({}, {});
  EXPECT_TRUE(app_->Frage("Weiter?", MB_YESNO | MB_ICONQUESTION));
  EXPECT_FALSE(app_->Frage("Löschen?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(meldungen_.size(), 2u);
}

}  // namespace velktest
