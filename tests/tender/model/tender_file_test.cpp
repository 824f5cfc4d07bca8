// The tender file: every version gate of head and body in one table of versions, files of
// other versions and damaged files that leave the open tender alone, the byte-exact round trip
// of the current version, merge mode, and the steps after reading and writing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/archive/archive.h"
#include "platform/profile/files.h"
#include "tender_model_fixture.h"

namespace velktest {
namespace {

namespace fs = std::filesystem;

// Writes files of older versions with the archive layer, field by field as the format lays
// them out, each field with a value of its own so that the reader's choice shows.
class AlteDatei {
 public:
  // The version is written as the first word of the file and decides in Bytes and Projekt which
  // fields follow.
  explicit AlteDatei(int v) : v_(v) {}

  // A value field is the double followed by eight more bytes: two 16-bit zeros and a 32-bit 1.
  // Text and Ganz add the same ending to a string or an integer. A reader that confuses such a
  // field with a bare one is out of step from there on.
  void Wert(double x) { ar_ << x << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1}; }
  void Text(const std::string& s) { ar_ << s << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1}; }
  void Ganz(std::int32_t n) { ar_ << n << std::int16_t{0} << std::uint16_t{0} << std::int32_t{1}; }
  // A bare 32-bit number without the ending of the value fields; Str is its counterpart for
  // strings.
  void Wort(std::int32_t n) { ar_ << n; }
  void Str(const std::string& s) { ar_ << s; }

  // Writes head, project record and body in file order. Each condition is one version gate, and
  // the order of the statements is the format itself, so a field must not be moved even where the
  // gate numbers do not rise. The bytes collect in ar_, so an object is good for one call.
  std::string Bytes() {
    const int v = v_;
    Wort(v);
    ar_ << 11.0 << 22.0;
    // The one head field that disappears again: versions 3 to 21 carry an extra number. No check
    // asks for 99.0, but a reader that fails to step over it gets all later fields wrong.
    if (v >= 3 && v <= 21) ar_ << 99.0;
    // The first two come back as DruckArt 2 and AusschreibungsOption 3.
    for (std::int32_t n : {2, 3, 0, 0, 0}) Wort(n);
    if (v >= 3) Wert(7.5);
    Wort(0);  // no sections
    if (v >= 2) Text("DM");
    if (v >= 9) {
      Wort(80);
      for (int i = 0; i < 20; ++i) Str("S" + std::to_string(i));
    }
    if (v >= 12) {
      Str("Ausschreibung");
      Wort(12);
    }
    // Versions 31 to 43 deliver sort mode 3 from here. From 44 on the word is still in the file,
    // but the test expects 1.
    if (v >= 31) Wort(3);
    if (v >= 39) ar_ << 3.5;
    if (v >= 40) {
      Str("T40");
      Wort(40);
      ar_ << 4.0 << 5.0;
    }
    if (v >= 42) Wort(1);
    if (v >= 44) {
      Wort(1);
      Wort(25);
      Wort(5);
      Str("A-");
      Wort(7);
      Wort(1);
    }
    // From 45 on the prefix stands in the file twice, and this later "B-" wins over the "A-" of
    // the block above.
    if (v >= 45) Str("B-");
    if (v >= 47) Str("Katalog 2026/1");
    if (v >= 50) Str("R-32");
    if (v >= 65) Str("T65");
    if (v >= 71) Str("G-34");
    if (v >= 78) Str("L-35");
    // Placed behind texts that came with later versions: the position in the file does not follow
    // the gate number.
    if (v >= 55) Wort(55);
    if (v >= 71) Wort(71);
    // This flag and the one of version 84 take a single byte, unlike the flags written as 32-bit
    // words; reading four bytes would swallow the start of the next field.
    if (v >= 73) ar_ << std::uint8_t{1};
    if (v >= 74) Str("30 Tage netto");
    if (v >= 84) ar_ << std::uint8_t{1};

    Projekt();
    // Written once, but expected in both Bemerkungen and BemerkungenDruck after reading.
    Text("Bemerkung");
    Text("Fuss");
    if (v >= 57)
      for (int i = 1; i <= 7; ++i) Text("Z" + std::to_string(i));
    if (v >= 20) {
      for (std::int32_t n : {0, 0, 1, 1, 1, 2, 1}) Wort(n);
      if (v > 32) {
        // The first of the two values belongs to Wert2, as the expected 1.25 there shows.
        Wert(1.25);
        Wert(2.5);
      }
    }
    if (v >= 23) {
      Text("BV1");
      Text("BV2");
    }
    // Version 25 alone has five texts for each customer; 26 to 42 have 14 and later versions 16.
    // The delivery address comes before the addressee in all of them.
    if (v == 25) {
      for (int i = 0; i < 5; ++i) Text("L" + std::to_string(i));
      for (int i = 0; i < 5; ++i) Text("A" + std::to_string(i));
    }
    if (v >= 26) {
      const int n = v >= 43 ? 16 : 14;
      for (int i = 0; i < n; ++i) Text("L" + std::to_string(i));
      for (int i = 0; i < n; ++i) Text("A" + std::to_string(i));
    }
    if (v >= 27) Wert(2.0);
    if (v >= 39) Text("Franken");
    // From 55 on this second value replaces the 2.0 above in Teuerungszuschlag, so the file holds
    // both and the later one counts.
    if (v >= 55) Wert(3.0);
    if (v >= 56) Wert(56.0);
    if (v >= 61) Text("T61");
    if (v >= 64) Wert(6.4);
    // The second number, 7.0, is the one that ends up in ProzLZVelatos.
    if (v >= 70) {
      Wert(70.0);
      Wert(7.0);
    }
    if (v >= 79) Wert(7.9);
    if (v >= 81) Ganz(81);
    if (v >= 82) Wert(8.2);
    if (v >= 83) Wert(8.3);
    return ar_.Bytes();
  }

 private:
  // The project record of version v: the project number, then empty texts.
  void Projekt() {
    const int v = v_;
    Text("P-" + std::to_string(v));
    // Counts the texts up to the next group, with each comparison adding 1 or 0: version 1 has 4 +
    // 9 = 13, version 84 has 4 + 1 + 9 + 3 = 17.
    int vorPlz = 4 + (v > 68) + 9 + (v > 5 ? 3 : 0);
    for (int i = 0; i < vorPlz; ++i) Text("");
    if (v > 19) {
      Text("");
      Text("");
      // A bare number without the ending of the value fields.
      ar_ << -99.0;
    }
    // Texts added at the end over time: none for version 20, 3 for version 21, and 3 + 4 + 1 + 1 +
    // 4 + 2 = 15 for version 84. A wrong count would shift "Bemerkung", which follows the record
    // directly.
    const int rest = (v > 20 ? 3 : 0) + (v > 27 ? 4 : 0) + (v > 33) + (v > 50) + (v > 62 ? 4 : 0) + (v > 79 ? 2 : 0);
    for (int i = 0; i < rest; ++i) Text("");
  }

  int v_;
  plat::Archive ar_;
};

// Adds raw file access and a filled sample tender to the model fixture. The tests write a tender
// or hand-made bytes below dir_, read them through doc_ and compare either fields or whole files.
// meldungen_ collects the texts of message boxes, so a test can also tell whether the user was
// informed.
class TenderFile : public TenderModelTest {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before the path is handed out. Binary mode keeps the bytes as they are.
  std::string Schreiben(const std::string& name, const std::string& bytes) {
    const std::string pfad = (dir_ / name).string();
    std::ofstream(pfad, std::ios::binary) << bytes;
    return pfad;
  }
  // A file that cannot be opened yields an empty string, which is why the round trip also checks
  // the size.
  static std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // A small priced tender of two sections.
  void Fuellen() {
    // Starts from a new document and removes the sections it may bring along, so exactly the two
    // below are there.
    doc_->OnNewDocument();
    doc_->DeleteAbschnitte();
    CVelkAbschnitt& a = Abschnitt({{120.0, 2.0}, {35.5, 3.0}});
    // The texts contain letters outside ASCII on purpose, so the round trip covers their encoding
    // too.
    a.Bezeichnung.m_strWert = "Schornstein Ø 130";
    a.SysText.m_strWert = "Dolvex";
    a.SysNr.m_nWert = 80;
    a.Durchm.m_nWert = 130;
    a.Art = 0;  // a system section
    a.Artikel[0]->ArtNr.m_strWert = "DVX 100 0500 0130 01";
    a.Artikel[0]->Sort.m_strWert = "000010";
    a.Artikel[0]->ListeDM = 234.70;
    CVelkAbschnitt& b = Abschnitt({{12.0, 1.0}});
    b.Bezeichnung.m_strWert = "Montage";
    b.Art = 1;
    doc_->Projekt.ProjektNr.m_strWert = "P-2026-17";
    doc_->Projekt.EName1.m_strWert = "Bauherr Kessler";
    doc_->Adressat.Text[CVELKKunde::kLand].m_strWert = "Deutschland";
    doc_->Lieferadresse.Text[CVELKKunde::kOrt].m_strWert = "Gießen";
    doc_->Bemerkungen.m_strWert = "Lieferung frei Baustelle";
    doc_->Fusstext.m_strWert = "Es gelten unsere AGB.";
    doc_->Zusatztext3.m_strWert = "Firma Ostwald";
    doc_->Projektrabatt.m_dWert = 3.0;
    doc_->Folgerabatt.m_dWert = 2.0;
    doc_->Zahlungsbedingung = "14 Tage 2 % Skonto";
    doc_->Artikeldatenversion = "Katalog 2026/1";
    doc_->Lieferscheinnummer = "LS-9";
    doc_->Merker84 = 1;
    doc_->Zahl81.m_nWert = 12;
    doc_->Aufbau.Versatz = 1;
    doc_->Aufbau.Wert1.m_dWert = 4.5;
    // Brings the sums up to date before saving; the round trip compares NettoNachRabatt with the
    // value after reading.
    doc_->BerechneSummen();
  }
};

TEST_F(TenderFile, EveryVersionGateTakesItsFields) {
  // Picked at the gates and, where it matters, right beside them: 24, 25 and 26 for the customers,
  // 42, 43 and 44 for their length and the numbering block.
  const int versionen[] = {1,  2,  3,  9,  12, 20, 21, 24, 25, 26, 31, 38, 39, 42, 43, 44,
                           45, 47, 50, 55, 57, 62, 65, 70, 71, 73, 74, 78, 79, 83, 84};
  // Supplies the default for a field that a file is too old to contain, here the currency of
  // version 1.
  const CVELKDocInhalt frisch;
  for (int v : versionen) {
    SCOPED_TRACE("version " + std::to_string(v));
    // Destroys the old document first. Assigning the new one directly would construct it while the
    // old one is still attached to the same application object.
    doc_ = nullptr;
    doc_ = std::make_unique<CVELKDoc>(app_.get());
    // A leftover that has to go: files before version 47 have no such text, and the field must
    // then be empty rather than keep "vorher".
    doc_->Artikeldatenversion = "vorher";
    const std::string pfad = Schreiben("v" + std::to_string(v) + ".velk", AlteDatei(v).Bytes());
    ASSERT_TRUE(doc_->OnOpenDocument(pfad)) << (meldungen_.empty() ? "" : meldungen_.back());
    const CVELKDoc& d = *doc_;
    EXPECT_EQ(doc_->m_nFormatVersion, v);
    EXPECT_EQ(d.DruckArt, 2);
    EXPECT_EQ(d.AusschreibungsOption, 3);
    EXPECT_EQ(d.MwstAusweisen, 0);
    EXPECT_DOUBLE_EQ(d.Projektrabatt.m_dWert, v >= 3 ? 7.5 : 0.0);
    EXPECT_EQ(d.Waehrung.m_strWert, v >= 2 ? "DM" : frisch.Waehrung.m_strWert);
    EXPECT_EQ(d.AusschrSysNr, v >= 9 ? 80 : -1);
    EXPECT_EQ(d.AusschrSysText[19], v >= 9 ? "S19" : "");
    EXPECT_EQ(d.Ausschreibungstext, v >= 12 ? "Ausschreibung" : "");
    EXPECT_EQ(d.Wert12, v >= 12 ? 12 : 0);
    EXPECT_EQ(d.SortModus, v >= 44 ? 1 : (v >= 31 ? 3 : 0));
    EXPECT_DOUBLE_EQ(d.Faktor, v >= 39 ? 3.5 : 1.9558299779891968);
    EXPECT_EQ(d.Text40, v >= 40 ? "T40" : "");
    EXPECT_EQ(d.Wert40, v >= 40 ? 40 : 0);
    EXPECT_EQ(d.Mischkalkulation, v >= 42 ? 1 : 0);
    EXPECT_EQ(d.LvNrModus, v >= 44 ? 1 : 0);
    EXPECT_EQ(d.LvNrWert, v >= 44 ? 25 : 0);
    EXPECT_EQ(d.LvNrSchritt, v >= 44 ? 5 : 0);
    EXPECT_EQ(d.LvNrNeu, v >= 44 ? 1 : 0);
    EXPECT_EQ(d.LvNrPraefix, v >= 45 ? "B-" : (v >= 44 ? "A-" : ""));
    EXPECT_EQ(d.Artikeldatenversion, v >= 47 ? "Katalog 2026/1" : "");
    EXPECT_EQ(d.Rechnungsnummer, v >= 50 ? "R-32" : "");
    EXPECT_EQ(d.Text65, v >= 65 ? "T65" : "");
    EXPECT_EQ(d.Gutschriftnummer, v >= 71 ? "G-34" : "");
    EXPECT_EQ(d.Lieferscheinnummer, v >= 78 ? "L-35" : "");
    EXPECT_EQ(d.Wert55, v >= 55 ? 55 : 0);
    // The default is 1 here and not 0 as for its neighbours.
    EXPECT_EQ(d.Wert71, v >= 71 ? 71 : 1);
    EXPECT_EQ(d.Druckmerker, v >= 73 ? 1 : 0);
    EXPECT_EQ(d.Zahlungsbedingung, v >= 74 ? "30 Tage netto" : "");
    EXPECT_EQ(d.Merker84, v >= 84 ? 1 : 0);

    // The number comes straight after the head, so it is right only if the head was read at
    // exactly the length of this version.
    EXPECT_EQ(d.Projekt.ProjektNr.m_strWert, "P-" + std::to_string(v));
    EXPECT_EQ(d.Bemerkungen.m_strWert, "Bemerkung");
    EXPECT_EQ(d.BemerkungenDruck.m_strWert, "Bemerkung");
    EXPECT_EQ(d.Fusstext.m_strWert, "Fuss");
    EXPECT_EQ(d.Zusatztext7.m_strWert, v >= 57 ? "Z7" : "");
    EXPECT_EQ(d.Aufbau.Versatz, v >= 20 ? 1 : 0);
    EXPECT_DOUBLE_EQ(d.Aufbau.Wert2.m_dWert, v > 32 ? 1.25 : 0.0);
    EXPECT_EQ(d.Bauvorhaben2.m_strWert, v >= 23 ? "BV2" : "");
    // Customers: none before 25; five texts each in 25 (delivery address first); 14, then 16.
    const std::string l4 = d.Lieferadresse.Text[4].m_strWert;
    // Index 4 is the last text of version 25 and exists in all later versions, so one condition
    // covers the three lengths.
    EXPECT_EQ(l4, v >= 25 ? "L4" : "");
    EXPECT_EQ(d.Adressat.Text[0].m_strWert, v >= 25 ? "A0" : "");
    EXPECT_EQ(d.Adressat.Text[13].m_strWert, v >= 26 ? "A13" : "");
    EXPECT_EQ(d.Adressat.Text[15].m_strWert, v >= 43 ? "A15" : "");
    EXPECT_DOUBLE_EQ(d.Teuerungszuschlag.m_dWert, v >= 55 ? 3.0 : (v >= 27 ? 2.0 : 0.0));
    EXPECT_EQ(d.Landeswaehrung.m_strWert, v >= 39 ? "Franken" : "");
    EXPECT_DOUBLE_EQ(d.Wert56.m_dWert, v >= 56 ? 56.0 : 0.0);
    EXPECT_EQ(d.Text61.m_strWert, v >= 61 ? "T61" : "");
    EXPECT_DOUBLE_EQ(d.ProzLZ.m_dWert, v >= 64 ? 6.4 : 0.0);
    EXPECT_DOUBLE_EQ(d.ProzLZVelatos.m_dWert, v >= 70 ? 7.0 : 0.0);
    EXPECT_DOUBLE_EQ(d.Folgerabatt.m_dWert, v >= 79 ? 7.9 : 0.0);
    EXPECT_EQ(d.Zahl81.m_nWert, v >= 81 ? 81 : 0);
    EXPECT_DOUBLE_EQ(d.Betrag82.m_dWert, v >= 82 ? 8.2 : 0.0);
    EXPECT_DOUBLE_EQ(d.Farbzuschlag.m_dWert, v >= 83 ? 8.3 : 0.0);
    EXPECT_EQ(d.GetPathName(), pfad);
    EXPECT_EQ(d.Geladen, 1);
    // Filling the fields while reading must not count as a change by the user.
    EXPECT_FALSE(d.IsModified());
  }
}

TEST_F(TenderFile, CurrentVersionIsWrittenBackByteForByte) {
  Fuellen();
  const std::string erste = (dir_ / "erste.velk").string();
  const std::string zweite = (dir_ / "zweite.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(erste));
  // Kept in a local because the document that computed it is destroyed next.
  const double netto = doc_->NettoNachRabatt;

  // Reading into a new document makes sure that what is compared comes from the file and not from
  // memory.
  doc_ = nullptr;
  doc_ = std::make_unique<CVELKDoc>(app_.get());
  ASSERT_TRUE(doc_->OnOpenDocument(erste));
  ASSERT_EQ(doc_->Abschnitte.size(), 2u);
  EXPECT_EQ(doc_->Abschnitte[0]->Bezeichnung.m_strWert, "Schornstein Ø 130");
  EXPECT_EQ(doc_->Abschnitte[1]->Nummer.m_nWert, 2);
  EXPECT_EQ(doc_->Abschnitte[0]->Artikel[0]->ArtNr.m_strWert, "DVX 100 0500 0130 01");
  EXPECT_EQ(doc_->Projekt.EName1.m_strWert, "Bauherr Kessler");
  EXPECT_EQ(doc_->Adressat.Text[CVELKKunde::kLand].m_strWert, "Deutschland");
  EXPECT_EQ(doc_->Lieferadresse.Text[CVELKKunde::kOrt].m_strWert, "Gießen");
  EXPECT_EQ(doc_->Zahlungsbedingung, "14 Tage 2 % Skonto");
  EXPECT_EQ(doc_->Artikeldatenversion, "Katalog 2026/1");
  EXPECT_EQ(doc_->Zahl81.m_nWert, 12);
  EXPECT_DOUBLE_EQ(doc_->Aufbau.Wert1.m_dWert, 4.5);
  EXPECT_DOUBLE_EQ(doc_->NettoNachRabatt, netto);
  ASSERT_TRUE(doc_->OnSaveDocument(zweite));
  const std::string a = Lesen(erste), b = Lesen(zweite);
  ASSERT_GT(a.size(), 100u);
  EXPECT_EQ(a.size(), b.size());
  // With both ends given, the search stops at the end of the shorter file, so the files are equal
  // only if both positions are at their end.
  const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(pa == a.end() && pb == b.end())
      << "first difference at byte " << (pa - a.begin()) << ": "
      << ::testing::PrintToString(a.substr(static_cast<std::size_t>(pa - a.begin()) - 40, 60)) << " / "
      << ::testing::PrintToString(b.substr(static_cast<std::size_t>(pa - a.begin()) - 40, 60));
  // The explicit length 4 is needed, because a string made from the literal alone would end at the
  // first zero byte.
  EXPECT_EQ(a.substr(0, 4), std::string("\x54\0\0\0", 4));  // version 84, little-endian
}

TEST_F(TenderFile, RefusedFilesLeaveTheOpenTenderUnchanged) {
  Fuellen();
  const std::string gut = (dir_ / "gut.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(gut));
  const std::string bytes = Lesen(gut);
  // Changed after saving, so that memory and file differ. If a refused file had replaced the
  // sections, this text would be gone.
  doc_->Abschnitte[0]->Bezeichnung.m_strWert = "noch nicht gespeichert";
  doc_->SetModifiedFlag();

  // Copies the good file and overwrites its first four bytes with the version, lowest byte first:
  // 85 becomes 55 00 00 00 and -3 becomes FD FF FF FF.
  auto mitVersion = [&](std::int32_t v) {
    std::string b = bytes;
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  struct Fall {
    std::string name;
    std::string bytes;
    // Set where the message has to name a newer program version as the reason.
    bool neuer;
  };
  std::vector<Fall> faelle = {{"version 85", mitVersion(85), true},
                              {"version 0", mitVersion(0), false},
                              {"negative version", mitVersion(-3), false},
                              {"empty", "", false}};
  // The step grows with the length, giving cuts at 1, 2, 3, 5, 7, 10, 14, 19, 26 and so on: close
  // together in the head, wider in the body, which keeps the number of cases small.
  for (std::size_t n = 1; n < bytes.size(); n += 1 + n / 3)
    faelle.push_back({"cut at " + std::to_string(n), bytes.substr(0, n), false});
  // A section count that the rest of the file cannot hold.
  std::string riesig = bytes;
  // Version 4, two doubles 16, five words 20 and the project discount as a value field 16 make
  // byte 56. The extra number of versions 3 to 21 is absent in version 84. A change to the head
  // before the count has to be followed here.
  const std::size_t anzahlPos = 4 + 8 + 8 + 5 * 4 + 16;
  // Little-endian for 2147483647, the largest positive count.
  riesig.replace(anzahlPos, 4, std::string("\xFF\xFF\xFF\x7F", 4));
  faelle.push_back({"huge section count", riesig, false});

  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen_.clear();
    const std::string pfad = Schreiben("kaputt.velk", f.bytes);
    EXPECT_FALSE(doc_->OnOpenDocument(pfad));
    ASSERT_EQ(meldungen_.size(), 1u);
    if (f.neuer) {
      EXPECT_NE(meldungen_[0].find("neueren Programmversion"), std::string::npos);
    }
    // The path must not have moved on to the refused file, or the next save would go there.
    EXPECT_EQ(doc_->GetPathName(), gut);
    ASSERT_EQ(doc_->Abschnitte.size(), 2u);
    EXPECT_EQ(doc_->Abschnitte[0]->Bezeichnung.m_strWert, "noch nicht gespeichert");
    EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "P-2026-17");
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_EQ(doc_->LadenLaeuft, 0);
    // Even after the file marked 85 the document keeps the version it had.
    EXPECT_EQ(doc_->m_nFormatVersion, 84);
  }
}

TEST_F(TenderFile, AFileInAnotherCurrencyKeepsItsPrices) {
  Fuellen();
  doc_->Waehrung.m_strWert = "DM";
  // The list price of this line is 234.70, so a reader that fetched the list price again would be
  // noticed.
  doc_->Abschnitte[0]->Artikel[0]->EP.m_dWert = 240.0;  // set by hand, not the list price
  doc_->BerechneSummen();
  const std::string pfad = (dir_ / "dm.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(pfad));
  // The currency of the tender open before must not matter: the file brings its own, and its
  // prices are neither converted nor looked up anew.
  for (const char* offen : {"Euro", "DM"}) {
    SCOPED_TRACE(offen);
    doc_->OnNewDocument();
    doc_->Waehrung.m_strWert = offen;
    ASSERT_TRUE(doc_->OnOpenDocument(pfad));
    EXPECT_EQ(doc_->Waehrung.m_strWert, "DM");
    EXPECT_DOUBLE_EQ(doc_->Abschnitte[0]->Artikel[0]->EP.m_dWert, 240.0);
    EXPECT_DOUBLE_EQ(doc_->Abschnitte[0]->Artikel[1]->EP.m_dWert, 35.5);
  }
}

TEST_F(TenderFile, HooksAfterReadingAndWriting) {
  // Records one hook call, including whether the file existed at that moment, which could not be
  // told afterwards.
  struct Aufruf {
    std::string art, projekt, datei;
    bool dateiDa;
  };
  std::vector<Aufruf> aufrufe;
  // The hooks write into aufrufe by reference, so they are usable only while this test runs.
  app_->DokumentHooks().GaebAutoSave = [&](CVELKDoc& d, const std::string& datei) {
    EXPECT_EQ(&d, doc_.get());
    aufrufe.push_back({"gaeb", "", datei, fs::exists(datei)});
  };
  app_->DokumentHooks().WritePortInfo = [&](CVELKDoc&, const std::string& projekt, const std::string& datei) {
    aufrufe.push_back({"portal", projekt, datei, fs::exists(datei)});
  };
  Fuellen();
  const std::string pfad = (dir_ / "haken.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(pfad));
  // Saving runs both hooks, the GAEB export first and the portal entry after it.
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].art, "gaeb");
  EXPECT_EQ(aufrufe[0].datei, pfad);
  EXPECT_TRUE(aufrufe[0].dateiDa);  // the file is in place when the export runs
  EXPECT_EQ(aufrufe[1].art, "portal");
  EXPECT_EQ(aufrufe[1].projekt, "P-2026-17");
  EXPECT_EQ(aufrufe[1].datei, pfad);
  aufrufe.clear();
  ASSERT_TRUE(doc_->OnOpenDocument(pfad));
  ASSERT_EQ(aufrufe.size(), 1u);  // reading exports nothing
  EXPECT_EQ(aufrufe[0].art, "portal");
}

TEST_F(TenderFile, ACopyLeavesTheTenderAsItIs) {
  int haken = 0;
  app_->DokumentHooks().GaebAutoSave = [&](CVELKDoc&, const std::string&) { ++haken; };
  app_->DokumentHooks().WritePortInfo = [&](CVELKDoc&, const std::string&, const std::string&) { ++haken; };
  Fuellen();
  // Sets a path without writing a file there, so the checks can tell the tender's own path from
  // that of the copy.
  doc_->SetPathNameOnly((dir_ / "eigen.velk").string());
  doc_->SetModifiedFlag();
  const std::string kopie = (dir_ / "VELK-Kopie.velk").string();
  ASSERT_TRUE(doc_->SchreibeKopie(kopie));
  EXPECT_EQ(doc_->GetPathName(), (dir_ / "eigen.velk").string());
  EXPECT_TRUE(doc_->IsModified());  // the tender itself is not saved
  // Writing a copy is no save: neither the export nor the portal entry may run for it.
  EXPECT_EQ(haken, 0);
  // Has no application object; reading the copy back works without one and shows that it is a
  // complete tender.
  CVELKDoc gelesen;
  ASSERT_TRUE(gelesen.OnOpenDocument(kopie));
  EXPECT_EQ(gelesen.Projekt.ProjektNr.m_strWert, "P-2026-17");
  EXPECT_EQ(gelesen.Abschnitte.size(), 2u);
}

TEST_F(TenderFile, AFailedSaveKeepsThePreviousFile) {
  Fuellen();
  const std::string pfad = (dir_ / "bleibt.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(pfad));
  const std::string vorher = Lesen(pfad);
  int gaeb = 0;
  app_->DokumentHooks().GaebAutoSave = [&](CVELKDoc&, const std::string&) { ++gaeb; };
  doc_->Bemerkungen.m_strWert = "geändert";
  doc_->SetModifiedFlag();
  // A target whose folder does not exist cannot be written.
  EXPECT_FALSE(doc_->OnSaveDocument((dir_ / "fehlt" / "x.velk").string()));
  EXPECT_EQ(meldungen_.size(), 1u);
  // The export follows a successful save only, so after the failure it must not have run.
  EXPECT_EQ(gaeb, 0);
  // The failed target does not become the document's path, and the changes still count as unsaved.
  EXPECT_EQ(doc_->GetPathName(), pfad);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(Lesen(pfad), vorher);
}

TEST_F(TenderFile, MergeAppendsTheFileSectionsAfterTheUsedOnes) {
  Fuellen();
  const std::string zweiter = (dir_ / "zweiter.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(zweiter));

  doc_->OnNewDocument();
  doc_->DeleteAbschnitte();
  for (int i = 1; i <= 5; ++i) {
    // Sections 3 and 4 get a line without price and quantity and no designation, which makes them
    // unused; 5 is in use again.
    const bool leer = i == 3 || i == 4;
    CVelkAbschnitt& s = Abschnitt(leer ? std::vector<std::pair<double, double>>{{0.0, 0.0}}
                                       : std::vector<std::pair<double, double>>{{10.0, 1.0}});
    if (!leer) s.Bezeichnung.m_strWert = "eigen " + std::to_string(i);
  }
  doc_->Projekt.ProjektNr.m_strWert = "EIGEN";
  doc_->SetPathNameOnly((dir_ / "eigen.velk").string());
  doc_->BerechneSummen();

  ASSERT_TRUE(doc_->OnProjekteZusammenfassen(zweiter));
  // Two own sections and the two from the file. The own ones end before the first unused section,
  // so "eigen 5" behind the gap is not in the result either.
  ASSERT_EQ(doc_->Abschnitte.size(), 4u);
  EXPECT_EQ(doc_->Abschnitte[0]->Bezeichnung.m_strWert, "eigen 1");
  EXPECT_EQ(doc_->Abschnitte[1]->Bezeichnung.m_strWert, "eigen 2");
  EXPECT_EQ(doc_->Abschnitte[2]->Bezeichnung.m_strWert, "Schornstein Ø 130");
  EXPECT_EQ(doc_->Abschnitte[3]->Bezeichnung.m_strWert, "Montage");
  // The numbers run on through both parts: the file's sections 1 and 2 are now 3 and 4.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(doc_->Abschnitte[static_cast<std::size_t>(i)]->Nummer.m_nWert, i + 1);
  EXPECT_EQ(doc_->GetPathName(), (dir_ / "eigen.velk").string());
  // Only sections are merged; the project record of the file, with P-2026-17, is not taken over.
  EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "EIGEN");
  EXPECT_EQ(doc_->Zusammenfassen, 0);
  EXPECT_TRUE(doc_->IsModified());

  // A file that cannot be read leaves every section, the unused ones too.
  const std::size_t vorher = doc_->Abschnitte.size();
  // Adds an unused section, which a successful merge would drop. After the failure it must still
  // be there, making 4 + 1 = 5.
  doc_->OnAbschnittHinzufuegen();
  EXPECT_FALSE(doc_->OnProjekteZusammenfassen((dir_ / "gibtsnicht.velk").string()));
  EXPECT_EQ(doc_->Abschnitte.size(), vorher + 1);
}

// Two programs with one tender: the later save notices that the file changed since this document
// read or wrote it, and replaces it only when the user says so (never without a display).
TEST_F(TenderFile, ASecondWriterIsNoticedBeforeItsFileIsReplaced) {
  Fuellen();
  const std::string pfad = (dir_ / "zwei.velk").string();
  const std::string anderswo = (dir_ / "anderswo.velk").string();
  ASSERT_TRUE(doc_->OnSaveDocument(pfad));
  // The document has to remember the state of the file after its own save too, or it would report
  // itself here.
  ASSERT_TRUE(doc_->OnSaveDocument(pfad)) << "our own last save is no change by another";
  EXPECT_TRUE(meldungen_.empty());
  // The other program's save: other bytes, written through a new file.
  doc_->Abschnitte[0]->Bezeichnung.m_strWert = "vom anderen Programm";
  // Yields the bytes of a different tender without touching the document's path or what it knows
  // about the file at pfad.
  ASSERT_TRUE(doc_->SchreibeKopie(anderswo));
  const std::string fremd = Lesen(anderswo);
  ASSERT_TRUE(plat::WriteFileAtomic(pfad, fremd));
  // Changed once more, so that a save by this document gives bytes other than fremd and the
  // comparison below can tell who wrote the file.
  doc_->Abschnitte[0]->Bezeichnung.m_strWert = "von diesem Programm";

  struct Fall {
    const char* name;
    // 0 stands for the default answer of the message box type; other values are returned as they
    // are.
    int antwort;
    bool gespeichert;
  };
  // The agreeing case has to come last, because it replaces the foreign file that the two others
  // need.
  const Fall faelle[] = {{"no display: the default answer", 0, false},
                         {"the user declines", IDNO, false},
                         {"the user agrees", IDYES, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen_.clear();
    auto vorher = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return f.antwort == 0 ? DefaultMessageBoxAnswer(type) : f.antwort;
    });
    EXPECT_EQ(doc_->OnSaveDocument(pfad), f.gespeichert);
    // The handler refers to the current row and must not outlive the round, so the earlier one is
    // put back at once.
    SetMessageBoxHandler(vorher);
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_NE(meldungen_[0].find("wurde geändert"), std::string::npos) << meldungen_[0];
    // The foreign bytes must still be there exactly when the save was declined.
    EXPECT_EQ(Lesen(pfad) == fremd, !f.gespeichert);
  }
}

}  // namespace
}  // namespace velktest
