// The topic "BERECHNUNGEN" answering another process, and the hand-over to the tender program
// against a peer process that accepts or refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/application.h"
#include "app_test_support.h"
#include "document/calc_document.h"
#include "platform/process/process.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

class DdeDienst : public apptest::ProgramFolderTest {
 protected:
  // Serves the app's server until the peer ends; the peer's exit code.
  int BedieneBisEnde(plat::Process& peer) {
    plat::dde::Server* srv = CDDESrv::GetServer()->GetPlatformServer();
    plat::dde::ServeUntil(
        *srv, [&] { return !peer.Running(); }, 15000);
    peer.Wait(5000);
    return peer.Exited() ? peer.ExitCode() : -1;
  }

  // A tender-program stand-in: a script that notes its arguments and working folder.
  void SchreibeVelk(const std::string& ordner, const std::string& name) {
    std::filesystem::create_directories(ordner);
    const std::string skript = ordner + "/" + name;
    WriteAll(skript,
             "#!/bin/sh\necho \"$@\" > \"" + ordner + "/velk-args.txt\"\npwd >> \"" + ordner + "/velk-args.txt\"\n");
    ::chmod(skript.c_str(), 0755);
  }

  // Waits until the started stand-in has written its note.
  static std::string WarteAufNotiz(const std::string& datei) {
    for (int i = 0; i < 200 && ReadAll(datei).find('\n') == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ReadAll(datei);
  }

  struct Partner {
    plat::Process prozess;
    std::string log;
  };
  // Starts the peer in `modus` and waits until its service can be reached.
  void StartePartner(Partner& p, const std::string& modus) {
    p.log = prog_ + "/peer-" + modus + ".log";
    const std::string bereit = prog_ + "/peer-" + modus + ".ready";
    ASSERT_TRUE(p.prozess.Start({QK_APP_PEER, "serve", modus, p.log, bereit})) << p.prozess.Error();
    for (int i = 0; i < 250 && !std::filesystem::exists(bereit); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(bereit));
  }
  static void StoppePartner(Partner& p) {
    p.prozess.Terminate();
    p.prozess.Wait(5000);
  }
};

TEST_F(DdeDienst, ThemaBeantwortetAnfrageEinesZweitenProzesses) {
  CZenthorApp app;
  app.Dienste().anlagenText = [](CZenthorDoc& doc) {
    return std::string("<ABGASANLAGE FORMAT=1 ERZEUGER=\"Test\"><PROJEKT NUMMER=\"") + (doc.IsMehrfach() ? "M" : "E") +
           "\"></ABGASANLAGE>";
  };
  ASSERT_TRUE(app.StarteDdeDienst());
  const std::string antwort = prog_ + "/antwort.txt";

  {  // no document open: the empty installation
    plat::Process peer;
    ASSERT_TRUE(peer.Start({QK_APP_PEER, "request", antwort}));
    EXPECT_EQ(0, BedieneBisEnde(peer));
    EXPECT_EQ("<ABGASANLAGE FORMAT=0></ABGASANLAGE>", ReadAll(antwort));
  }
  CZenthorDoc einfach;
  CZenthorDoc mehrfach;
  mehrfach.m_nBelegungsArt = 1;
  app.AddDocument(&einfach);
  app.AddDocument(&mehrfach);
  app.SetCurrentDocument(&einfach);  // the active window's document, not the last one made
  {
    plat::Process peer;
    ASSERT_TRUE(peer.Start({QK_APP_PEER, "request", antwort}));
    EXPECT_EQ(0, BedieneBisEnde(peer));
    EXPECT_EQ("<ABGASANLAGE FORMAT=1 ERZEUGER=\"Test\"><PROJEKT NUMMER=\"E\"></ABGASANLAGE>", ReadAll(antwort));
  }
  app.RemoveDocument(&einfach);
  app.RemoveDocument(&mehrfach);
}

TEST_F(DdeDienst, UebergabeAnLaufendesAngebotsprogramm) {
  const std::string velk = prog_ + "/velk";
  SchreibeVelk(velk, "velk");
  plat::WriteProfileString("VELK", "Pfad", (velk + "\\").c_str());  // trailing backslash resolves too

  CZenthorApp app;
  ASSERT_TRUE(app.StarteDdeDienst());
  {  // the tender program answers both commands: nothing is started
    Partner p;
    StartePartner(p, "accept");
    EXPECT_TRUE(app.OnAngebotErstellen());
    StoppePartner(p);
    EXPECT_EQ("AKTIVATE\nHOLEDATEN\n", ReadAll(p.log));
    EXPECT_FALSE(std::filesystem::exists(velk + "/velk-args.txt"));
  }
  {  // it answers AKTIVATE only: it is started although an instance runs
    Partner p;
    StartePartner(p, "aktivate-only");
    EXPECT_TRUE(app.OnAngebotErstellen());
    StoppePartner(p);
    EXPECT_EQ("AKTIVATE\nHOLEDATEN\n", ReadAll(p.log));
    EXPECT_EQ("AUTO\n" + velk + "\n", WarteAufNotiz(velk + "/velk-args.txt"));
  }
  std::filesystem::remove(velk + "/velk-args.txt");
  {  // it refuses: the first execute fails and the program is started
    Partner p;
    StartePartner(p, "refuse");
    EXPECT_TRUE(app.OnAngebotErstellen());
    StoppePartner(p);
    EXPECT_EQ("AKTIVATE\n", ReadAll(p.log));
    EXPECT_EQ("AUTO\n" + velk + "\n", WarteAufNotiz(velk + "/velk-args.txt"));
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DdeDienst, OhneAngebotsprogrammMeldung) {
  plat::WriteProfileString("VELK", "Pfad", (prog_ + "/fehlt").c_str());
  CZenthorApp app;
  ASSERT_TRUE(app.StarteDdeDienst());
  EXPECT_FALSE(app.OnAngebotErstellen());  // no partner, no program
  EXPECT_TRUE(SawMessage("VELK kann nicht gestartet werden."));
}

TEST_F(DdeDienst, AngebotsprogrammStartenUndWarten) {
  SchreibeVelk(prog_, "VELK");
  CZenthorApp app;
  // The arguments of this program go on unchanged, one by one.
  app.InitInstance({"<QERMAND IN=\"a b.txt\" OUT=o.txt DEBUG=1>"});
  EXPECT_TRUE(app.StartVelkAndWait());
  // It has ended when the call returns: the note is complete.
  EXPECT_EQ("<QERMAND IN=\"a b.txt\" OUT=o.txt DEBUG=1>\n" + prog_ + "\n", ReadAll(prog_ + "/velk-args.txt"));
  app.ExitInstance();

  std::filesystem::remove(prog_ + "/VELK");
  CZenthorApp ohne;
  EXPECT_FALSE(ohne.StartVelkAndWait());
}

TEST_F(DdeDienst, DiagnoseprogrammStarten) {
  CZenthorApp app;
  EXPECT_FALSE(app.StartDiagnose());
  EXPECT_TRUE(SawMessage("ZarvDIAG kann nicht gestartet werden"));
  EXPECT_FALSE(app.m_bBeendenAngefordert);  // the program stays open

  const std::string ordner = prog_ + "/diag";
  std::filesystem::create_directories(ordner);
  WriteAll(ordner + "/ZarvDIAG", "#!/bin/sh\npwd > \"" + ordner + "/diag.txt\"\n");
  ::chmod((ordner + "/ZarvDIAG").c_str(), 0755);
  plat::WriteProfileString("ZarvDIAG", "PrgPfad", ordner.c_str());
  plat::WriteProfileString("ZarvDIAG", "WorkPfad", (ordner + "\\").c_str());
  EXPECT_TRUE(app.StartDiagnose());
  EXPECT_TRUE(app.m_bBeendenAngefordert);
  EXPECT_EQ(ordner + "\n", WarteAufNotiz(ordner + "/diag.txt"));
}

}  // namespace
