// Bad input and faults from the table in tests/data/bad_input/cases.tsv, each run through the
// program as a separate process: the program refuses cleanly and loses no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app_test_support.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

// One line of the table: `art` picks the branch in Fuehre, `eingabe` names a file below bad_input
// for the kinds that read one, and `erwartet` is text the run must write, or "-" for none.
struct Fall {
  std::string name, art, eingabe, erwartet;
};

// Splits at tabs and takes only lines with exactly four fields. getline yields no field after a
// final tab, so "a", "b", "c" and an empty last column count as three; that is why "no text" is
// written "-". A table that cannot be opened gives an empty list, which the test rejects.
std::vector<Fall> LiesFaelle() {
  std::ifstream f(std::string(QK_TEST_DATA) + "/bad_input/cases.tsv");
  std::vector<Fall> faelle;
  std::string zeile;
  while (std::getline(f, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    std::vector<std::string> teile;
    std::stringstream ss(zeile);
    for (std::string t; std::getline(ss, t, '\t');) teile.push_back(t);
    if (teile.size() == 4) faelle.push_back({teile[0], teile[1], teile[2], teile[3]});
  }
  return faelle;
}

// Fuehre prepares a case, records the files at stake with Beobachte and runs the program; the test
// then compares these files with their recorded content. A file must be recorded after the test's
// last write to it and before the run.
class FehlerhafteEingabe : public apptest::ProgramFolderTest {
 protected:
  std::string Daten(const std::string& name) const { return std::string(QK_TEST_DATA) + "/bad_input/" + name; }

  // Files the case hands to the program, with their content before the run.
  void Beobachte(const std::string& pfad) { vorher_[pfad] = ReadAll(pfad); }
  void PruefeUnveraendert(const std::string& fall) {
    // The separate check for existence matters because ReadAll answers an empty string for a
    // missing file, so a deleted empty file would pass the comparison.
    for (const auto& [pfad, inhalt] : vorher_) {
      EXPECT_TRUE(std::filesystem::exists(pfad)) << fall << ": " << pfad << " is gone";
      EXPECT_TRUE(inhalt == ReadAll(pfad)) << fall << ": " << pfad << " changed";
    }
  }
  // No temporary sibling of the program's writes is left beside the given files.
  void PruefeKeineReste(const std::string& fall, const std::string& ordner) {
    // Looks at the folder's direct entries only. The folder "tmp" of the foreign-temp case does
    // not match, as its name has no dot.
    for (const auto& e : std::filesystem::directory_iterator(ordner))
      EXPECT_EQ(std::string::npos, e.path().filename().string().find(".tmp")) << fall << ": " << e.path();
  }

  apptest::Lauf Fuehre(const Fall& f) {
    const std::string aus = folder_.Path() + "/aus";
    std::filesystem::create_directories(aus);
    if (f.art == "document") {
      const std::string dok = aus + "/" + f.eingabe;
      std::filesystem::copy_file(Daten(f.eingabe), dok);
      Beobachte(dok);
      return apptest::StarteProgramm(prog_, {"/CDSTART", dok});
    }
    if (f.art == "request") {
      const std::string ein = aus + "/anfrage.txt", antwort = aus + "/antwort.txt";
      std::filesystem::copy_file(Daten(f.eingabe), ein);
      Beobachte(ein);
      apptest::Lauf l = apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + ein + "\" OUT=\"" + antwort + "\">"});
      const std::string warnungen = ReadAll(antwort);
      EXPECT_NE(std::string::npos, warnungen.find("*\tWARNING\t")) << f.name << ": " << warnungen;
      EXPECT_EQ(std::string::npos, warnungen.find("funktionssicher")) << f.name;
      // The answer file's text joins the error output, so the table's expected text may stand in
      // either.
      l.fehler += warnungen;
      return l;
    }
    // Opening a pipe for reading blocks until a writer comes, and none does here, so these runs
    // get 15 seconds instead of 30. The pipe is not given to Beobachte, whose read would block the
    // test itself.
    if (f.art == "fifo-document" || f.art == "fifo-module" || f.art == "fifo-request") {
      const std::string rohr = aus + "/Rohr.JX1";
      EXPECT_EQ(0, ::mkfifo(rohr.c_str(), 0600));
      if (f.art == "fifo-document") return apptest::StarteProgramm(prog_, {"/CDSTART", rohr}, 15000);
      if (f.art == "fifo-module") return apptest::StarteProgramm(prog_, {"<BERECHNUNG DATEI=\"" + rohr + "\">"}, 15000);
      apptest::Lauf l =
          apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + rohr + "\" OUT=\"" + aus + "/antwort.txt\">"}, 15000);
      // Still a pipe: the run has neither removed the request's path nor put a regular file there.
      EXPECT_TRUE(std::filesystem::is_fifo(rohr)) << f.name;
      return l;
    }
    if (f.art == "foreign-temp") {
      // The private temporary folder exists already, and others may write into it.
      const std::string tmp = aus + "/tmp", privat = tmp + "/qk13384-" + std::to_string(::geteuid());
      std::filesystem::create_directories(privat);
      ::chmod(privat.c_str(), 0777);
      const std::string ein = aus + "/anfrage.txt";
      std::filesystem::copy_file(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", ein);
      WriteAll(prog_ + "/qk13384.INI", apptest::SettingsText());
      return apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + ein + "\" OUT=\"" + aus + "/antwort.txt\">"}, 30000,
                                     {"TMPDIR=" + tmp});
    }
    if (f.art == "no-settings" || f.art == "tables-unopenable") {
      // The sample is made while the settings are still valid, before the branches below remove or
      // redirect them. It stays in the program folder, so later cases reuse it.
      if (!std::filesystem::exists(prog_ + "/Beispiel.JX1")) apptest::KopiereBeispiel(prog_);
      Beobachte(prog_ + "/Beispiel.JX1");
      if (f.art == "no-settings") {
        std::filesystem::remove(prog_ + "/qk13384.INI");
      } else {
        // Every table folder lies below a file: nothing can be opened or made there.
        WriteAll(aus + "/datei.txt", "keine Tabellen");
        std::string settings = apptest::SettingsText();
        // The 6 is the length of "/daten". With tables in /b, "/b/daten/wdb" becomes
        // "<aus>/datei.txt/daten/wdb". Each search begins at the front again, so the loop ends
        // only because the replacement does not contain the text searched for.
        for (std::size_t p; (p = settings.find(std::string(QK_PROGRAM_DIR) + "/daten")) != std::string::npos;)
          settings.replace(p, std::string(QK_PROGRAM_DIR).size() + 6, aus + "/datei.txt/daten");
        WriteAll(prog_ + "/qk13384.INI", settings);
        Beobachte(prog_ + "/qk13384.INI");
      }
      apptest::Lauf l = apptest::StarteProgramm(
          prog_, {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + aus + "/bericht.pdf\" FORMAT=\"PDF\">"});
      EXPECT_FALSE(std::filesystem::exists(aus + "/bericht.pdf")) << f.name;
      if (f.art == "no-settings") {
        EXPECT_FALSE(std::filesystem::exists(prog_ + "/qk13384.INI")) << "made anew";
      }
      return l;
    }
    if (f.art == "print-damaged-document") {
      // A print job reads its project once; a damaged one ends the job without a report.
      for (const char* endung : {".JX1", ".JX3"}) std::filesystem::remove(prog_ + "/Beschaedigt" + endung);
      const std::string dok = prog_ + "/Beschaedigt" + std::filesystem::path(f.eingabe).extension().string();
      std::filesystem::copy_file(Daten(f.eingabe), dok, std::filesystem::copy_options::overwrite_existing);
      Beobachte(dok);
      apptest::Lauf l = apptest::StarteProgramm(
          prog_, {"<PRINT PROJEKT=\"Beschaedigt\" DATEI=\"" + aus + "/bericht.pdf\" FORMAT=\"PDF\">"});
      EXPECT_FALSE(std::filesystem::exists(aus + "/bericht.pdf")) << f.name;
      return l;
    }
    // Takes the remaining print kinds by their prefix; "print-damaged-document" has the same
    // prefix and must therefore be handled before this branch.
    if (f.art.rfind("print-", 0) == 0) {
      if (!std::filesystem::exists(prog_ + "/Beispiel.JX1")) apptest::KopiereBeispiel(prog_);
      Beobachte(prog_ + "/Beispiel.JX1");
      std::string ziel = aus + "/bericht.pdf", format = "PDF";
      if (f.art == "print-onto-document") ziel = prog_ + "/Beispiel.JX1";
      if (f.art == "print-into-program-folder") ziel = prog_ + "/bericht.pdf";
      if (f.art == "print-unknown-format") format = "XYZ";
      if (f.art == "print-onto-fifo") ::mkfifo(ziel.c_str(), 0600);
      // Only a target that does not exist yet gets the old report; the document and the pipe stay
      // as they are. The old report is then recorded, so a refused job must leave it unchanged.
      if (!std::filesystem::exists(ziel)) WriteAll(ziel, "alter Bericht");
      if (std::filesystem::is_regular_file(ziel)) Beobachte(ziel);
      return apptest::StarteProgramm(prog_,
                                     {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + ziel + "\" FORMAT=\"" + format + "\">"});
    }
    ADD_FAILURE() << f.name << ": unknown kind " << f.art;
    return {};
  }

  std::map<std::string, std::string> vorher_;
};

// All cases share one program folder, which keeps the copied program and the sample. The watch
// list, the folder "aus" and the settings are renewed for each case, since an earlier one may have
// removed or redirected the settings.
TEST_F(FehlerhafteEingabe, JederFallWirdSauberAbgewiesen) {
  const std::vector<Fall> faelle = LiesFaelle();
  ASSERT_FALSE(faelle.empty());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    vorher_.clear();
    std::filesystem::remove_all(folder_.Path() + "/aus");
    WriteAll(prog_ + "/qk13384.INI", apptest::SettingsText());
    const apptest::Lauf l = Fuehre(f);
    // A status above 0 and below the signal range: the program ended by itself, in time.
    EXPECT_GT(l.status, 0) << f.name << "\n" << l.aus << l.fehler;
    // Shells report an end by signal n as 128 + n, for example 139 for SIGSEGV (11).
    EXPECT_LT(l.status, 128) << f.name << ": ended by a signal\n" << l.fehler;
    if (f.erwartet != "-") {
      EXPECT_NE(std::string::npos, (l.aus + l.fehler).find(f.erwartet)) << f.name << "\n" << l.aus << l.fehler;
    }
    PruefeUnveraendert(f.name);
    PruefeKeineReste(f.name, folder_.Path() + "/aus");
  }
}

}  // namespace

namespace {

// An installation this user may not write to (as root: run as another user, where the system
// has setpriv) still calculates and exports: tables it only reads open read-only, the settings
// it writes go to the user's configuration folder, and nothing in the program folder changes.
TEST_F(FehlerhafteEingabe, SchreibgeschuetzteInstallationRechnetUndExportiert) {
  // Root may write in spite of the mode bits, so the write protection below would test nothing
  // without a change of user.
  const bool root = ::geteuid() == 0;
  if (root && !std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
  apptest::KopiereBeispiel(prog_);
  std::filesystem::copy(std::string(QK_PROGRAM_DIR) + "/daten", prog_ + "/daten",
                        std::filesystem::copy_options::recursive);
  std::string settings = apptest::SettingsText();
  // Only the part before "/daten" is replaced, so "/daten/wdb" keeps its tail and points into the
  // copied tables. The INNENTAB path does not match and stays with the build.
  for (std::size_t p; (p = settings.find(std::string(QK_PROGRAM_DIR) + "/daten")) != std::string::npos;)
    settings.replace(p, std::string(QK_PROGRAM_DIR).size(), prog_);
  WriteAll(prog_ + "/qk13384.INI", settings);
  // StarteProgramm copies the program in when it is missing, which would fail once the folder is
  // read-only.
  apptest::StarteProgramm(prog_, {"--help"});  // puts the program into the folder
  const std::string aus = folder_.Path() + "/aus";
  for (const std::string& o : {aus, aus + "/tmp", aus + "/config"}) {
    // The mode is set by chmod because the umask cuts what create_directories grants. The test's
    // root folder, made by mkdtemp with 0700, is opened too, or the other user could not reach
    // anything below it.
    std::filesystem::create_directories(o);
    ::chmod(o.c_str(), 0777);
  }
  ::chmod(folder_.Path().c_str(), 0755);
  std::map<std::string, std::string> vorher;
  for (const auto& e : std::filesystem::recursive_directory_iterator(prog_)) {
    // The content is recorded before the file is locked. The program loses its execute bit in this
    // loop and gets it back afterwards.
    if (e.is_regular_file()) vorher[e.path().string()] = ReadAll(e.path().string());
    ::chmod(e.path().c_str(), e.is_directory() ? 0555 : 0444);
  }
  ::chmod(prog_.c_str(), 0555);
  ::chmod((prog_ + "/qk13384").c_str(), 0555);

  const std::string pdf = aus + "/Beispiel.pdf";
  std::vector<std::string> umgebung{"TMPDIR=" + aus + "/tmp", "XDG_CONFIG_HOME=" + aus + "/config", "HOME=" + aus};
  if (root) {
    // These words follow the NAME=value entries on the command line of env, which runs the first
    // word that is no assignment: setpriv, which changes the user and then starts the program.
    for (const char* a : {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"})
      umgebung.push_back(a);
  }
  const apptest::Lauf l = apptest::StarteProgramm(
      prog_, {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"}, 60000, umgebung);
  // Write access returns before the checks, so that the temporary folder can be removed whatever
  // they find.
  for (const auto& e : std::filesystem::recursive_directory_iterator(prog_))
    ::chmod(e.path().c_str(), e.is_directory() ? 0755 : 0644);
  ::chmod(prog_.c_str(), 0755);
  EXPECT_EQ(0, l.status) << l.aus << l.fehler;
  EXPECT_EQ("%PDF", ReadAll(pdf).substr(0, 4));
  EXPECT_NE(std::string::npos, l.aus.find("funktionssicher")) << l.aus;
  for (const auto& [pfad, inhalt] : vorher) EXPECT_TRUE(inhalt == ReadAll(pfad)) << pfad << " changed";
  EXPECT_NE(std::string::npos, ReadAll(aus + "/config/quarn/qk13384.INI").find("LstPrj=")) << "the job's own settings";
  if (root) {
    // The private temporary folder carries the user's number in its name, so this one shows that
    // the run had user 65534.
    EXPECT_TRUE(std::filesystem::exists(aus + "/tmp/qk13384-65534")) << "ran as another user";
  }
}

}  // namespace
