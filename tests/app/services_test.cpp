// The program-wide services: INI reading, help topics, query forwarding over the open documents,
// the settings path, the user data and the project lookup of the print job.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application.h"
#include "app/start_services.h"
#include "app_test_support.h"
#include "calc/document_query.h"
#include "document/calc_document.h"
#include "document/commands.h"

namespace {

using apptest::WriteAll;

// All tests on this fixture work inside prog_, so the files they write with WriteAll are the ones
// the program functions find there.
class Dienste : public apptest::ProgramFolderTest {};

TEST_F(Dienste, IniWerteLesen) {
  const std::string ini = prog_ + "/werte.ini";
  // Each key is one parsing case. The comma is the decimal sign and a second comma ends the
  // number, so "1,2,3" reads as 1.2. An empty or non-numeric value gives 0, not the default; only
  // a missing key gives the default 9.
  WriteAll(ini, "[A]\nhalb=0,5\ndrei=1,2,3\nleer=\ntext=abc\nzahl=42abc\nlang=" + std::string(1500, 'x') + "\n");
  struct Fall {
    const char* key;
    double def;
    double erwartet;
  };
  const Fall faelle[] = {
      {"halb", 9, 0.5}, {"drei", 9, 1.2}, {"leer", 9, 0.0}, {"text", 9, 0.0}, {"fehlt", 9, 9.0},
  };
  for (const Fall& f : faelle) {
    // Starts at a value that no case expects, so a call that leaves d untouched fails.
    double d = -1;
    CZenthorApp::ReadIniDouble("A", f.key, d, ini, f.def);
    EXPECT_DOUBLE_EQ(f.erwartet, d) << f.key;
  }
  int n = 0;
  // The number ends at the first character that is not a digit, so "42abc" gives 42. The result is
  // both returned and stored in n.
  EXPECT_EQ(42, CZenthorApp::ReadIniInt("A", "zahl", n, ini, 7));
  EXPECT_EQ(42, n);
  EXPECT_EQ(7, CZenthorApp::ReadIniInt("A", "fehlt", n, ini, 7));
  // A bare name lies in the program folder; a long text is cut to what the callers' buffers hold.
  EXPECT_EQ(1022u, CZenthorApp::GetIniString("A", "lang", "", "werte.ini").size());
  std::string s;
  // A file that does not exist acts like a missing key: the default comes back.
  CZenthorApp::ReadIniString("A", "fehlt", s, "gibtsnicht.ini", "vorgabe");
  EXPECT_EQ("vorgabe", s);
  EXPECT_EQ(prog_ + "/tmp/", CZenthorApp::GetTempDir());
}

TEST_F(Dienste, HilfeThemen) {
  CZenthorApp app;
  int gueltig = 0;
  // The range runs past both ends of the topic numbers, so negative and too large values are
  // counted as invalid. Adding or dropping a help topic changes the expected 250.
  for (long n = -5; n < 400; ++n) gueltig += CZenthorApp::IsHelpTopic(n) ? 1 : 0;
  EXPECT_EQ(250, gueltig);
  struct Fall {
    unsigned long context;
    long thema;
  };
  // The part above 0xFFFF selects the kind of object and the rest is its id, so 0x10000 plus a
  // command id looks up a command. Without that part the number is the topic itself: 257 stays
  // 257. Whatever finds no topic falls back to 1.
  const Fall faelle[] = {
      {0, 1},                                         // index and help on help
      {0x10000 + qkcmd::ID_BERECHNEN, 42},            // "Berechnung durchführen"
      {0x10000 + qkid::ID_FILE_MRU_FILE1 + 2, 24},    // a recent file
      {0x10000 + qkcmd::ID_DRUCKVERHAELTNISSE, 254},  // pressure conditions
      {0x50000 + qkid::ID_VIEW_TOOLBAR, 49},          // the tool bar
      {0x30000 + qkcmd::IDP_VORSCHAU_FEHLER, 243},    // a prompt
      {0x20000 + qkcmd::IDD_ERGEBNIS_INFO, 44},       // result info window
      {0x20000 + qkcmd::IDD_DOKUMENTFENSTER, 221},    // document window, no multiple occupancy open
      {0x10000 + 12345, 1},                           // unknown command
      {183, 1},                                       // not a topic
      {257, 257},                                     // direct topic number
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.thema, app.HilfeThema(f.context)) << f.context;

  // Records the topic and command instead of opening a help window, so the path from WinHelp
  // through the topic lookup can be checked.
  struct Aufzeichner : CZenthorApp {
    void ShowHelpTopic(int topic, unsigned command) override { gezeigt.emplace_back(topic, command); }
    std::vector<std::pair<int, unsigned>> gezeigt;
  } hilfe;
  hilfe.WinHelp(0x10000 + qkcmd::ID_BERECHNEN, 3);
  ASSERT_EQ(1u, hilfe.gezeigt.size());
  EXPECT_EQ(std::make_pair(42, 3u), hilfe.gezeigt[0]);
  // The same object is used again, so the switch has to take effect on the next WinHelp call and
  // not only at program start.
  plat::WriteProfileString("Global", "Hilfe", "0");
  hilfe.WinHelp(0x10000 + qkcmd::ID_BERECHNEN, 3);
  EXPECT_EQ(1u, hilfe.gezeigt.size());  // switched off: nothing, no message
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Dienste, AnfragenErreichenDasRichtigeDokument) {
  CZenthorApp app;
  EXPECT_EQ(0, app.ForwardDocumentQuery(DQ_DOKUMENT, 0, 0));  // no document: every answer is 0

  // The application gets plain pointers to these local objects and must not delete them. They are
  // declared after app and so destroyed before it, which is why both are removed at the end.
  CZenthorDoc erstes;
  CZenthorDoc zweites;
  app.AddDocument(&erstes);
  app.AddDocument(&zweites);
  // No current document and no window: the last one opened answers.
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(&zweites), app.ForwardDocumentQuery(DQ_DOKUMENT, 0, 0));
  app.SetCurrentDocument(&erstes);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(&erstes), app.ForwardDocumentQuery(DQ_DOKUMENT, 0, 0));
  // The multiple occupancy is set on the document that is not current, so the window topic stays
  // 221. It becomes 229 only once zweites is made current.
  zweites.m_nBelegungsArt = 1;
  EXPECT_EQ(221, app.HilfeThema(0x20000 + qkcmd::IDD_DOKUMENTFENSTER));
  app.SetCurrentDocument(&zweites);
  EXPECT_EQ(229, app.HilfeThema(0x20000 + qkcmd::IDD_DOKUMENTFENSTER));

  // zweites is the current document here. Removing it must also drop it as current, so that the
  // query falls back to erstes and not to a removed document.
  app.RemoveDocument(&zweites);
  app.RemoveDocument(&zweites);  // not in the list any more: nothing happens
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(&erstes), app.ForwardDocumentQuery(DQ_DOKUMENT, 0, 0));
  app.RemoveDocument(&erstes);
  EXPECT_EQ(0, app.ForwardDocumentQuery(DQ_DOKUMENT, 0, 0));
}

TEST_F(Dienste, EinstellungsdateiNachSprache) {
  EXPECT_EQ(prog_ + "/qk13384.INI", ProfilPfad(prog_, "qk13384"));
  WriteAll(prog_ + "/ZntLng.ini", "[Global]\nSprache=RUS\n");
  // Settings are cached, so without the flush the next call could still work from the state before
  // ZntLng.ini was written.
  plat::FlushProfileCache();
  EXPECT_EQ(prog_ + "/qk13384_RUS.INI", ProfilPfad(prog_, "qk13384"));
}

TEST_F(Dienste, AnwenderdatenUndErsterStart) {
  WriteAll(prog_ + "/Anwender.dat", "[Anwender]\nName1=Muster GmbH\nWWW=" + std::string(60, 'w') + "\n");
  WriteAll(prog_ + "/qk13384.INI", apptest::SettingsText() + "[Global]\n");
  // Takes the entry out, which ReadUserData treats as a first start.
  plat::WriteProfileString("Global", "1stemal", nullptr);
  struct Zaehler : CZenthorApp {
    void RunUserDataDialog() override { ++dialoge; }
    int dialoge = 0;
  } app;
  app.ReadUserData();
  EXPECT_EQ("Muster GmbH", app.m_strAnwender[0]);
  EXPECT_EQ("", app.m_strAnwender[1]);
  // The 60 characters written for WWW are cut to 49.
  EXPECT_EQ(49u, app.m_strAnwender[9].size());
  EXPECT_EQ(1, app.dialoge);  // first start asks for the firm data
  // The default 1 tells a stored 0 from a missing entry: the first call must have written the 0
  // that keeps the second one from asking again.
  EXPECT_EQ(0, plat::GetProfileInt("Global", "1stemal", 1));
  app.ReadUserData();
  EXPECT_EQ(1, app.dialoge);
}

TEST_F(Dienste, DruckprojektSuchen) {
  const std::string daten = prog_ + "/projekte";
  std::filesystem::create_directories(daten);
  WriteAll(daten + "/haus.jx3", "x");
  WriteAll(daten + "/Beide.JX1", "x");
  WriteAll(daten + "/Beide.JX3", "x");
  std::string fehler;
  // Upper and lower case do not matter in the search, but the path returned has the spelling found
  // on disk.
  EXPECT_EQ(daten + "/haus.jx3", SucheDruckProjekt(daten, "Haus", fehler));
  // With both kinds present the JX1 file wins, and a slash at the end of the folder is not
  // doubled.
  EXPECT_EQ(daten + "/Beide.JX1", SucheDruckProjekt(daten + "/", "beide", fehler));
  EXPECT_EQ("", SucheDruckProjekt(daten, "Fehlt", fehler));
  EXPECT_NE(std::string::npos, fehler.find("nicht gefunden"));
  // A name that would leave the data folder is refused before it is joined to it.
  WriteAll(prog_ + "/aussen.JX1", "x");
  for (const char* name : {"../aussen", "/etc/passwd", "", ".."}) {
    // The text of the previous search would otherwise still be there and could satisfy the check
    // below.
    fehler.clear();
    EXPECT_EQ("", SucheDruckProjekt(daten, name, fehler)) << name;
    EXPECT_NE(std::string::npos, fehler.find("kein einfacher Dateiname")) << name;
  }
}

}  // namespace

namespace {

TEST(Dokumentvorlage, EndungUndFilterNachVorgabe) {
  // -1 offers both kinds, 1 the single and 2 the multiple documents. Other values, here 0 and 7,
  // end up with the single kind.
  EXPECT_EQ(".jx?", DokumentEndungFuerVorgabe(-1).endung);
  EXPECT_EQ("Harlen 13384 einfach (*.jx1), mehrfach (*.jx3)", DokumentEndungFuerVorgabe(-1).filterName);
  EXPECT_EQ(".jx1", DokumentEndungFuerVorgabe(1).endung);
  EXPECT_EQ("Harlen 13384 mehrfach (*.jx3)", DokumentEndungFuerVorgabe(2).filterName);
  EXPECT_EQ(".jx1", DokumentEndungFuerVorgabe(0).endung);
  EXPECT_EQ("QK13384W einfach (*.jx1)", DokumentEndungFuerVorgabe(7).filterName);
}

}  // namespace

namespace {

class Voreinstellungen : public apptest::ProgramFolderTest {};

TEST_F(Voreinstellungen, GehenInsDokumentUndLoesenBerechnungAus) {
  // Keeps the posted command ids in order instead of handing them on, so no calculation runs in
  // this test.
  struct Befehle : CZenthorApp {
    void PostCommand(int id) override { gepostet.push_back(id); }
    std::vector<int> gepostet;
  } app;
  // Without a document every query answers 0 and nothing changes.
  EXPECT_EQ(0, app.LiesDokumentVoreinstellungen().kondensation);

  CZenthorDoc doc;
  app.AddDocument(&doc);
  app.SetCurrentDocument(&doc);
  CZenthorApp::CVoreinstellungen v;
  v.kondensation = 1;
  v.gaskonstante = 1;
  v.schichten = 0;
  v.en13384a3 = 1;
  app.UebernehmeVoreinstellungen(v);
  const CZenthorApp::CVoreinstellungen gelesen = app.LiesDokumentVoreinstellungen();
  EXPECT_EQ(1, gelesen.kondensation);
  EXPECT_EQ(1, gelesen.gaskonstante);
  EXPECT_EQ(0, gelesen.schichten);
  EXPECT_EQ(1, doc.GetEN13384A3());
  // Four settings are taken over but exactly one calculation is posted, and reading the settings
  // back posts none.
  EXPECT_EQ(std::vector<int>{qkcmd::ID_BERECHNEN}, app.gepostet);
  app.RemoveDocument(&doc);
}

}  // namespace

namespace {

TEST(Angebotsbefehl, EintragUndEinTrennerVerschwinden) {
  struct Fall {
    const char* name;
    std::vector<int> vorher;
    std::size_t pos;
    std::vector<int> nachher;
  };
  // 0 stands for a separator. Taking position 2 out of {1, 0, X, 0, 2} leaves two separators side
  // by side, so one of them goes too: {1, 0, 2}. A separator left at the start or end also goes,
  // while one that still parts two commands stays. A position beyond the end changes nothing.
  const Fall faelle[] = {
      {"zwischen zwei Trennern", {1, 0, qkcmd::ID_ANGEBOT_ERSTELLEN, 0, 2}, 2, {1, 0, 2}},
      {"am Anfang vor einem Trenner", {qkcmd::ID_ANGEBOT_ERSTELLEN, 0, 2}, 0, {2}},
      {"am Ende nach einem Trenner", {1, 0, qkcmd::ID_ANGEBOT_ERSTELLEN}, 2, {1}},
      {"zwischen Befehlen", {1, qkcmd::ID_ANGEBOT_ERSTELLEN, 2}, 1, {1, 2}},
      {"nach einem Trenner, vor einem Befehl", {1, 0, qkcmd::ID_ANGEBOT_ERSTELLEN, 2}, 2, {1, 0, 2}},
      {"allein", {qkcmd::ID_ANGEBOT_ERSTELLEN}, 0, {}},
      {"außerhalb", {1, 2}, 5, {1, 2}},
  };
  for (const Fall& f : faelle) {
    // The function changes the list in place, so it works on a copy of the constant case.
    std::vector<int> ids = f.vorher;
    EntferneMenueEintrag(ids, f.pos);
    EXPECT_EQ(f.nachher, ids) << f.name;
  }
}

}  // namespace
