// Store and reload of every kind of installation, files of older versions, and refused files.
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "document_fixture.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"

namespace document_fixture {
namespace {

class DateiTest : public DokumentTest, public ::testing::WithParamInterface<Anlage> {};

TEST_P(DateiTest, StoreAndReloadKeepsEveryModule) {
  CZenthorDoc a(CZenthorDoc::Art::Kopie);
  Baue(a, GetParam());
  ASSERT_FALSE(a.m_arrWaerme.IsEmpty());
  ASSERT_FALSE(a.m_arrSchorn.IsEmpty());
  a.m_nKondensation = 1;
  a.m_nWmin = 2;
  a.m_nGaskonstante = 1;
  a.m_nSchichten = 3;
  a.m_nBildNr = 42;
  a.m_nAnzeigeOption = 0;
  a.m_bBerechnet = 1;
  const std::string pfad = Pfad("anlage.JX1");
  a.OnSaveDocument(pfad);

  CZenthorDoc b(CZenthorDoc::Art::Kopie);
  b.OnOpenDocument(pfad);
  ErwarteGleich(a, b);
  EXPECT_EQ(b.m_Projekt, a.m_Projekt);
  EXPECT_EQ(b.m_Bemerkung.m_strWert, "Zeile 1\r\nZeile 2");
  EXPECT_EQ(b.m_nBildNr, 42);
  EXPECT_EQ(b.m_nAnzeigeOption, 0);
  EXPECT_EQ(b.m_bBerechnet, 1);
  EXPECT_EQ(b.m_pWurzel, &b.m_SKopf);
  if (GetParam() == Anlage::Mehrfach) {
    EXPECT_EQ(b.m_arrAufRaumMF.GetSize(), b.m_arrWaerme.GetSize());
  }
  if (GetParam() == Anlage::ZweiWaermeerzeuger) {
    EXPECT_EQ(b.m_arrWaerme.GetSize(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Anlagen, DateiTest,
                         ::testing::Values(Anlage::Einfach, Anlage::ZweiWaermeerzeuger, Anlage::Nebenluft,
                                           Anlage::AbgasAbluft, Anlage::Konzentrisch, Anlage::Mehrfach),
                         [](const auto& p) {
                           std::string n = Name(p.param);
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(DokumentTest, MultipleOccupancyBuiltWithAnotherStartIndexReopens) {
  CZenthorDoc a(CZenthorDoc::Art::Kopie);
  a.m_nStartIndex = 1;
  Baue(a, Anlage::Mehrfach);
  a.m_AufBau.m_Abschnitte.At(0, 0).m_nWert = 2;
  a.BuildStructure();
  const std::string bytes = a.SpeichereBytes();
  CZenthorDoc b(CZenthorDoc::Art::Kopie);
  ASSERT_EQ(b.m_nStartIndex, 0);  // the profile's
  b.LadeBytes(bytes);
  EXPECT_EQ(b.m_nStartIndex, 1);
  ErwarteGleich(a, b);
}

// --- files of older versions --------------------------------------------------------------------
//
// Older layouts are written as "zero records": every record of the version read from zero bytes.
// The document's own items around them are set where the test needs them. The record lengths are
// measured by reading zeros with the version in force, so the test follows every record's gates.

std::string Int(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

// Reads `bytes` with `lese` at `version`; a table count that may not be 0 (the structure's row
// and place counts) is set to 1 and the reading repeated. Returns the bytes as corrected, cut
// to the length read.
template <class F>
std::string LiesNull(int version, std::string bytes, F lese) {
  for (int versuch = 0; versuch < 8; ++versuch) {
    plat::Archive ar(bytes, "alt");
    ar.SetContentVersion(version);
    try {
      lese(ar);
      return bytes.substr(0, static_cast<std::size_t>(ar.Position()));
    } catch (const plat::ArchiveError& e) {
      if (std::string(e.what()).find("Anzahl 0") == std::string::npos || e.position() < 4) throw;
      bytes[static_cast<std::size_t>(e.position()) - 4] = 1;
    }
  }
  throw std::runtime_error("zero record not readable");
}

template <class F>
std::size_t NullLaenge(int version, F lese) {
  return LiesNull(version, std::string(1u << 16, '\0'), lese).size();
}

struct AlteDatei {
  std::string bytes;
  std::size_t berechnetPos = 0;  // offset of the calculated flag
  std::size_t waermePos = 0;     // offset of the first heat-generator record
};

// A file of `version`; `kopf` holds the items after the version (presets, kind, modes).
AlteDatei SchreibeAlt(int version, const std::string& kopf) {
  AlteDatei d;
  const std::string anfang = Int(version) + kopf;
  CZenthorDoc leser(CZenthorDoc::Art::Kopie);
  d.bytes = LiesNull(version, anfang + std::string(1u << 16, '\0'), [&](plat::Archive& a) { leser.Serialize(a); });
  d.bytes.resize(d.bytes.size() - static_cast<std::size_t>(leser.GetUeberschuss()));
  d.berechnetPos = anfang.size() + NullLaenge(version, [](plat::Archive& a) {
                     CAufBauE s;
                     s.Serialize(a);
                   });
  std::size_t pos = d.berechnetPos + 4;
  pos += NullLaenge(version, [](plat::Archive& a) {
    CProjekt p;
    p.Serialize(a);
  });
  pos += NullLaenge(version, [](plat::Archive& a) {
    CWString t;
    t.Serialize(a);
  });
  pos += NullLaenge(version, [](plat::Archive& a) {
    CAufRaum r;
    r.Serialize(a);
  });
  d.waermePos = pos;
  return d;
}

void SetzeInt(std::string& bytes, std::size_t pos, std::int32_t v) { bytes.replace(pos, 4, Int(v)); }

TEST_F(DokumentTest, Version2HasNoPresetsAndOpensAsSingleOccupancy) {
  CZenthorDoc::SetEinschraenkung(1);
  SetInputLimitMode(2);
  AlteDatei f = SchreibeAlt(2, {});
  CZenthorDoc d(CZenthorDoc::Art::Kopie);
  d.m_nBelegungsArt = 1;
  d.LadeBytes(f.bytes);
  EXPECT_EQ(d.m_nBelegungsArt, 0);
  EXPECT_EQ(CZenthorDoc::GetEinschraenkung(), 1);
  EXPECT_EQ(GetInputLimitMode(), 2);
  EXPECT_EQ(d.m_nGeleseneVersion, 2);
  EXPECT_FALSE(d.m_arrWaerme.IsEmpty());
  EXPECT_EQ(d.m_bEN13384, 1);

  // A file with presets switches the whole program.
  AlteDatei g = SchreibeAlt(3, Int(0) + Int(1));
  d.LadeBytes(g.bytes);
  EXPECT_EQ(CZenthorDoc::GetEinschraenkung(), 0);
  EXPECT_EQ(GetInputLimitMode(), 1);
}

TEST_F(DokumentTest, OlderItemsTakeProfileOrKeptValues) {
  plat::WriteProfileInt("VERB", "StartIndex", 3);
  plat::WriteProfileInt("Wmin", "Wmin", 4);
  plat::WriteProfileInt("Kondensation", "Kondensat", 1);
  CZenthorDoc neu(CZenthorDoc::Art::Kopie);
  EXPECT_EQ(neu.m_nStartIndex, 3);

  // Version 98: start index 0 whatever the profile says; items 27 and 28 are read.
  AlteDatei f = SchreibeAlt(98, Int(0) + Int(0) + Int(0) + Int(2) + Int(0) + Int(0));
  SetzeInt(f.bytes, f.bytes.size() - 4, 77);  // place record
  SetzeInt(f.bytes, f.bytes.size() - 8, 2);   // wall layers
  CZenthorDoc d(CZenthorDoc::Art::Kopie);
  d.m_nAnzeigeOption = 5;
  d.LadeBytes(f.bytes);
  EXPECT_EQ(d.m_nStartIndex, 0);
  EXPECT_EQ(d.m_nBildNr, 77);
  EXPECT_EQ(d.m_nSchichten, 2);
  EXPECT_EQ(d.m_nKondensation, 2);
  EXPECT_EQ(d.m_nAnzeigeOption, 5);

  // Version 16 and 26: the modes missing from the file come from the profile.
  AlteDatei g = SchreibeAlt(16, Int(0) + Int(0) + Int(0));
  CZenthorDoc e(CZenthorDoc::Art::Kopie);
  e.LadeBytes(g.bytes);
  EXPECT_EQ(e.m_nKondensation, 1);
  EXPECT_EQ(e.m_nWmin, 4);
}

TEST_F(DokumentTest, NetworkOfAFileReplacesTheDocumentsOnlyWhenInUse) {
  for (int version : {22, 40}) {
    AlteDatei f = SchreibeAlt(version, Int(0) + Int(0) + Int(0) + Int(0) + Int(0));
    CZenthorDoc d(CZenthorDoc::Art::Kopie);
    d.m_LuftVerbund.m_strBeschreibung = "vorher";
    d.m_LuftVerbund.m_nEingabeStatus = 1;
    d.m_Sauger.m_bAktiv = 0;
    d.LadeBytes(f.bytes);
    EXPECT_EQ(d.m_LuftVerbund.m_strBeschreibung, "vorher") << version;
    if (version < 24) {
      EXPECT_EQ(d.m_Sauger.m_bAktiv, 0) << "a file without a fan keeps the document's";
    }
  }
  // A stored network in use replaces it.
  CZenthorDoc a(CZenthorDoc::Art::Kopie);
  Baue(a, Anlage::Einfach);
  CZenthorDoc b(CZenthorDoc::Art::Kopie);
  b.m_LuftVerbund.m_strBeschreibung = "vorher";
  b.LadeBytes(a.SpeichereBytes());
  EXPECT_EQ(b.m_LuftVerbund.m_strBeschreibung, "Verbund");
}

TEST_F(DokumentTest, Version48TakesTheRoomModeFromTheRooms) {
  AlteDatei f = SchreibeAlt(48, Int(0) + Int(0) + Int(1) + Int(0) + Int(0) + Int(0));
  CZenthorDoc d(CZenthorDoc::Art::Kopie);
  d.m_nRaumModusMF = 1;
  d.LadeBytes(f.bytes);
  EXPECT_TRUE(d.IsMehrfach());
  EXPECT_TRUE(d.m_arrAufRaumMF.IsEmpty());
  EXPECT_EQ(d.m_nRaumModusMF, 0);
}

// Offset of the input state inside a heat-generator record of `version`, found by setting one
// byte at a time of a zero record.
std::size_t StatusOffset(int version, std::size_t laenge) {
  for (std::size_t i = 0; i + 4 <= laenge; ++i) {
    std::string b(laenge + 64, '\0');
    b[i] = 1;
    CWaerme w;
    bool ok = true;
    try {
      plat::Archive ar(b, "probe");
      ar.SetContentVersion(version);
      w.Serialize(ar);
      ok = ar.Position() == laenge;
    } catch (const plat::ArchiveError&) {
      ok = false;
    }
    if (ok && w.m_nEingabeStatus == 1) return i;
  }
  return std::string::npos;
}

TEST_F(DokumentTest, Version52TurnsStartedInputsIntoInputsToConfirm) {
  const std::string kopf = Int(0) + Int(0) + Int(0) + Int(0) + Int(0) + Int(0);
  AlteDatei f = SchreibeAlt(52, kopf);
  const std::size_t laenge = NullLaenge(52, [](plat::Archive& a) {
    CWaerme w;
    w.Serialize(a);
  });
  const std::size_t off = StatusOffset(52, laenge);
  ASSERT_NE(off, std::string::npos);
  f.bytes[f.waermePos + off] = 1;
  CZenthorDoc d(CZenthorDoc::Art::Kopie);
  d.LadeBytes(f.bytes);
  ASSERT_FALSE(d.m_arrWaerme.IsEmpty());
  EXPECT_EQ(d.m_arrWaerme[0]->m_nEingabeStatus, 2);
  for (int i = 0; i < d.m_arrSchorn.GetSize(); ++i) EXPECT_EQ(d.m_arrSchorn[i]->m_nEingabeStatus, 0);

  // From version 53 on the state is read as it stands.
  AlteDatei g = SchreibeAlt(53, kopf);
  const std::size_t laenge53 = NullLaenge(53, [](plat::Archive& a) {
    CWaerme w;
    w.Serialize(a);
  });
  const std::size_t off53 = StatusOffset(53, laenge53);
  ASSERT_NE(off53, std::string::npos);
  g.bytes[g.waermePos + off53] = 1;
  CZenthorDoc e(CZenthorDoc::Art::Kopie);
  e.LadeBytes(g.bytes);
  EXPECT_EQ(e.m_arrWaerme[0]->m_nEingabeStatus, 1);
}

TEST_F(DokumentTest, OlderCalculatedFileOpensUncalculatedAndIsRecalculated) {
  AlteDatei f = SchreibeAlt(117, Int(0) + Int(0) + Int(0) + Int(0) + Int(0) + Int(0));
  SetzeInt(f.bytes, f.berechnetPos, 1);
  const std::string pfad = Pfad("alt.JX1");
  std::ofstream(pfad, std::ios::binary) << f.bytes;

  int aufrufe = 0;
  CZenthorDoc::SetNeuberechnungNachLaden([&](CZenthorDoc& doc) {
    ++aufrufe;
    EXPECT_EQ(doc.m_bBerechnet, 0);
  });
  CZenthorDoc d;
  d.OnOpenDocument(pfad);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_EQ(d.m_bBerechnet, 0);
  EXPECT_EQ(d.m_bBerechnetGelesen, 1);
  EXPECT_EQ(d.m_nGeleseneVersion, 117);
  EXPECT_TRUE(d.HatKopie());
  // An empty heat generator fails its check and is to be reviewed.
  EXPECT_EQ(d.m_arrWaerme[0]->m_nEingabeStatus, 2);

  // The command-line print mode neither marks nor recalculates.
  CZenthorDoc::SetKommandozeilenDruck(true);
  CZenthorDoc e;
  e.OnOpenDocument(pfad);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_EQ(e.m_arrWaerme[0]->m_nEingabeStatus, 0);

  // A current file saved calculated opens calculated; nothing runs.
  CZenthorDoc::SetKommandozeilenDruck(false);
  e.m_bBerechnet = 1;
  e.OnSaveDocument(Pfad("neu.JX1"));
  CZenthorDoc g;
  g.OnOpenDocument(Pfad("neu.JX1"));
  EXPECT_EQ(g.m_bBerechnet, 1);
  EXPECT_EQ(aufrufe, 1);
}

// --- refused files -------------------------------------------------------------------------------

TEST_F(DokumentTest, NewerOrDamagedFilesAreRefusedAndTheDocumentStays) {
  CZenthorDoc a(CZenthorDoc::Art::Kopie);
  Baue(a, Anlage::Mehrfach);
  const std::string bytes = a.SpeichereBytes();

  CZenthorDoc b;
  Baue(b, Anlage::Nebenluft);
  const std::string vorher = b.SpeichereBytes();

  std::string neuer = bytes;
  SetzeInt(neuer, 0, CZenthorDoc::DATEI_VERSION + 1);
  std::ofstream(Pfad("neu.JX3"), std::ios::binary) << neuer;
  try {
    b.OnOpenDocument(Pfad("neu.JX3"));
    FAIL() << "a newer file was read";
  } catch (const plat::ArchiveError& e) {
    EXPECT_EQ(e.kind(), plat::ArchiveError::Kind::FutureVersion);
    // The user reads the reason: in German, with both versions.
    const std::string text = e.what();
    EXPECT_NE(text.find("Dateiversion " + std::to_string(CZenthorDoc::DATEI_VERSION + 1) + " ist neuer"),
              std::string::npos)
        << text;
  }
  EXPECT_EQ(b.SpeichereBytes(), vorher);

  for (std::size_t n :
       {std::size_t{0}, std::size_t{3}, std::size_t{40}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
    std::ofstream(Pfad("kaputt.JX3"), std::ios::binary | std::ios::trunc) << bytes.substr(0, n);
    EXPECT_THROW(b.OnOpenDocument(Pfad("kaputt.JX3")), plat::ArchiveError) << n;
    EXPECT_EQ(b.SpeichereBytes(), vorher) << n;
  }
  for (std::int32_t v : {0, -3}) {
    std::string falsch = bytes;
    SetzeInt(falsch, 0, v);
    try {
      b.LadeBytes(falsch);
      ADD_FAILURE() << "version " << v << " was read";
    } catch (const plat::ArchiveError& e) {
      EXPECT_NE(std::string(e.what()).find("ungültige Dateiversion"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(b.OnOpenDocument(Pfad("fehlt.JX1")), plat::ArchiveError);
}

TEST_F(DokumentTest, ClosingRemembersTheLastProjectUnlessItHasAStar) {
  const std::string pfad = Pfad("projekt.JX1");
  {
    CZenthorDoc d;
    d.OnSaveDocument(pfad);
  }
  EXPECT_EQ(plat::GetProfileString("Global", "LstPrj", ""), pfad);
  {
    CZenthorDoc d;
    d.OnSaveDocument(Pfad("x*.JX1"));
  }
  { CZenthorDoc d; }
  {
    CZenthorDoc kopie(CZenthorDoc::Art::Kopie);
    kopie.OnSaveDocument(Pfad("kopie.JX1"));
  }
  EXPECT_EQ(plat::GetProfileString("Global", "LstPrj", ""), pfad);
}

}  // namespace
}  // namespace document_fixture
