// The six DDE topics: answers to requests, the commands, the customer load, and the CAD transfer
// against a golden tender; transactions from a second process and a peer of another user.
#include <string>

#include "dde_peer_support.h"
#include "exchange_test_support.h"
#include "foundation/strings.h"

namespace velktest {
namespace {

// Counts what the windows would do.
class FensterProgramm : public CVelkProgramm {
 public:
  using CVelkProgramm::CVelkProgramm;
  void HauptfensterNachVorn() override { ++vorn; }
  // Counts up over the whole run, so a test with several cases sets it back to 0 before each one.
  int vorn = 0;
};

// Calls the topics directly in the test's own process, without any transport, so a refusal is seen
// as it leaves the topic: Poke throws, Execute returns false.
class Themen : public VelkProgrammTest {
 protected:
  // app_ owns the program and fenster_ only points to it, so fenster_ is valid as long as app_ is
  // not replaced. A failed ASSERT leaves this helper, not the calling test.
  void StarteMitFenster() {
    auto* app = new FensterProgramm(std::make_unique<TestErweiterung>(erw_));
    app_.reset(app);
    fenster_ = app;
    ASSERT_TRUE(app->InitInstance({}));
  }
  // Needs a started program: the server pointer is used without a check.
  CDDETopic& Thema(const char* name) { return CDDESrv::GetServer()->FindTopicByName(name); }
  bool Ausfuehren(const char* thema, const std::string& befehl) {
    CDDEDataHandle h;
    // A command is sent with a closing zero byte, as a C string would be. The byte has to be built
    // with a count, because appending "" would add nothing.
    h.bytes = befehl + std::string(1, '\0');
    return Thema(thema).Execute(&h);
  }
  void Poke(const char* thema, const std::string& text) {
    CDDEDataHandle h;
    // Poked data go out exactly as given, without a zero byte at the end.
    h.bytes = text;
    Thema(thema).Poke(&h);
  }
  // The lines of the tender with a quantity: section, designation, article number, quantity,
  // CAD special flag.
  std::string Listing() {
    // Gives the tender as text that can be compared with a golden file. Sections are listed even
    // when they have no lines; articles with quantity 0 are left out. %g drops needless zeros, so
    // 2 prints as "2" and 1.5 as "1.5".
    std::string out;
    for (const auto& s : app_->Dokument().Abschnitte) {
      out += plat::Format("Abschnitt %d %s sys=%d dn=%d art=%d\n", s->Nummer.m_nWert, s->Bezeichnung.m_strWert.c_str(),
                          s->SysNr.m_nWert, s->Durchm.m_nWert, s->Merker36);
      for (const auto& a : s->Artikel)
        if (a->Menge.m_dWert != 0.0)
          out += plat::Format("  %s|%g|%d\n", a->ArtNr.m_strWert.c_str(), a->Menge.m_dWert, a->Merker38);
    }
    return out;
  }
  FensterProgramm* fenster_ = nullptr;
};

TEST_F(Themen, RegistriertInDieserReihenfolge) {
  StarteMitFenster();
  CDDESrv* srv = CDDESrv::GetServer();
  ASSERT_NE(nullptr, srv);
  EXPECT_EQ(6u, srv->GetTopicCount());
  EXPECT_EQ("", srv->GetInitError());
  EXPECT_EQ(1, erw_.setPointers);
}

TEST_F(Themen, AnfragenBekommenLeerenText) {
  StarteMitFenster();
  for (const char* t : {velk::kThemaZarvData, velk::kThemaBerechnungen, velk::kThemaBerechnungenLas,
                        velk::kThemaFromKunde, velk::kThemaFromStart, velk::kThemaFromZarvProjekt}) {
    const CDDEDataHandle h = Thema(t).Request();
    // An empty answer is one zero byte, not zero bytes.
    EXPECT_EQ(std::string(1, '\0'), h.bytes) << t;
  }
  EXPECT_EQ("", app_->Dokument().Projekt.EKdNr.m_strWert);
  EXPECT_FALSE(app_->HatAuftraege());
}

TEST_F(Themen, AktivateGenauUndMitGrossbuchstaben) {
  StarteMitFenster();
  struct Fall {
    const char* thema;
    const char* befehl;
    bool bearbeitet;
    int vorn;
  };
  // The match is exact: lower case or a trailing blank is refused and brings no window forward.
  // The topic for CAD data does not know the command at all.
  const Fall faelle[] = {
      {velk::kThemaBerechnungen, "AKTIVATE", true, 1},    {velk::kThemaBerechnungen, "aktivate", false, 0},
      {velk::kThemaBerechnungen, "AKTIVATE ", false, 0},  {velk::kThemaBerechnungenLas, "AKTIVATE", true, 1},
      {velk::kThemaFromStart, "AKTIVATE", true, 1},       {velk::kThemaFromStart, "Aktivate", false, 0},
      {velk::kThemaFromZarvProjekt, "AKTIVATE", true, 1}, {velk::kThemaFromKunde, "AKTIVATE", true, 1},
      {velk::kThemaZarvData, "AKTIVATE", false, 0}};
  for (const Fall& f : faelle) {
    fenster_->vorn = 0;
    EXPECT_EQ(f.bearbeitet, Ausfuehren(f.thema, f.befehl)) << f.thema << " " << f.befehl;
    EXPECT_EQ(f.vorn, fenster_->vorn) << f.thema << " " << f.befehl;
  }
  // AKTIVATE acts at once and leaves nothing in the queue, unlike HOLEDATEN.
  EXPECT_FALSE(app_->HatAuftraege());
}

TEST_F(Themen, HoledatenWirdGepostetUndUebernimmtDanach) {
  StarteMitFenster();
  EXPECT_FALSE(Ausfuehren(velk::kThemaBerechnungen, "holedaten"));
  EXPECT_TRUE(Ausfuehren(velk::kThemaBerechnungen, "HOLEDATEN"));
  EXPECT_TRUE(Ausfuehren(velk::kThemaBerechnungenLas, "HOLEDATEN"));
  // The queue keeps the order of the commands, and each topic posts its own number.
  ASSERT_EQ((std::deque<int>{velk::ID_DDE_ZENTHOR, velk::ID_DDE_LAS}), app_->Auftraege());
  // Nothing ran inside the transactions; the loop runs both take-overs (no partner answers).
  EXPECT_EQ(2, app_->RunPostedCommands());
  EXPECT_FALSE(app_->HatAuftraege());
}

TEST_F(Themen, KundeLadenPerPokeUndExecute) {
  StarteMitFenster();
  Poke(velk::kThemaFromKunde, "LOADKNR=\"4711\"");
  EXPECT_EQ("4711", app_->Dokument().Projekt.EKdNr.m_strWert);
  // The customer number is set during the transaction; the command for the project data is only
  // posted and runs later from the loop.
  EXPECT_EQ((std::deque<int>{velk::ID_PROJEKTDATEN}), app_->Auftraege());
  app_->RunPostedCommands();
  // The pattern is searched for inside the text and allows blanks around the equals sign. The
  // number is kept as text, so the leading zero of 0815 stays.
  EXPECT_TRUE(Ausfuehren(velk::kThemaFromKunde, "Bitte LOADKNR = \"0815\" laden"));
  EXPECT_EQ("0815", app_->Dokument().Projekt.EKdNr.m_strWert);
}

TEST_F(Themen, KundeOhneMusterWirdAbgelehnt) {
  StarteMitFenster();
  app_->Dokument().Projekt.EKdNr.m_strWert = "alt";
  // Each text lacks one part of the pattern: the keyword, both quotes, the closing quote, or the
  // start of the keyword.
  for (const char* text : {"4711\"", "LOADKNR=4711", "LOADKNR=\"4711", "KNR=\"4711\""}) {
    EXPECT_THROW(Poke(velk::kThemaFromKunde, text), CDDEerrData) << text;
    EXPECT_FALSE(Ausfuehren(velk::kThemaFromKunde, text)) << text;
  }
  // The old value shows that a refused text neither sets nor clears the number.
  EXPECT_EQ("alt", app_->Dokument().Projekt.EKdNr.m_strWert);
  EXPECT_FALSE(app_->HatAuftraege());
  EXPECT_TRUE(HatMeldung(LoadString(30873)));
}

// Covers repeated articles, with and without the special flag, a fractional quantity, a quantity
// that is too large and one that is no number, an article missing from the data, and a section
// that starts before the previous one is closed. The golden file fixes the result for all of
// these.
const std::string kCad =
    "<ZARVCAD><PROJEKT NUMMER=\"CAD-7\" ENAME1=\"Bauherr Falk\" EFAX=\"0761-2\" l_sEmAnrede=\"Herr\">"
    "<ABSCHNITT BEZ=\"Kamin Nord\" ART=2 SYSNR=76 DURCHM=150>"
    "<ARTIKEL ARTNR=\"DV- 100 0500 0150 00\" ANZAHL=2>"
    "<ARTIKEL ARTNR=\"DV- 100 0500 0150 00\" ANZAHL=1.5>"
    "<ARTIKEL ARTNR=\"DV- 100 1000 0150 00\" ANZAHL=3 SONDER=1>"
    "<ARTIKEL ARTNR=\"DV- 100 1000 0150 00\" ANZAHL=1 SONDER=1>"
    "<ARTIKEL ARTNR=\"DV- 100 0333 0150 00\" ANZAHL=1e9>"
    "<ARTIKEL ARTNR=\"DV- 100 0333 0150 00\" ANZAHL=x>"
    "<ARTIKEL ARTNR=\"GIBT ES NICHT\" ANZAHL=1>"
    "</ABSCHNITT>"
    "<ABSCHNITT BEZ=\"Kamin Sued\" ART=0 SYSNR=76 DURCHM=150>"
    "<ARTIKEL ARTNR=\"DV- 100 0333 0150 00\" ANZAHL=4>"
    "<ABSCHNITT BEZ=\"Ohne Endtag davor\" ART=1 SYSNR=60 DURCHM=80>"
    "<ARTIKEL ARTNR=\"10080288\" ANZAHL=1>"
    "</ABSCHNITT></ZARVCAD>";

TEST_F(Themen, CadUebertragungGleichDemVorlageangebot) {
  StarteMitFenster();
  Poke(velk::kThemaZarvData, kCad);
  const std::string vorlage = LiesDatei(std::string(QK_TEST_DATA) + "/tender/exchange/cad_angebot.txt");
  EXPECT_EQ(vorlage, Listing());
  EXPECT_TRUE(app_->Dokument().IsModified());
  const velk::CProjekt& p = app_->Dokument().Projekt;
  EXPECT_EQ("CAD-7", p.ProjektNr.m_strWert);
  EXPECT_EQ("0761-2", p.EFax.m_strWert);
  EXPECT_EQ("Herr", p.EAnrede.m_strWert);
  // The two quantities out of range are reported, once each.
  int anzahlMeldungen = 0;
  // The comparison adds 1 for each message that contains the text. The two come from ANZAHL=1e9
  // and ANZAHL=x; the other quantities lie within the range.
  for (const auto& m : meldungen_) anzahlMeldungen += m.find("zwischen 0 und 999") != std::string::npos;
  EXPECT_EQ(2, anzahlMeldungen);
}

TEST_F(Themen, CadUebertragungErsetztKeinGeaendertesAngebot) {
  StarteMitFenster();
  Poke(velk::kThemaZarvData, kCad);
  const std::string vorher = Listing();
  // The first transfer leaves the tender modified and unsaved, so the second must be refused and
  // change nothing.
  EXPECT_THROW(Poke(velk::kThemaZarvData, "<ABSCHNITT BEZ=\"Neu\" SYSNR=76 DURCHM=150>"), CDDEerrData);
  EXPECT_EQ(vorher, Listing());
}

// A transfer into a tender read from a file makes a new tender: the next save does not overwrite
// that file, and the project data stay.
TEST_F(Themen, CadUebertragungMachtEinNeuesAngebot) {
  StarteMitFenster();
  Poke(velk::kThemaZarvData, kCad);
  const std::string datei = (dir_ / "Gespeichert.velk").string();
  // Saving clears the modified flag, and that is what lets the next transfer through; without it
  // the transfer would be refused as in the test above.
  ASSERT_TRUE(app_->Dokument().OnSaveDocument(datei));
  ASSERT_FALSE(app_->Dokument().IsModified());
  Poke(velk::kThemaZarvData, "<ABSCHNITT BEZ=\"Neu\" ART=0 SYSNR=76 DURCHM=150></ABSCHNITT>");
  EXPECT_TRUE(app_->Dokument().GetPathName().empty());
  EXPECT_TRUE(app_->Dokument().IsModified());
  ASSERT_EQ(1u, app_->Dokument().Abschnitte.size());
  EXPECT_EQ("Neu", app_->Dokument().Abschnitte.front()->Bezeichnung.m_strWert);
  // The second text has no PROJEKT tag, so the number can only come from the first transfer.
  EXPECT_EQ("CAD-7", app_->Dokument().Projekt.ProjektNr.m_strWert);
}

TEST_F(Themen, LeereDatenWerdenAbgewiesen) {
  StarteMitFenster();
  for (const char* t : {velk::kThemaZarvData, velk::kThemaBerechnungen, velk::kThemaFromKunde}) {
    // The handle is left without any bytes, not even the closing zero. This must be refused, not
    // read as an empty text.
    CDDEDataHandle h;
    EXPECT_THROW(Thema(t).Poke(&h), CDDEerrData) << t;
  }
  EXPECT_EQ(0u, Benannt());
}

// --- a second process ----------------------------------------------------------------------------

class ZweiterProzess : public Themen {
 protected:
  // Each peer gets this folder as its first argument.
  std::string Ordner() const { return (dir_ / "dde").string(); }
};

TEST_F(ZweiterProzess, AnfrageExecuteUndPoke) {
  StarteMitFenster();
  const auto antwort = dir_ / "antwort.txt";
  // With old content in the file, an empty result proves that the peer received the empty answer
  // and wrote it.
  SchreibeDatei(antwort, "vorher");
  {
    Peer p({QK_VELK_PEER, Ordner(), "request", velk::kThemaFromKunde, antwort.string()});
    // The server lives in this process, so the test has to serve it while the peer waits. The
    // block ends the peer before the next one starts.
    EXPECT_EQ(0, p.BedieneBisEnde());
  }
  EXPECT_EQ("", LiesDatei(antwort));
  {
    Peer p({QK_VELK_PEER, Ordner(), "execute", velk::kThemaBerechnungen, "AKTIVATE"});
    EXPECT_EQ(0, p.BedieneBisEnde());
  }
  EXPECT_EQ(1, fenster_->vorn);
  {
    Peer p({QK_VELK_PEER, Ordner(), "execute", velk::kThemaBerechnungen, "aktivate"});
    // The refusal reaches the other process as exit code 1.
    EXPECT_EQ(1, p.BedieneBisEnde());
  }
  {
    Peer p({QK_VELK_PEER, Ordner(), "execute", velk::kThemaBerechnungen, "HOLEDATEN"});
    EXPECT_EQ(0, p.BedieneBisEnde());
  }
  // The command was accepted from outside but only queued, just as within one process.
  EXPECT_EQ((std::deque<int>{velk::ID_DDE_ZENTHOR}), app_->Auftraege());
  const auto kunde = dir_ / "kunde.txt";
  SchreibeDatei(kunde, "LOADKNR=\"4711\"");
  {
    Peer p({QK_VELK_PEER, Ordner(), "poke", velk::kThemaFromKunde, kunde.string()});
    EXPECT_EQ(0, p.BedieneBisEnde());
  }
  EXPECT_EQ("4711", app_->Dokument().Projekt.EKdNr.m_strWert);
  const auto cad = dir_ / "cad.txt";
  // The file is written in code page 1252. This text is pure ASCII, so the conversion changes no
  // byte and the same golden file applies.
  SchreibeDatei(cad, plat::Utf8ToCp1252(kCad));
  {
    Peer p({QK_VELK_PEER, Ordner(), "poke", velk::kThemaZarvData, cad.string()});
    EXPECT_EQ(0, p.BedieneBisEnde());
  }
  EXPECT_EQ(LiesDatei(std::string(QK_TEST_DATA) + "/tender/exchange/cad_angebot.txt"), Listing());
}

TEST_F(ZweiterProzess, PeerEinesAnderenBenutzersWirdAbgewiesen) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a peer as another user";
  StarteMitFenster();
  const auto kunde = dir_ / "kunde.txt";
  SchreibeDatei(kunde, "LOADKNR=\"4711\"");
  Peer p({QK_VELK_PEER, Ordner(), "as-user", "65534", "poke", velk::kThemaFromKunde, kunde.string()});
  EXPECT_NE(0, p.BedieneBisEnde());
  // The same text from a peer of the same user sets 4711, so the empty field shows that the
  // transaction never reached the topic.
  EXPECT_EQ("", app_->Dokument().Projekt.EKdNr.m_strWert);
}

}  // namespace
}  // namespace velktest
