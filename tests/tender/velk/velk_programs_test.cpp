// velk as its own process: the ordering-program run into an empty folder, the take-over of a
// calculation that this test process serves over DDE as the calculation program does, and the
// calculation program's hand-over ("AKTIVATE", "HOLEDATEN") to a running velk. Every take-over
// must give the tender that the companion file of the same calculation gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/service_wiring.h"
#include "foundation/dde.h"
#include "platform/dde/dde.h"
#include "platform/process/process.h"
#include "platform/text/text.h"
#include "tests/app/app_test_support.h"

namespace {

using apptest::ReadAll;

const std::string kBegleitdatei = std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK";

// velk started with its output in files; stopped (SIGTERM) at the end of the test.
class Velk {
 public:
  Velk(const std::string& ordner, const std::vector<std::string>& args)
      : aus_(ordner + "/velk-out.txt"), fehler_(ordner + "/velk-err.txt") {
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" >\"" + aus_ + "\" 2>\"" + fehler_ + "\"",
                                  QK_VELK};
    argv.insert(argv.end(), args.begin(), args.end());
    gestartet_ = p_.Start(argv);
  }
  ~Velk() {
    if (p_.Started() && !p_.Ended()) {
      p_.Terminate();
      p_.Wait(5000);
    }
  }
  bool Gestartet() const { return gestartet_; }
  plat::Process& Prozess() { return p_; }
  std::string Aus() const { return ReadAll(aus_); }
  std::string Fehler() const { return ReadAll(fehler_); }

 private:
  std::string aus_, fehler_;
  plat::Process p_;
  bool gestartet_ = false;
};

// The tender as velk prints it: the position lines and the totals.
std::string Angebot(const std::string& ausgabe) {
  std::string out;
  std::size_t start = 0;
  while (start < ausgabe.size()) {
    std::size_t ende = ausgabe.find('\n', start);
    if (ende == std::string::npos) ende = ausgabe.size();
    const std::string zeile = ausgabe.substr(start, ende - start);
    if (zeile.rfind("Warenkorb:", 0) != 0) out += zeile + "\n";
    start = ende + 1;
  }
  return out;
}

class VelkProgramme : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ::setenv("XDG_CONFIG_HOME", (folder_.Path() + "/config").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    ProgramFolderTest::TearDown();
  }

  // The ordering-program run of velk on the sample's companion file into `ordner`.
  apptest::Lauf Bestellung(const std::string& ordner, const std::string& begleitdatei = kBegleitdatei) {
    std::filesystem::create_directories(ordner);
    return BestellungNach(ordner + "/Warenkorb.xml", begleitdatei);
  }
  // The same run with the basket at `korb`.
  apptest::Lauf BestellungNach(const std::string& korb, const std::string& begleitdatei = kBegleitdatei) {
    const std::string aus = folder_.Path() + "/ulmo-out.txt", err = folder_.Path() + "/ulmo-err.txt";
    apptest::Lauf l;
    std::string fehler;
    l.status = plat::RunProgram({"/bin/sh", "-c", "exec \"$0\" \"$@\" >\"" + aus + "\" 2>\"" + err + "\"", QK_VELK,
                                 "ULMO_File=" + korb, "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + begleitdatei},
                                {}, 30000, &fehler);
    l.aus = ReadAll(aus);
    l.fehler = ReadAll(err) + fehler;
    return l;
  }

  // The calculation program with the second sample open, serving its topic.
  void StarteRechenprogramm(CZenthorApp& app) {
    VerdrahteStandardDienste(app.Dienste());
    ASSERT_TRUE(app.OeffneDatenbank());
    app.LadeBrennstoffe();
    const std::string doc = prog_ + "/BeispielDolvex.JX1";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.JX1", doc);
    std::string fehler;
    ASSERT_NE(nullptr, app.OpenDocumentFile(doc, &fehler)) << fehler;
    ASSERT_TRUE(app.StarteDdeDienst());
  }

  // Serves this process's topic until velk printed a tender (or 30 s passed).
  std::string BedieneBisAngebot(Velk& velk) {
    CDDESrv* srv = CDDESrv::GetServer();
    if (!srv || !srv->GetPlatformServer()) return {};
    plat::dde::ServeUntil(
        *srv->GetPlatformServer(),
        [&velk] { return velk.Aus().find("Nettosumme") != std::string::npos || !velk.Prozess().Running(); }, 30000);
    return velk.Aus();
  }

  // Waits until a velk without a mode serves its topics.
  static bool WarteAufDienst(Velk& velk) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < ende && velk.Prozess().Running()) {
      if (velk.Fehler().find("bedient die DDE-Themen") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
};

TEST_F(VelkProgramme, BestellprogrammLaufInEinenLeerenOrdner) {
  const std::string ordner = folder_.Path() + "/ausgabe";
  const apptest::Lauf l = Bestellung(ordner);
  ASSERT_EQ(0, l.status) << l.fehler;
  std::vector<std::string> dateien;
  for (const auto& e : std::filesystem::directory_iterator(ordner)) dateien.push_back(e.path().filename().string());
  EXPECT_EQ(std::vector<std::string>{"Warenkorb.xml"}, dateien);
  const std::string korb = ReadAll(ordner + "/Warenkorb.xml");
  ASSERT_EQ(0u, korb.find("<Warenkorb><Warenkorbzeile>"));
  int zeilen = 0;
  for (std::size_t p = 0; (p = korb.find("<Einheitspreis>", p)) != std::string::npos; ++zeilen) {
    p += 15;
    EXPECT_GT(std::stol(korb.substr(p, korb.find('<', p) - p)), 0) << korb;
  }
  EXPECT_GT(zeilen, 0);
  EXPECT_NE(std::string::npos, l.aus.find(plat::Format("Positionen: %d", zeilen))) << l.aus;
  EXPECT_NE(std::string::npos, l.aus.find("Nettosumme: ")) << l.aus;
}

// The libraries the dynamic loader binds to `programm`, as "name => path" lines (what ldd lists,
// from the loader itself), and the folders it searches for them ("search path=...", with the
// search path the program and its libraries carry).
std::string GebundeneBibliotheken(const std::string& programm, const std::string& ausgabe) {
  std::string fehler;
  plat::RunProgram({"/bin/sh", "-c", "LD_TRACE_LOADED_OBJECTS=1 LD_DEBUG=libs \"$0\" >\"$1\" 2>&1", programm, ausgabe},
                   {}, 30000, &fehler);
  return ReadAll(ausgabe) + fehler;
}

// A copy of the program folder works wherever it is: the programs bind the libraries beside them
// (their search path is their own folder, never the build folder), and the main job runs there.
TEST_F(VelkProgramme, KopierterProgrammordnerBindetSeineBibliothekenUndLaeuft) {
  const std::string kopie = folder_.Path() + "/woanders/prog";
  std::filesystem::create_directories(kopie);
  std::filesystem::copy(QK_PROGRAM_DIR, kopie, std::filesystem::copy_options::recursive);
  const std::string velk = kopie + "/velk";
  const std::string gebunden = GebundeneBibliotheken(velk, folder_.Path() + "/ldd.txt");
  for (const char* bibliothek : {"libvelkcore.so", "libvelkqk.so"}) {
    EXPECT_NE(std::string::npos, gebunden.find(std::string(bibliothek) + " => " + kopie + "/" + bibliothek))
        << gebunden;
  }
  EXPECT_EQ(std::string::npos, gebunden.find(QK_PROGRAM_DIR)) << gebunden;

  const std::string pdf = folder_.Path() + "/Beispiel.pdf";
  std::string fehler;
  const int rc = plat::RunProgram(
      {kopie + "/qk13384", "<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"}, {}, 60000, &fehler);
  EXPECT_EQ(0, rc) << fehler;
  EXPECT_EQ(0u, ReadAll(pdf).rfind("%PDF-", 0));

  const std::string ordner = folder_.Path() + "/ausgabe";
  std::filesystem::create_directories(ordner);
  const std::string aus = folder_.Path() + "/velk-out.txt";
  const int rcVelk = plat::RunProgram(
      {"/bin/sh", "-c", "exec \"$0\" \"$@\" >\"" + aus + "\" 2>&1", velk, "ULMO_File=" + ordner + "/Warenkorb.xml",
       "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + kopie + "/BeispielDolvex.QK"},
      {}, 30000, &fehler);
  ASSERT_EQ(0, rcVelk) << ReadAll(aus) << fehler;
  EXPECT_EQ(0u, ReadAll(ordner + "/Warenkorb.xml").find("<Warenkorb><Warenkorbzeile>"));
  EXPECT_NE(std::string::npos, ReadAll(aus).find("Nettosumme: ")) << ReadAll(aus);
}

// The ordering-program run never loads the print part nor the drawing chain it brings (cairo,
// pango, X11, fonts): neither among the libraries velk is linked with, nor in the loader's record
// of every file it opened during the run.
TEST_F(VelkProgramme, BestellprogrammLaedtDenDruckteilNicht) {
  const std::string gebunden = GebundeneBibliotheken(QK_VELK, folder_.Path() + "/ldd.txt");
  ASSERT_NE(std::string::npos, gebunden.find("libvelkcore.so")) << gebunden;
  const std::string ordner = folder_.Path() + "/ausgabe";
  std::filesystem::create_directories(ordner);
  const std::string protokoll = folder_.Path() + "/loader.txt";
  std::string fehler;
  const int rc = plat::RunProgram(
      {"/bin/sh", "-c", "LD_DEBUG=files exec \"$0\" \"$@\" >/dev/null 2>\"" + protokoll + "\"", QK_VELK,
       "ULMO_File=" + ordner + "/Warenkorb.xml", "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + kBegleitdatei},
      {}, 30000, &fehler);
  ASSERT_EQ(0, rc) << fehler;
  const std::string geladen = ReadAll(protokoll);
  ASSERT_NE(std::string::npos, geladen.find("file=libvelkqk.so")) << "the loader's record is incomplete:\n" << geladen;
  EXPECT_EQ(0u, ReadAll(ordner + "/Warenkorb.xml").find("<Warenkorb><Warenkorbzeile>"));
  for (const char* bibliothek :
       {"libvelkdruck", "libcairo", "libpango", "libX11", "libxcb", "libfontconfig", "libjpeg"}) {
    EXPECT_EQ(std::string::npos, gebunden.find(bibliothek)) << bibliothek << "\n" << gebunden;
    EXPECT_EQ(std::string::npos, geladen.find(bibliothek)) << bibliothek;
  }
}

TEST_F(VelkProgramme, BestellprogrammOhneBegleitdateiEndetMitFehler) {
  const std::string ordner = folder_.Path() + "/ausgabe";
  const apptest::Lauf l = Bestellung(ordner, folder_.Path() + "/fehlt.QK");
  EXPECT_NE(0, l.status);
  EXPECT_NE(std::string::npos, l.fehler.find("fehlt.QK")) << l.fehler;
  EXPECT_TRUE(std::filesystem::is_empty(ordner));
}

TEST_F(VelkProgramme, BestellprogrammMeldetUnbrauchbareBegleitdateien) {
  const std::string ordner = folder_.Path() + "/ausgabe";
  std::filesystem::create_directories(ordner);
  const std::string echt = ReadAll(kBegleitdatei);
  ASSERT_GT(echt.size(), 100u);
  std::string utf16;
  for (char c : echt.substr(0, 400)) utf16 += std::string{c, '\0'};
  std::string zufall;
  for (int i = 0; i < 2000; ++i) zufall += static_cast<char>((i * 7919 + 13) % 251);
  struct Fall {
    const char* name;
    std::string inhalt;
  };
  const Fall faelle[] = {
      {"leer", ""},
      {"abgeschnitten", echt.substr(0, echt.size() / 2)},
      {"zufällig", zufall},
      {"UTF-16", "\xff\xfe" + utf16},
      {"ohne Wurzel", "<ABSCHNITT POS=1 SYSTEM=20 DURCHM=0.15 GESTRECKT=7></ABSCHNITT>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = ordner + "/kaputt.QK";
    apptest::WriteAll(datei, f.inhalt);
    const std::string korb = ordner + "/" + f.name + ".xml";
    const apptest::Lauf l = BestellungNach(korb, datei);
    EXPECT_EQ(3, l.status) << l.fehler;
    EXPECT_NE(std::string::npos, l.fehler.find("keine vollständige Abgasanlage")) << l.fehler;
    EXPECT_EQ("<Warenkorb></Warenkorb>", ReadAll(korb)) << "the empty basket is still written";
  }
}

TEST_F(VelkProgramme, BestellprogrammErsetztNurWasErDarf) {
  namespace fs = std::filesystem;
  const std::string ordner = folder_.Path() + "/ausgabe";
  fs::create_directories(ordner);
  apptest::WriteAll(ordner + "/velkD.ini", "[Datenbank]\nPfad=velkdaten\n");
  apptest::WriteAll(ordner + "/ARTIKEL.DBF", "tabelle");
  fs::create_symlink(ordner + "/velkD.ini", ordner + "/verweis.xml");
  const std::string programm = fs::path(QK_VELK).parent_path().string();
  struct Fall {
    const char* name;
    std::string korb;
    bool erlaubt;
  };
  const Fall faelle[] = {
      {"Einstellungen", ordner + "/velkD.ini", false},
      {"Tabelle", ordner + "/ARTIKEL.DBF", false},
      {"Programmordner", programm + "/Warenkorb-test.xml", false},
      {"Verweis", ordner + "/verweis.xml", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const apptest::Lauf l = BestellungNach(f.korb);
    if (f.erlaubt) {
      EXPECT_EQ(0, l.status) << l.fehler;
    } else {
      EXPECT_EQ(1, l.status) << l.fehler;
      EXPECT_NE(std::string::npos, l.fehler.find(f.korb)) << l.fehler;
    }
  }
  EXPECT_EQ("[Datenbank]\nPfad=velkdaten\n", ReadAll(ordner + "/velkD.ini"));
  EXPECT_EQ("tabelle", ReadAll(ordner + "/ARTIKEL.DBF"));
  EXPECT_FALSE(fs::exists(programm + "/Warenkorb-test.xml"));
  EXPECT_FALSE(fs::is_symlink(ordner + "/verweis.xml"));
  EXPECT_EQ(0u, ReadAll(ordner + "/verweis.xml").find("<Warenkorb><Warenkorbzeile>"));
  // A basket that replaces another says so.
  const apptest::Lauf zweiter = BestellungNach(ordner + "/verweis.xml");
  EXPECT_EQ(0, zweiter.status) << zweiter.fehler;
  EXPECT_NE(std::string::npos, zweiter.fehler.find("ersetzt den vorhandenen")) << zweiter.fehler;
}

// An installation this user may not change (owned by another user; run as another user when the
// test may switch users, else through permissions): the catalogue is read, the basket written, and
// no file of the installation changes.
TEST_F(VelkProgramme, BestellprogrammAusEinerSchreibgeschuetztenInstallation) {
  namespace fs = std::filesystem;
  const fs::path quelle = fs::path(QK_VELK).parent_path();
  const std::string inst = folder_.Path() + "/installation";
  fs::create_directories(inst);
  for (const auto& e : fs::directory_iterator(quelle)) {
    const std::string n = e.path().filename().string();
    if (n == "daten" || n == "samples" || n.rfind("qk13384", 0) == 0 || n.rfind("Beispiel", 0) == 0) continue;
    fs::copy(e.path(), inst + "/" + n, fs::copy_options::recursive);
  }
  fs::copy_file(kBegleitdatei, folder_.Path() + "/Haus.QK");
  // Every file and folder of the installation without write permission; a snapshot to compare.
  std::vector<fs::path> alle{inst};
  for (const auto& e : fs::recursive_directory_iterator(inst)) alle.push_back(e.path());
  std::vector<std::pair<std::string, std::string>> vorher;
  for (const fs::path& p : alle)
    if (fs::is_regular_file(p)) vorher.emplace_back(p.string(), ReadAll(p.string()));
  const auto schreiben = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  for (const fs::path& p : alle) fs::permissions(p, schreiben, fs::perm_options::remove);
  // What the run may write: the basket's folder, its configuration and temporary folders.
  const std::string frei = folder_.Path() + "/frei";
  for (const char* n : {"", "/korb", "/config", "/tmp"}) {
    fs::create_directories(frei + n);
    fs::permissions(frei + n, fs::perms::all);
  }
  fs::permissions(folder_.Path() + "/Haus.QK", fs::perms::all);
  // The other user must reach the test's folder (made private) to run the installation in it.
  fs::permissions(folder_.Path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  const bool andererBenutzer = ::geteuid() == 0;
  // The copy's libraries are found beside it (LD_LIBRARY_PATH), not in the build's program folder.
  std::string befehl = "exec env -u QK_DDE_FOLDER -u XDG_RUNTIME_DIR LD_LIBRARY_PATH=\"" + inst + "\" TMPDIR=\"" +
                       frei + "/tmp\" XDG_CONFIG_HOME=\"" + frei + "/config\" HOME=\"" + frei + "/config\" ";
  if (andererBenutzer) befehl += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  befehl += "\"$0\" \"$@\" >\"" + frei + "/aus.txt\" 2>\"" + frei + "/err.txt\"";
  std::string fehler;
  const int status =
      plat::RunProgram({"/bin/sh", "-c", befehl, inst + "/velk", "ULMO_File=" + frei + "/korb/Warenkorb.xml",
                        "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + folder_.Path() + "/Haus.QK"},
                       {}, 30000, &fehler);
  const std::string err = ReadAll(frei + "/err.txt") + fehler;
  EXPECT_EQ(0, status) << err;
  EXPECT_EQ(0u, ReadAll(frei + "/korb/Warenkorb.xml").find("<Warenkorb><Warenkorbzeile>")) << err;
  for (const auto& [pfad, inhalt] : vorher) EXPECT_EQ(inhalt, ReadAll(pfad)) << pfad;
  std::size_t danach = 0;
  for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(inst)) ++danach;
  EXPECT_EQ(alle.size() - 1, danach) << "no file was added to the installation";
  for (const fs::path& p : alle) fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
}

// Damaged dimension tables (MASZE, ZUORD) of an installation: the ordering run and the extension
// in it go on without them, write the basket, name the table on the error output and end with a
// non-zero status; the damaged file stays as it was (nothing repairs or replaces it unasked).
TEST_F(VelkProgramme, BeschaedigteMassTabellen) {
  namespace fs = std::filesystem;
  const fs::path quelle = fs::path(QK_VELK).parent_path();
  const std::string inst = folder_.Path() + "/installation";
  fs::create_directories(inst);
  for (const auto& e : fs::directory_iterator(quelle)) {
    const std::string n = e.path().filename().string();
    if (n == "daten" || n == "samples" || n.rfind("qk13384", 0) == 0 || n.rfind("Beispiel", 0) == 0) continue;
    fs::copy(e.path(), inst + "/" + n, fs::copy_options::recursive);
  }
  std::string zufall;
  for (int i = 0; i < 3000; ++i) zufall += static_cast<char>((i * 7919 + 13) % 251);
  struct Fall {
    const char* name;
    std::function<std::string(const std::string&)> schaden;
  };
  const Fall faelle[] = {
      {"half cut off", [](const std::string& d) { return d.substr(0, d.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"random bytes", [&](const std::string&) { return zufall; }},
      {"header only", [](const std::string& d) { return d.substr(0, 32); }},
      {"record count too large",
       [](const std::string& d) {
         std::string k = d;
         k[4] = k[5] = k[6] = '\x7f';
         return k;
       }},
  };
  int lauf = 0;
  for (const char* tabelle : {"MASZE", "ZUORD"}) {
    const std::string datei = inst + "/velkdaten/" + tabelle + ".DBF";
    const std::string heil = ReadAll(datei);
    ASSERT_GT(heil.size(), 64u) << datei;
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(tabelle) + ": " + f.name);
      const std::string kaputt = f.schaden(heil);
      apptest::WriteAll(datei, kaputt);
      const std::string korb = folder_.Path() + "/korb" + std::to_string(++lauf) + ".xml";
      const std::string aus = folder_.Path() + "/aus.txt", err = folder_.Path() + "/err.txt";
      std::string fehler;
      const int status = plat::RunProgram(
          {"/bin/sh", "-c",
           "exec env LD_LIBRARY_PATH=\"" + inst + "\" \"$0\" \"$@\" >\"" + aus + "\" 2>\"" + err + "\"", inst + "/velk",
           "ULMO_File=" + korb, "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + kBegleitdatei},
          {}, 30000, &fehler);
      const std::string meldung = ReadAll(err) + fehler;
      EXPECT_EQ(3, status) << meldung;  // neither success nor a crash
      EXPECT_NE(std::string::npos, meldung.find(tabelle)) << meldung;
      EXPECT_NE(std::string::npos, meldung.find("unvollständig")) << meldung;
      EXPECT_EQ(0u, ReadAll(korb).find("<Warenkorb>")) << "the basket is written";
      EXPECT_EQ(kaputt, ReadAll(datei)) << "the damaged table was changed";
    }
    apptest::WriteAll(datei, heil);
  }
}

TEST_F(VelkProgramme, UebernahmeVomLaufendenRechenprogramm) {
  const apptest::Lauf ulmo = Bestellung(folder_.Path() + "/ausgabe");
  ASSERT_EQ(0, ulmo.status) << ulmo.fehler;

  CZenthorApp app;
  StarteRechenprogramm(app);
  Velk velk(folder_.Path(), {"AUTO"});
  ASSERT_TRUE(velk.Gestartet());
  const std::string aus = BedieneBisAngebot(velk);
  EXPECT_EQ(Angebot(ulmo.aus), Angebot(aus)) << velk.Fehler();
  app.ExitInstance();
}

TEST_F(VelkProgramme, UebergabeErreichtLaufendesAngebotsprogramm) {
  const apptest::Lauf ulmo = Bestellung(folder_.Path() + "/ausgabe");
  ASSERT_EQ(0, ulmo.status) << ulmo.fehler;
  // No velk may be started by the hand-over: the folder it would take it from has none.
  apptest::WriteAll(prog_ + "/qk13384.INI",
                    apptest::SettingsText("[VELK]\nVELK=1\nPfad=" + folder_.Path() + "/leer\n"));
  plat::FlushProfileCache();

  CZenthorApp app;
  StarteRechenprogramm(app);
  Velk velk(folder_.Path(), {});
  ASSERT_TRUE(velk.Gestartet());
  ASSERT_TRUE(WarteAufDienst(velk)) << velk.Fehler();
  EXPECT_TRUE(app.OnAngebotErstellen());
  const std::string aus = BedieneBisAngebot(velk);
  EXPECT_EQ(Angebot(ulmo.aus), Angebot(aus)) << velk.Fehler();
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  app.ExitInstance();
}

// The partner run of the calculation program without a display: it sizes the installation of the
// bundled request, appends its result lines and starts the tender program with its own command
// line. Without windows nobody can take the calculation over there: the tender program says so
// and ends, and the run ends within its time with its result lines.
TEST_F(VelkProgramme, PartnerlaufEndetMitSeinenErgebniszeilen) {
  std::filesystem::create_symlink(QK_VELK, prog_ + "/velk");
  const std::string anfrage = folder_.Path() + "/anfrage.txt", antwort = folder_.Path() + "/antwort.txt";
  std::filesystem::copy_file(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", anfrage);
  const std::string vorher = ReadAll(anfrage);
  const apptest::Lauf l =
      apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + anfrage + "\" OUT=\"" + antwort + "\" DEBUG=0>"}, 60000,
                              {"XDG_CONFIG_HOME=" + folder_.Path() + "/config", "DISPLAY="});
  ASSERT_EQ(0, l.status) << l.aus << l.fehler;
  const std::string nachher = ReadAll(anfrage);
  ASSERT_EQ(0u, nachher.find(vorher));
  const std::string zeilen = nachher.substr(vorher.size());
  for (const char* name : {"VERB_Temp", "dDhcalc", "dDicke", "sDha", "sH"})
    EXPECT_NE(std::string::npos, zeilen.find(std::string("R\t") + name + "\t")) << zeilen;
  EXPECT_FALSE(std::filesystem::exists(antwort)) << ReadAll(antwort);
  // The tender program ran, with the run's own tag, and ended without taking anything over.
  EXPECT_NE(std::string::npos, l.aus.find("es wird nichts übernommen")) << l.aus << l.fehler;
  EXPECT_NE(std::string::npos, l.fehler.find("Das Angebotsprogramm hat nichts übernommen")) << l.fehler;
}

// One basket line: quantity, article code (match code), short text and unit price [cent].
struct Korbzeile {
  double anzahl = 0;
  std::string nummer, text;
  long cent = 0;
};

std::string Element(const std::string& xml, const std::string& name, std::size_t& pos) {
  const std::string auf = "<" + name + ">", zu = "</" + name + ">";
  const std::size_t a = xml.find(auf, pos);
  if (a == std::string::npos) return {};
  const std::size_t e = xml.find(zu, a);
  pos = e == std::string::npos ? xml.size() : e + zu.size();
  return xml.substr(a + auf.size(), e - a - auf.size());
}

std::vector<Korbzeile> LiesKorb(const std::string& xml) {
  std::vector<Korbzeile> zeilen;
  std::size_t pos = 0;
  for (;;) {
    const std::string zeile = Element(xml, "Warenkorbzeile", pos);
    if (zeile.empty()) break;
    std::size_t p = 0;
    Korbzeile z;
    z.anzahl = std::stod("0" + Element(zeile, "Anzahl", p));
    z.nummer = Element(zeile, "Artikelnummer", p);
    z.text = Element(zeile, "Kurztext", p);
    z.cent = std::stol("0" + Element(zeile, "Einheitspreis", p));
    zeilen.push_back(z);
  }
  return zeilen;
}

// A product line as the calculation builds it: chimney and connecting piece of the line's systems
// at a catalogue diameter, the connecting piece holding one of each fitting the line sells.
struct Produktlinie {
  const char* name;
  int system, verbSystem;
  double durchmesser;  // [m]
  std::vector<std::string> formstuecke;
};

// What the sample tables say of an article, found by its match code (the basket's article code):
// its kind of dimension set and its useful length.
struct Teil {
  int art = 0;    // the dimension set (ZUORD): 1 pipe, 5 bottom part or support, 8 roll, ...
  double nl = 0;  // [mm] useful length; 0 when the set has none
};

std::vector<std::vector<std::string>> CsvZeilen(const std::string& tabelle) {
  std::vector<std::vector<std::string>> zeilen;
  std::istringstream text(ReadAll(std::string(QK_SOURCE_DIR) + "/data/tender/tables/" + tabelle + ".csv"));
  for (std::string zeile; std::getline(text, zeile);) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    std::vector<std::string> zellen;
    std::size_t a = 0;
    for (std::size_t e; (e = zeile.find(';', a)) != std::string::npos; a = e + 1)
      zellen.push_back(zeile.substr(a, e - a));
    zellen.push_back(zeile.substr(a));
    zeilen.push_back(zellen);
  }
  return zeilen;
}

// Match code -> the article's kind and useful length, from ARTIKEL, MASZE and ZUORD.
std::map<std::string, Teil> Teile() {
  std::map<int, int> nlSpalte;  // set -> column M1..M10 holding "NL"
  for (const auto& z : CsvZeilen("ZUORD")) {
    if (z.size() < 12 || z[0] == "ZUORDNR") continue;
    for (int i = 1; i <= 10; ++i)
      if (z[1 + i] == "NL") nlSpalte[std::stoi(z[0])] = i;
  }
  std::map<std::string, Teil> nachNummer;
  for (const auto& z : CsvZeilen("MASZE")) {
    if (z.size() < 13 || z[0] == "ZUORDNR") continue;
    Teil t;
    t.art = std::stoi(z[0]);
    const auto spalte = nlSpalte.find(t.art);
    if (spalte != nlSpalte.end() && !z[spalte->second].empty()) t.nl = std::stod(z[spalte->second]);
    nachNummer[z[12]] = t;
  }
  std::map<std::string, Teil> teile;
  for (const auto& z : CsvZeilen("ARTIKEL")) {
    if (z.size() < 3 || z[0] == "ARTNR") continue;
    const auto t = nachNummer.find(z[0]);
    if (t != nachNummer.end()) teile[z[2]] = t->second;
  }
  return teile;
}

// The stretched lengths [mm] of the companion file's sections: the chimney's first, then the
// connecting piece's.
std::vector<double> Abschnittslaengen(const std::string& begleitdatei) {
  std::vector<double> laengen;
  const std::string text = ReadAll(begleitdatei);
  const std::regex gestreckt("GESTRECKT=([0-9.]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), gestreckt); it != std::sregex_iterator(); ++it)
    laengen.push_back(std::stod((*it)[1]) * 1000.0);
  return laengen;
}

class ZwoelfLinien : public VelkProgramme {
 protected:
  // Calculates and saves the line's installation (mksample: the document's own code, as the
  // calculation program saves), then hands the companion file to velk's ordering-program run.
  apptest::Lauf Kette(const Produktlinie& l, const std::vector<std::string>& formstuecke,
                      std::vector<Korbzeile>& korb) {
    const std::string stamm = folder_.Path() + "/" + l.name + std::to_string(++laeufe_);
    std::vector<std::string> argv{QK_MKSAMPLE,
                                  "--prog",
                                  QK_PROGRAM_DIR,
                                  "--request",
                                  std::string(QK_SOURCE_DIR) + "/samples/BeispielDolvex.anfrage",
                                  "--out",
                                  stamm + ".JX1",
                                  "--system",
                                  std::to_string(l.system),
                                  "--connector-system",
                                  std::to_string(l.verbSystem),
                                  "--diameter",
                                  plat::Format("%.3f", l.durchmesser)};
    for (const std::string& f : formstuecke) argv.insert(argv.end(), {"--fitting", f});
    std::string fehler;
    apptest::Lauf lauf;
    lauf.status = plat::RunProgram(argv, {}, 60000, &fehler);
    lauf.fehler = fehler;
    if (lauf.status != 0) return lauf;
    if (!std::filesystem::exists(stamm + ".QK")) {
      lauf.status = -2;
      lauf.fehler = "no companion file beside " + stamm + ".JX1";
      return lauf;
    }
    lauf = Bestellung(stamm + "-korb", stamm + ".QK");
    korb = LiesKorb(ReadAll(stamm + "-korb/Warenkorb.xml"));
    return lauf;
  }
  int laeufe_ = 0;
};

// Pieces of the basket other than pipes (a fitting shortens the pipe fill by its own length).
double Stueck(const std::vector<Korbzeile>& korb) {
  double n = 0;
  for (const Korbzeile& z : korb)
    if (plat::ToLower(z.text).find("rohr") == std::string::npos) n += z.anzahl;
  return n;
}

TEST_F(ZwoelfLinien, VonDerBerechnungZumBepreistenWarenkorb) {
  const std::vector<std::string> dolvex{"EDELROHR Winkel W87°", "EDELROHR Bogen B87°",
                                        "EDELROHR Winkel 45°",  "EDELROHR Winkel 30°",
                                        "EDELROHR Winkel 15°",  "EDELROHR Winkel 0-30° verstellbar",
                                        "EDELROHR Bogen BT87°", "EDELROHR Bogen RB(D)87°"};
  const std::vector<std::string> pasmir{"EDELROHR DW Winkel W87°",
                                        "EDELROHR DW Bogen B87°",
                                        "EDELROHR DW Winkel 45°",
                                        "EDELROHR DW Winkel 30°",
                                        "EDELROHR DW Winkel 15°",
                                        "EDELROHR DW Revisionsbogen RB(D)87°",
                                        "EDELROHR DW Revisionsbogen 87° RBD"};
  const std::vector<std::string> torvel{"TORVEL Bogen 87°", "TORVEL Bogen 45°", "TORVEL Revisionsbogen PW 87°",
                                        "TORVEL Messbogen PWM 87°"};
  const std::vector<std::string> winkel{"Bogen 90°", "Bogen 45°", "Bogen 30°", "Bogen 15°"};
  // the calculation's general fittings, which every line prices as its own fitting of that kind
  const std::vector<std::string> allgemein{"Bogen 90°", "Winkel 87°", "Revisionsbogen 87°",
                                           "Bogen 45°", "Bogen 30°",  "Bogen 15°"};
  // The lines whose connecting piece has a section of its own price its fittings; the others'
  // connecting pieces are left to the user, who is told so.
  const Produktlinie linien[] = {
      {"Dolvex", 20, 20, 0.130, dolvex},
      {"Pasmir", 21, 21, 0.150, pasmir},
      {"PasmirAllgemein", 52402, 52402, 0.150, allgemein},
      {"Torvel", 23, 24, 0.080, torvel},
      {"TorvelAllgemein", 23, 24, 0.080, allgemein},
      {"KeldrixPro", 25, 25, 0.080, {}},
      {"KeldrixSL", 52404, 52404, 0.080, {}},
      {"ZiroPlusL30", 52405, 52405, 0.080, {}},
      {"ZiroPlusL90", 52409, 52409, 0.080, {}},
      {"ZiroUnterdruck", 52410, 52410, 0.130, {}},
      {"ZiroUeberdruck", 52408, 52408, 0.130, {}},
      {"Dorvik", 52406, 52406, 0.080, {}},
      {"SelvoFlex", 52412, 52412, 0.080, {}},
      {"SelvoStarr", 52411, 52411, 0.080, winkel},
      {"SelvoKonzentrisch", 52413, 52413, 0.080, winkel},
  };
  const std::map<std::string, Teil> teile = Teile();
  ASSERT_GT(teile.size(), 1000u) << "the sample article tables were not read";
  for (const Produktlinie& l : linien) {
    SCOPED_TRACE(l.name);
    std::vector<Korbzeile> korb;
    const apptest::Lauf lauf = Kette(l, {}, korb);
    ASSERT_EQ(0, lauf.status) << lauf.aus << lauf.fehler;
    ASSERT_FALSE(korb.empty());
    std::map<std::string, std::string> texte;            // article code -> short text
    double rohre = 0, laengsteRohr = 0, nutzlaenge = 0;  // [mm]
    bool grundpaket = false;
    for (const Korbzeile& z : korb) {
      EXPECT_GT(z.anzahl, 0) << z.nummer;
      EXPECT_GT(z.cent, 0) << z.nummer << " " << z.text;
      EXPECT_FALSE(z.nummer.empty()) << z.text;
      const auto [it, neu] = texte.emplace(z.nummer, z.text);
      EXPECT_TRUE(neu || it->second == z.text) << z.nummer << " names " << it->second << " and " << z.text;
      const auto teil = teile.find(z.nummer);
      ASSERT_NE(teile.end(), teil) << z.nummer << " is no sample article";
      const Teil& t = teil->second;
      // pipes and rolls; the parts that take a share of the flue's length (pipes, bends, branches,
      // connection, bottom and inspection parts, rolls, fittings), not fixings or consumables
      if (t.art == 1 || t.art == 8) {
        rohre += z.anzahl * t.nl;
        laengsteRohr = std::max(laengsteRohr, t.nl);
      }
      if (t.art == 1 || t.art == 2 || t.art == 3 || t.art == 4 || t.art == 5 || t.art == 7 || t.art == 8 || t.art == 10)
        nutzlaenge += z.anzahl * t.nl;
      grundpaket = grundpaket || t.art == 5;
    }
    // Every line's base package brings its bottom part (or base kit) or support.
    EXPECT_TRUE(grundpaket) << "no part of the base package in the basket";
    // The pieces fill the sections the conversion took over within one pipe length: the chimney
    // always; the connecting piece unless the run said it is left to the user.
    ASSERT_GT(rohre, 0) << "no pipes in the basket";
    const std::vector<double> laengen =
        Abschnittslaengen(folder_.Path() + "/" + l.name + std::to_string(laeufe_) + ".QK");
    ASSERT_EQ(2u, laengen.size());
    const bool verbUebernommen = lauf.fehler.find("wird nicht übernommen") == std::string::npos;
    const double uebernommen = laengen[0] + (verbUebernommen ? laengen[1] : 0.0);
    EXPECT_GE(nutzlaenge, laengen[0] - laengsteRohr) << "the chimney is not filled";
    EXPECT_LE(nutzlaenge, uebernommen + laengsteRohr) << "more than one pipe too many";
    EXPECT_LE(rohre, uebernommen + laengsteRohr) << "more than one pipe too many";
    // Every fitting of the connecting piece is at least one more priced piece. The connecting
    // piece has room for two more fittings beside its boiler connection and its bend.
    for (std::size_t i = 0; i < l.formstuecke.size(); i += 2) {
      std::vector<std::string> paar(l.formstuecke.begin() + i,
                                    l.formstuecke.begin() + std::min(i + 2, l.formstuecke.size()));
      SCOPED_TRACE(paar.front());
      std::vector<Korbzeile> mit;
      const apptest::Lauf l2 = Kette(l, paar, mit);
      ASSERT_EQ(0, l2.status) << l2.aus << l2.fehler;
      for (const Korbzeile& z : mit) EXPECT_GT(z.cent, 0) << z.nummer << " " << z.text;
      EXPECT_GE(Stueck(mit) - Stueck(korb), static_cast<double>(paar.size()));
    }
  }
}

// A calculation at 160 mm of a line whose catalogue has no 160 mm: without a user nobody may agree
// to order the next smaller diameter. The run names the question with its answer No on its error
// output, orders no smaller diameter and ends with a non-zero status.
TEST_F(ZwoelfLinien, OhneBenutzerWirdKeinAndererDurchmesserBestellt) {
  std::vector<Korbzeile> korb;
  const apptest::Lauf lauf = Kette({"Dolvex160", 20, 20, 0.160, {}}, {}, korb);
  EXPECT_NE(0, lauf.status);
  EXPECT_NE(std::string::npos, lauf.fehler.find("160 mm ist nicht im Lieferprogramm")) << lauf.fehler;
  EXPECT_NE(std::string::npos, lauf.fehler.find("-> Nein")) << lauf.fehler;
  EXPECT_NE(std::string::npos, lauf.fehler.find("unvollständig")) << lauf.fehler;
  for (const Korbzeile& z : korb) {
    EXPECT_EQ(std::string::npos, z.nummer.find("-150")) << z.nummer << " " << z.text;
    EXPECT_EQ(std::string::npos, z.text.find("DN 150")) << z.nummer << " " << z.text;
  }
}

}  // namespace
