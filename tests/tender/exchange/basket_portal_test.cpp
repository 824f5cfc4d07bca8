// The ordering basket against a golden file, its price cut and escaping, and the portal file read
// at a QKAUTO start and written back.
#include <unistd.h>

#include <string>

#include "exchange_test_support.h"
#include "tender/exchange/ordering_basket.h"

namespace velktest {
namespace {

// Basket tests fill a document in memory through the section helper and compare the returned text
// with a golden file or with the file written. Portal tests put an ini file below the fixture's
// program folder and then start a program object or call the port functions directly; what counts
// is the project data, the files opened and the keys written back. The last runs pass a whole
// command line from a changed working folder and check where relative names end up. In all of them
// the input files must exist before the start, because the start reads them.
struct Zeile {
  const char* bez;
  const char* artNr;
  const char* match;
  double menge;
  double ep;
  int alternativ;
};

// Builds one section the way a loaded tender holds it: each article gets the document as its
// parent and is owned by the section, and the section by the document.
void Abschnitt(CVELKDoc& doc, int alternativ, const std::vector<Zeile>& zeilen) {
  auto s = doc.NeuerAbschnitt();
  s->Alternativ = alternativ;
  for (const Zeile& z : zeilen) {
    auto a = std::make_unique<CVelkArtikel>(&doc);
    a->Bezeichnung1.m_strWert = z.bez;
    a->ArtNr.m_strWert = z.artNr;
    a->Match.m_strWert = z.match;
    a->Menge.m_dWert = z.menge;
    a->EP.m_dWert = z.ep;
    a->Alternativ = z.alternativ;
    s->Artikel.push_back(std::move(a));
  }
  doc.Abschnitte.push_back(std::move(s));
  // The move has emptied s, so the section is reached through the document's list. The returned
  // sum is dropped; the call is made for what it does to the section.
  doc.Abschnitte.back()->GetSumme();
}

TEST(Warenkorbpreis, CentWerdenAbgeschnitten) {
  struct Fall {
    double preis;
    long long cent;
  };
  // Cents are cut, not rounded: 12.349 gives 1234. A bare cast of the product would not do, since
  // 0.29 * 100 is 28.999999999999996 in a double and would give 28 instead of 29. Negative prices
  // are cut towards zero, so -3.459 gives -345 and not -346.
  for (const Fall& f : {Fall{12.349, 1234}, Fall{19.99, 1999}, Fall{0.29, 29}, Fall{1.005, 100}, Fall{0.0, 0},
                        Fall{1234567.891, 123456789}, Fall{-3.459, -345}})
    EXPECT_EQ(f.cent, velk::PreisInCent(f.preis)) << f.preis;
}

TEST(Warenkorbtext, JedesZeichenWirdErsetzt) {
  EXPECT_EQ("a&amp;b&lt;c&gt;d&quot;e", velk::XmlText("a&b<c>d\"e"));
  // Text that already looks escaped is escaped once more. The ampersands of the input must be
  // replaced before or together with the other characters, or the ampersand of a fresh entity
  // would be replaced a second time.
  EXPECT_EQ("&amp;amp;", velk::XmlText("&amp;"));
}

TEST_F(VelkProgrammTest, WarenkorbGleichDerVorlage) {
  app_ = std::make_unique<CVelkProgramm>();
  CVELKDoc& doc = app_->Dokument();
  // The lines cover one case each: fractional quantity and price, designations of 38, 40 and 41
  // characters with and without a match code, markup characters in name and article number,
  // characters outside ASCII, quantity 0, and an alternative line. The two sections below add an
  // alternative section and one without quantities.
  Abschnitt(doc, 0,
            {{"Rohr 500 mm DN 150", "DV- 100 0500 0150 00", "", 2.5, 12.349, 0},
             {"Bogen 45 Grad doppelwandig DN 150 Edel", "DV- 110 0045 0150 00", "DVBOGEN45-150", 1, 19.99, 0},
             {"Bogen 87 Grad doppelwandig DN 150 Edelst", "DV- 110 0087 0150 00", "DVBOGEN87-150", 1, 21.5, 0},
             {"Bogen 87 Grad doppelwandig DN 150 Edelsta", "DV- 110 0087 0150 01", "", 1, 21.5, 0},
             {"Muffe <Spalt> & Dichtung \"rund\"", "A&B<1>", "", 4, 7.5, 0},
             {"Wandfutter für Öl/Gas, µ-Spalt, 5 € Pfand, ß", "DV- 120 0000 0150 00", "", 1, 33.1, 0},
             {"ohne Menge", "DV- 130 0000 0150 00", "", 0, 5, 0},
             {"Alternative Zeile", "DV- 140 0000 0150 00", "", 1, 5, 1}});
  Abschnitt(doc, 1, {{"Alternativer Abschnitt", "PS- 100 0500 0150 00", "", 3, 9, 0}});
  Abschnitt(doc, 0, {{"Abschnitt ohne Mengen", "PS- 100 1000 0150 00", "", 0, 9, 0}});
  const std::string korb = velk::UlmoWarenkorb(doc);
  const std::string vorlage = LiesDatei(std::string(QK_TEST_DATA) + "/tender/exchange/warenkorb.xml");
  // The whole text is compared, so a change of order, spacing or number format in the basket also
  // needs a new golden file.
  EXPECT_EQ(vorlage, korb);
  EXPECT_TRUE(plat::IsValidUtf8(korb));
}

TEST_F(VelkProgrammTest, WarenkorbGehtUeberEinGeschwisterOderGarNicht) {
  app_ = std::make_unique<CVelkProgramm>();
  // The folder "fehlt" is not created, so the write has to fail and the message has to name the
  // target.
  app_->m_strUlmoDatei = (dir_ / "fehlt" / "korb.xml").string();
  EXPECT_FALSE(app_->vWriteUlmoXML());
  ASSERT_FALSE(meldungen_.empty());
  EXPECT_NE(std::string::npos, meldungen_[0].find("korb.xml"));
  app_->m_strUlmoDatei = (dir_ / "korb.xml").string();
  // Old content shows that the file is replaced as a whole. The document has no sections, which
  // leaves just the empty root element.
  SchreibeDatei(dir_ / "korb.xml", "alt");
  EXPECT_TRUE(app_->vWriteUlmoXML());
  EXPECT_EQ("<Warenkorb></Warenkorb>", LiesDatei(dir_ / "korb.xml"));
}

// Records the tender files the start-up opens.
class OeffnendesProgramm : public CVelkProgramm {
 public:
  using CVelkProgramm::CVelkProgramm;
  // Reports success without reading, so the tender file in the test can hold a dummy "x".
  bool OpenDocumentFile(const std::string& pfad) override {
    geoeffnet.push_back(pfad);
    return true;
  }
  std::vector<std::string> geoeffnet;
};

struct PortalFall {
  const char* name;
  std::string portal;  // content of pi_qkw4705.ini, "" : no file
  bool oeffnet;
  const char* eName1;  // the recipient's name 1 afterwards
  // Whether the document counts as modified after the start. Addresses alone do not set it (type
  // 1); addresses together with an opened file do (type 3).
  bool geaendert;
};

class Portal : public VelkProgrammTest, public ::testing::WithParamInterface<PortalFall> {};

TEST_P(Portal, QkautoStart) {
  const PortalFall& f = GetParam();
  const auto angebot = dir_ / "Angebot Nord.velk";
  SchreibeDatei(angebot, "x");
  const auto portalOrdner = prog_ / "config" / "quarn";
  std::filesystem::create_directories(portalOrdner);
  std::string portal = f.portal;
  // The placeholder is six characters long and is replaced until none is left. This ends because
  // the inserted path does not contain the placeholder itself.
  for (std::string::size_type p; (p = portal.find("$DATEI")) != std::string::npos;)
    portal.replace(p, 6, angebot.string());
  // No file at all and a file with an empty FILENAME are separate cases, so an empty text writes
  // nothing.
  if (!portal.empty()) SchreibeDatei(portalOrdner / "pi_qkw4705.ini", portal);
  // app_ takes ownership; the raw pointer stays for geoeffnet, which the base class does not have.
  auto* app = new OeffnendesProgramm(std::make_unique<TestErweiterung>(erw_));
  app_.reset(app);
  ASSERT_TRUE(app->InitInstance({"QKAUTO"}));
  EXPECT_EQ(f.oeffnet ? 1u : 0u, app->geoeffnet.size());
  // EXPECT lets the test run on after a failed count, so the index needs its own check for an
  // empty list.
  if (f.oeffnet && !app->geoeffnet.empty()) {
    EXPECT_EQ(angebot.string(), app->geoeffnet[0]);
  }
  EXPECT_EQ(f.eName1, app->Dokument().Projekt.EName1.m_strWert);
  EXPECT_EQ(f.geaendert, app->Dokument().IsModified());
  EXPECT_FALSE(app->HatAuftraege());
}

// Appended behind the FILENAME line, so these keys fall into the section [PI2QKW]. The cases check
// R_Name1, which becomes the recipient's name 1.
const std::string kAdressen =
    "R_Name1=Bauherr Falk\nR_Name2=Zweit\nR_STR_PF=Ahornweg 3\nR_PLZ=79100\nR_ORT=Lenzau\n"
    "S_Name1=Baustelle\nS_Name2=\nS_STR_PF=Ulmenstr. 1\nS_PLZ=79101\nS_ORT=Lenzau-Ost\n";

// TYPE decides what the start does: 1 takes the addresses, 2 opens the file, 3 does both, 4 does
// neither. With type 2 the addresses are present but must stay unused. The case names become part
// of the test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Portal,
    ::testing::Values(PortalFall{"ohne_portaldatei", "", false, "", false},
                      PortalFall{"typ1_nur_adressen", "[PI2QKW]\nTYPE=1\nFILENAME=$DATEI\n" + kAdressen, false,
                                 "Bauherr Falk", false},
                      PortalFall{"typ2_oeffnet", "[PI2QKW]\nTYPE=2\nFILENAME=$DATEI\n" + kAdressen, true, "", false},
                      PortalFall{"typ2_leerer_name", "[PI2QKW]\nTYPE=2\nFILENAME=\n", false, "", false},
                      PortalFall{"typ3_oeffnet_und_adressen", "[PI2QKW]\nTYPE=3\nFILENAME=$DATEI\n" + kAdressen, true,
                                 "Bauherr Falk", true},
                      PortalFall{"typ4_nichts", "[PI2QKW]\nTYPE=4\nFILENAME=$DATEI\n" + kAdressen, false, "", false}),
    [](const ::testing::TestParamInfo<PortalFall>& i) { return std::string(i.param.name); });

TEST_F(VelkProgrammTest, PortaldateiWirdZurueckgeschriebenUndBehaeltDenRest) {
  const auto datei = prog_ / "config" / "quarn" / "pi_qkw4705.ini";
  std::filesystem::create_directories(datei.parent_path());
  SchreibeDatei(datei, "[PI2QKW]\nTYPE=2\nFILENAME=/a/b.velk\n");
  velk::WritePortInfo("P-2026/4", "/home/u/Angebote/Haus Süd.velk");
  plat::FlushProfileCache();
  EXPECT_EQ("P-2026/4", plat::GetPrivateProfileString("VELK2PI", "PROJNR", "", datei.string()));
  EXPECT_EQ("/home/u/Angebote/Haus Süd.velk", plat::GetPrivateProfileString("VELK2PI", "FILENAME", "", datei.string()));
  // The key of the other section must survive, because writing the answer may not replace the
  // whole file.
  EXPECT_EQ("2", plat::GetPrivateProfileString("PI2QKW", "TYPE", "", datei.string()));
  EXPECT_EQ(datei.string(), velk::PortalDatei());
}

TEST_F(VelkProgrammTest, SpeichernUndLesenSchreibenDiePortaldatei) {
  ASSERT_TRUE(Starte());
  app_->Dokument().Projekt.ProjektNr.m_strWert = "P-88";
  const std::string pfad = (dir_ / "Angebot.velk").string();
  ASSERT_TRUE(app_->Dokument().OnSaveDocument(pfad));
  const std::string datei = velk::PortalDatei();
  plat::FlushProfileCache();
  EXPECT_EQ("P-88", plat::GetPrivateProfileString("VELK2PI", "PROJNR", "", datei));
  EXPECT_EQ(pfad, plat::GetPrivateProfileString("VELK2PI", "FILENAME", "", datei));
  // Spoils the entry left by the save. Without this step the check after opening would pass on the
  // old value even if opening wrote nothing.
  plat::WritePrivateProfileString("VELK2PI", "FILENAME", "weg", datei);
  ASSERT_TRUE(app_->OpenDocumentFile(pfad));
  plat::FlushProfileCache();
  EXPECT_EQ(pfad, plat::GetPrivateProfileString("VELK2PI", "FILENAME", "", datei));
}

TEST_F(VelkProgrammTest, RelativeNamenZaehlenVomStartordner) {
  const auto start = dir_ / "start";
  std::filesystem::create_directories(start);
  SchreibeDatei(start / "Haus.QK",
                "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Harlen 13384\"><ABSCHNITT BEZ=\"A\">"
                "<ARTIKEL ARTNR=\"X 1\" BEZ=\"Rohr\" ANZAHL=2 PREIS=3.5></ABSCHNITT></ABGASANLAGE>");
  // The folder must change before the start, since relative names are resolved against the folder
  // found then.
  ASSERT_EQ(0, ::chdir(start.c_str()));
  // The names count from the folder the program was started in.
  EXPECT_TRUE(Starte({"ULMO_File=korb.xml", "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=Haus.QK"}));
  EXPECT_EQ(0, app_->m_nJobStatus);
  const std::string korb = LiesDatei(start / "korb.xml");
  EXPECT_NE(std::string::npos, korb.find("<Anzahl>2</Anzahl>")) << korb;
  // The basket holds prices in cents: 3.5 from the tender becomes 350.
  EXPECT_NE(std::string::npos, korb.find("<Einheitspreis>350</Einheitspreis>")) << korb;
}

// A run started from another folder: the command line's names count from there, the tender's
// file goes to the data folder of the settings, and the process's working folder never changes.
TEST_F(VelkProgrammTest, LaufAusAnderemOrdnerLaesstDenArbeitsordner) {
  const auto start = dir_ / "anderswo";
  const auto daten = dir_ / "angebote";
  std::filesystem::create_directories(start);
  std::filesystem::create_directories(daten);
  // DatPfad is written without a closing slash; DatenOrdner() adds it, as the check below expects.
  SchreibeDatei(prog_ / "velk_qk.INI", "[Global]\n1stemal=0\nDatPfad=" + daten.string() + "\n");
  SchreibeDatei(start / "Haus.QK",
                "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Harlen 13384\"><ABSCHNITT BEZ=\"A\">"
                "<ARTIKEL ARTNR=\"X 1\" BEZ=\"Rohr\" ANZAHL=2 PREIS=3.5></ABSCHNITT></ABGASANLAGE>");
  ASSERT_EQ(0, ::chdir(start.c_str()));
  ASSERT_TRUE(Starte({"ULMO_File=korb.xml", "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=Haus.QK"}));
  EXPECT_EQ(std::filesystem::current_path(), start);
  EXPECT_EQ(app_->StartOrdner(), start.string());
  EXPECT_TRUE(std::filesystem::exists(start / "korb.xml"));
  EXPECT_EQ(app_->DatenOrdner(), daten.string() + "/");

  // The project number names the tender's file in the data folder; saving writes it there.
  velk::CProjekt projekt;
  projekt.ProjektNr.m_strWert = "P-7";
  // Taking over the project data already sets the path, before anything is saved: number P-7 gives
  // P-7.VELK in the data folder.
  app_->Dokument().OnProjektdaten(projekt);
  EXPECT_EQ(app_->Dokument().GetPathName(), (daten / "P-7.VELK").string());
  ASSERT_TRUE(app_->Dokument().OnFileSaveAs());
  EXPECT_TRUE(std::filesystem::exists(daten / "P-7.VELK"));
  EXPECT_FALSE(std::filesystem::exists(start / "P-7.VELK"));
  EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST_F(VelkProgrammTest, PortalAdressenLeerenFehlendeFelder) {
  app_ = std::make_unique<CVelkProgramm>();
  // An old value is needed to tell a cleared field from one that was not touched.
  app_->Dokument().Projekt.SOrt.m_strWert = "alt";
  app_->GetPortAdressen();  // no portal file: every field empty
  EXPECT_EQ("", app_->Dokument().Projekt.SOrt.m_strWert);
}

}  // namespace
}  // namespace velktest
