// Structure building of the calculation document: arrays, numbers, chain links, junctions and
// schematic nodes built from structure records, rebuilds that keep data, and the operations that
// remove what a smaller structure no longer has.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "struct_test_support.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the structure tests. Einfach and Mehrfach only fill the structure record and the
// occupancy kind of the document; they build nothing, so a test can still set options such as the
// top attachment or the secondary-air device before it calls the build. Options they don't mention
// keep their value, which matters where a loop reuses the document.
class StructTest : public structtest::DokumentTest {
 protected:
  // A single occupancy: `abschnitte` and `absVerb` are the 0-based choices of the structure.
  void Einfach(int abschnitte, int absVerb, std::uint32_t code = 0x10000000) {
    CAufBauE& a = doc_->m_AufBau;
    // The choices count from 0: 1 here gives two sections, and 0 in the next two lines gives one
    // connecting piece and one heat generator.
    a.m_AbsSchorn.m_nWert = abschnitte;
    a.m_AbsVerb.m_nWert = absVerb;
    a.m_AnzWrz.m_nWert = 0;
    a.SetAnordnung(code);
    doc_->m_nBelegungsArt = 0;
  }
  // A multiple occupancy with `wrz[j]` heat generators and connection mode `modus[j]` per row.
  void Mehrfach(const std::vector<int>& wrz, const std::vector<int>& modus, int abschnitte) {
    CAufBauE& a = doc_->m_AufBau;
    doc_->m_nBelegungsArt = 1;
    // Unlike the choices of the single occupancy this is a plain count. Row j of the record
    // describes occupancy j + 1, and modus needs at least as many entries as wrz because both are
    // read with the same index.
    a.m_Belegungen.m_nWert = static_cast<int>(wrz.size());
    for (std::size_t j = 0; j < wrz.size(); ++j) {
      a.m_AnzWaerme[j].m_nWert = wrz[j];
      a.m_Anschluss[j].m_nWert = modus[j];
    }
    // Counts the sections above the occupancies, which bring one section each: two rows and the
    // value 1 give three sections, two rows and 0 give two.
    a.m_AbsSchorn.m_nWert = abschnitte;
  }
  CWaerme* W(int i) { return doc_->m_arrWaerme.Get(i); }
  // The module of a kind with both numbers.
  template <class T>
  T* Finde(const CModulListe<T>& arr, int belegung, int position) {
    // Tests look modules up by their numbers because the array index depends on the order of
    // building and shifts when a structure grows. The first match wins; without one the result is
    // null, so test the pointer before using it.
    for (int i = 0; i < arr.GetSize(); ++i)
      if (arr.Get(i)->m_nBelegung == belegung && arr.Get(i)->m_nPosition == position) return arr.Get(i);
    return nullptr;
  }
  // Flattens the schematic into pairs of kind and number, in the order in which FuerAlle visits
  // the nodes. Without a navigator the list is empty.
  std::vector<std::pair<int, int>> Knoten() {
    std::vector<std::pair<int, int>> k;
    if (doc_->m_pNavigator)
      doc_->m_pNavigator->FuerAlle([&](const CNavigate& n) { k.emplace_back(n.m_nArt, n.m_nNummer); });
    return k;
  }
};

using K = CNavigate;

// --- single occupancy ----------------------------------------------------------------------------------

TEST_F(StructTest, SingleOccupancyLinksSectionsPieceAndHeatGenerator) {
  Einfach(1, 0);
  doc_->BuildStructureSingle();
  ASSERT_EQ(doc_->m_arrWaerme.GetSize(), 1);
  ASSERT_EQ(doc_->m_arrVerb.GetSize(), 1);
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  // In a single occupancy index 0 is the lowest section and the numbers rise towards the top. The
  // multiple occupancy stores its sections the other way round.
  EXPECT_EQ(S(0)->m_nBelegung, 1);
  EXPECT_EQ(S(1)->m_nBelegung, 2);
  EXPECT_EQ(V(0)->m_nPosition, 1);
  // Chain from the top: top section, lowest section, connecting piece, heat generator.
  EXPECT_EQ(doc_->m_pWurzel, &doc_->m_SKopf);
  // m_pVorgaenger points against the gas flow, from the top back to the heat generator, whose own
  // link is null and ends the chain.
  EXPECT_EQ(doc_->m_SKopf.m_pVorgaenger, S(1));
  EXPECT_EQ(S(1)->m_pVorgaenger, S(0));
  EXPECT_EQ(S(0)->m_pVorgaenger, V(0));
  EXPECT_EQ(V(0)->m_pVorgaenger, W(0));
  EXPECT_EQ(W(0)->m_pVorgaenger, nullptr);
  EXPECT_EQ(W(0)->m_pRaum, &doc_->m_AufRaum);  // its check reads the room's supply pressure
  EXPECT_EQ(S(0)->m_bAbzweigMarke, 1);         // the connecting piece joins the lowest section
  EXPECT_EQ(S(1)->m_bAbzweigMarke, 0);
  // Five is the length of the chain just checked: the top, two sections, one piece and one heat
  // generator.
  EXPECT_EQ(doc_->m_lstModule.size(), 5u);
  EXPECT_EQ(S(0)->m_pAufBau, &doc_->m_AufBau);
  EXPECT_EQ(doc_->m_SKopf.m_pDoc, doc_.get());
  // The schematic lists the same modules in chain order. The top carries the number 0, while
  // sections and pieces show their own number, so section 2 comes before section 1.
  const std::vector<std::pair<int, int>> erwartet = {
      {K::NAV_KOPF_NEU, 0}, {K::NAV_SCHORN_NEU, 2}, {K::NAV_SCHORN_NEU, 1}, {K::NAV_ROHR_NEU, 1}, {K::NAV_WRZ_NEU, 1}};
  EXPECT_EQ(Knoten(), erwartet);
}

TEST_F(StructTest, SecondaryAirDevicePlacedBetweenTheNamedSections) {
  struct Fall {
    int ort, abschnitte, absVerb;
    bool imSchornstein;
    int oben, unten;  // indices of the sections (or pieces) the device joins
  };
  // Position 5 "Abschnitt 1 und 2" with three sections sits between the lowest two; the minimum
  // counts give two sections (5) or two pieces (1) when the structure asked for one.
  const Fall faelle[] = {{5, 2, 0, true, 1, 0},
                         {5, 0, 0, true, 1, 0},
                         {6, 2, 0, true, 2, 1},
                         {1, 1, 0, false, 1, 0},
                         {2, 0, 2, false, 2, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ort);
    // The document is shared by the cases, so from the second case on the build works over the
    // modules and links of the case before.
    Einfach(f.abschnitte, f.absVerb);
    doc_->m_AufBau.m_Nebenluft.m_nWert = 1;
    doc_->m_AufBau.m_NebenluftOrt.m_nWert = f.ort;
    doc_->BuildStructureSingle();
    // Sections and pieces are both CRohr, so the same link checks serve a device in the chimney
    // and one in the connecting piece.
    CRohr* oben = f.imSchornstein ? static_cast<CRohr*>(S(f.oben)) : static_cast<CRohr*>(V(f.oben));
    CRohr* unten = f.imSchornstein ? static_cast<CRohr*>(S(f.unten)) : static_cast<CRohr*>(V(f.unten));
    // The junction is out of the chain again: the section above takes the device as its
    // upstream and the section below as its second input.
    EXPECT_EQ(oben->m_pVorgaenger, &doc_->m_NebenLuft);
    EXPECT_EQ(oben->m_pNebenEingang, unten);
    // Exactly one junction also shows that the one from the previous case didn't stay behind.
    EXPECT_EQ(doc_->m_arrAbzweige.GetSize(), 1);
    EXPECT_EQ(doc_->m_NebenLuft.m_pAufBau, &doc_->m_AufBau);
    // The expectation inside the visitor runs only if a node of this kind turns up; the flag makes
    // a schematic without the device fail as well.
    bool knoten = false;
    doc_->m_pNavigator->FuerAlle([&](const CNavigate& n) {
      if (n.m_nArt == K::NAV_NEB_NEU) {
        knoten = true;
        EXPECT_EQ(n.m_bImSchornstein, f.imSchornstein);
      }
    });
    EXPECT_TRUE(knoten);
  }
  // The last case asked for three pieces (choice 2), which is already more than the device needs,
  // so the build must not alter the choice.
  EXPECT_EQ(doc_->m_AufBau.m_AbsVerb.m_nWert, 2);
}

TEST_F(StructTest, TopAttachmentAndConcentricShaft) {
  // Choice 0 asks for one section; the attachment set below adds a second one, which takes the
  // highest index because it sits on top.
  Einfach(0, 0, 0x20001130);
  doc_->m_AufBau.m_Aufsatz.m_nWert = 1;
  doc_->BuildStructureSingle();
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  EXPECT_EQ(S(1)->m_bAufsatz, 1);
  // The value 100 is marked as a proposal, which keeps it distinct from one the user entered.
  EXPECT_DOUBLE_EQ(S(1)->m_fF.m_dWert, 100.0);
  EXPECT_EQ(S(1)->m_fF.m_nStatus, CWerte::STATUS_VORSCHLAG);
  // The digit 3 in 0x130 makes the section concentric, kind 3, and such a section owns an air part
  // in m_pVerbLuft. The attachment has kind 0 and therefore none.
  EXPECT_EQ(S(0)->m_nArt, 3);
  EXPECT_NE(S(0)->m_pVerbLuft, nullptr);
  EXPECT_EQ(S(1)->m_nArt, 0);  // the top attachment keeps its kind
  EXPECT_EQ(S(1)->m_pVerbLuft, nullptr);
}

TEST_F(StructTest, SectionCaseFollowsTheArrangementCode) {
  struct Fall {
    std::uint32_t code;
    std::vector<int> arten;  // from the lowest section
  };
  // 0x200 (partly in a shaft) adds a section.
  const Fall faelle[] = {{0x10000000, {0, 0}},    {0x10000110, {1, 1}},    {0x10000120, {2, 2}},
                         {0x20001210, {0, 1, 1}}, {0x10000220, {0, 2, 2}}, {0x20010130, {3, 3}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    // Two sections are asked for in each case. The tens digit of the hexadecimal code gives the
    // kind: 0x10 is 1, 0x20 is 2 and 0x30 is 3. With 0x200 the added section is the lowest and has
    // kind 0, so 0x20001210 yields 0, 1, 1.
    Einfach(1, 0, f.code);
    doc_->BuildStructureSingle();
    // The sizes must agree before the loop, which uses the index of the expected list to reach
    // into the section array.
    ASSERT_EQ(doc_->m_arrSchorn.GetSize(), static_cast<int>(f.arten.size()));
    for (std::size_t i = 0; i < f.arten.size(); ++i) EXPECT_EQ(S(static_cast<int>(i))->m_nArt, f.arten[i]) << i;
  }
}

TEST_F(StructTest, RebuildKeepsSectionDataAndMarksChangedCase) {
  Einfach(1, 0);
  doc_->BuildStructureSingle();
  S(0)->m_L.m_dWert = 7.5;
  // Only the upper section counts as completely entered. The lower one keeps status 0 although it
  // has a length, so the two show different reactions to the same change of kind from 0 to 1.
  S(1)->m_nEingabeStatus = 1;
  CSchorn* vorher = S(0);
  doc_->m_AufBau.SetAnordnung(0x10000110);
  doc_->BuildStructureSingle();
  // The rebuild reuses the module object instead of copying its data into a new one, so pointers
  // to a section that remains stay valid.
  EXPECT_EQ(S(0), vorher);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 7.5);
  EXPECT_EQ(S(1)->m_nEingabeStatus, 3);  // complete section whose case changed: to be reviewed
  EXPECT_EQ(S(0)->m_nEingabeStatus, 0);  // a section without input stays new
}

TEST_F(StructTest, LoadingBuildSplitsNothing) {
  Einfach(0, 0);
  doc_->m_AufBau.m_Hosenstueck.m_nWert = 1;
  // Tells the build that it runs as part of loading. The flag belongs to the document and isn't
  // tied to one call, so it is taken back right after the build.
  doc_->m_bSerialisierung = 1;
  doc_->BuildStructureSingle();
  doc_->m_bSerialisierung = 0;
  EXPECT_EQ(doc_->m_arrVerb.GetSize(), 2);  // breeches piece in the connecting piece: two pieces
  EXPECT_EQ(doc_->m_bGeteilt, 0);
  // The breeches piece sits in the chain itself, between the upper piece and the lower one. The
  // secondary-air device is linked differently: there the lower pipe is a second input.
  EXPECT_EQ(V(1)->m_pVorgaenger, &doc_->m_HosenSt);
  EXPECT_EQ(doc_->m_HosenSt.m_pVorgaenger, V(0));
}

// --- multiple occupancy ----------------------------------------------------------------------------------

TEST_F(StructTest, MultipleOccupancyCascadeChain) {
  // Row 1 (occupancy 1): two heat generators in cascade; row 2: one heat generator.
  Mehrfach({2, 1}, {0, 0}, 1);
  doc_->BuildStructureMulti();
  // Sections: one above plus one for each of the two occupancies. Pieces: a cascade of n heat
  // generators needs 2n - 1, so 3 + 1 = 4. Junctions: one per occupancy plus the collector
  // junction inside occupancy 1. Rooms: one per heat generator.
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 3);
  ASSERT_EQ(doc_->m_arrWaerme.GetSize(), 3);
  ASSERT_EQ(doc_->m_arrVerb.GetSize(), 4);
  ASSERT_EQ(doc_->m_arrAbzweige.GetSize(), 3);
  ASSERT_EQ(doc_->m_arrAufRaumMF.GetSize(), 3);
  // Sections from the top: the upper section, then occupancy 2, then occupancy 1.
  EXPECT_EQ(S(0)->m_nBelegung, 3);
  EXPECT_EQ(S(1)->m_nBelegung, 2);
  EXPECT_EQ(S(2)->m_nBelegung, 1);
  EXPECT_EQ(S(1)->m_bAbzweigMarke, 1);
  // A static call that isn't bound to doc_. It reports the one section above the occupancies, so
  // read it directly after the build it is meant for.
  EXPECT_EQ(CZenthorDoc::GetAbschnitteMF(), 1);

  CWaerme* w21 = Finde(doc_->m_arrWaerme, 2, 1);
  CWaerme* w12 = Finde(doc_->m_arrWaerme, 1, 2);
  CWaerme* w11 = Finde(doc_->m_arrWaerme, 1, 1);
  CVerb* v21 = Finde(doc_->m_arrVerb, 2, 1);
  CVerb* v13 = Finde(doc_->m_arrVerb, 1, 3);
  CVerb* v12 = Finde(doc_->m_arrVerb, 1, 2);
  CVerb* v11 = Finde(doc_->m_arrVerb, 1, 1);
  ASSERT_TRUE(w21 && w12 && w11 && v21 && v13 && v12 && v11);
  EXPECT_EQ(doc_->m_arrWaerme.Get(0), w21);  // array order: highest occupancy first

  EXPECT_EQ(doc_->m_SKopf.m_pVorgaenger, S(0));
  EXPECT_EQ(S(0)->m_pVorgaenger, S(1));
  // The link has the type of the base class. The cast gives null if something other than a
  // junction hangs here, hence the assertion before the pointer is used.
  auto* j2 = dynamic_cast<CAbzweige*>(S(1)->m_pVorgaenger);
  ASSERT_NE(j2, nullptr);
  EXPECT_EQ(j2->m_pVorgaenger, v21);  // branch of occupancy 2
  EXPECT_EQ(v21->m_pVorgaenger, w21);
  EXPECT_EQ(j2->m_nZweigZu, 1);
  EXPECT_EQ(j2->m_pNebenEingang, S(2));  // the chain goes on down the chimney
  // The lowest occupancy gets a junction too, so its branch starts in the same way as those above
  // it.
  auto* j1 = dynamic_cast<CAbzweige*>(S(2)->m_pVorgaenger);
  ASSERT_NE(j1, nullptr);
  EXPECT_EQ(j1->m_pVorgaenger, v13);
  // Inside the cascade the common piece 3 leads to a junction with two inputs: piece 2 with heat
  // generator 2 as the upstream, and piece 1 with heat generator 1 as the second input.
  auto* knoten = dynamic_cast<CAbzweige*>(v13->m_pVorgaenger);
  ASSERT_NE(knoten, nullptr);
  EXPECT_EQ(v13->m_bAnschluss, 1);  // the piece ending in the collector junction
  EXPECT_EQ(knoten->m_pVorgaenger, v12);
  EXPECT_EQ(v12->m_pVorgaenger, w12);
  EXPECT_EQ(knoten->m_pNebenEingang, v11);
  EXPECT_EQ(v11->m_pVorgaenger, w11);

  // Rooms: each heat generator's room carries the row's room number (default row + 1).
  EXPECT_EQ(doc_->m_nRaumModusMF, 0);
  EXPECT_EQ(doc_->GetAufstellraum(w21)->m_nRaumGruppe, 2);
  EXPECT_EQ(doc_->GetAufstellraum(w11)->m_nRaumGruppe, 1);
  EXPECT_EQ(w12->m_RaumNr.m_nWert, 1);
  // Both values are the last index of their array: three sections give 2 and four pieces give 3.
  EXPECT_EQ(doc_->m_nAktSchorn, 2);
  EXPECT_EQ(doc_->m_nAktVerb, 3);
}

TEST_F(StructTest, PieceCountsPerConnectionMode) {
  struct Fall {
    int wrz, modus, verb, abschnitteProStueck;
  };
  // Cascade 2n-1, collector 2n pieces; sub-sections add pieces.
  const Fall faelle[] = {{2, 0, 3, 1}, {2, 1, 4, 1}, {3, 0, 5, 1}, {1, 1, 1, 1}, {2, 0, 6, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wrz) + "/" + std::to_string(f.modus));
    Mehrfach({f.wrz}, {f.modus}, 0);
    // All columns of the row are written in each case, because the record keeps the values of the
    // case before.
    for (int c = 0; c < doc_->m_AufBau.m_Abschnitte.GetSpalten(); ++c)
      doc_->m_AufBau.m_Abschnitte.At(0, c).m_nWert = f.abschnitteProStueck;
    doc_->BuildStructureMulti();
    EXPECT_EQ(doc_->m_arrVerb.GetSize(), f.verb);
    EXPECT_EQ(doc_->m_arrWaerme.GetSize(), f.wrz);
    // The positions must be 1 to n without a gap or a duplicate, since modules are found again by
    // these numbers. Counting each position checks this independently of the array order.
    std::vector<int> positionen;
    for (int i = 0; i < doc_->m_arrVerb.GetSize(); ++i) positionen.push_back(V(i)->m_nPosition);
    for (int p = 1; p <= f.verb; ++p)
      EXPECT_EQ(std::count(positionen.begin(), positionen.end(), p), 1) << "position " << p;
  }
}

TEST_F(StructTest, StartIndexBuildsTheCollectorWithItsOwnBranchFlag) {
  Mehrfach({2}, {0}, 0);
  // Has to be set before the build. The same two heat generators in cascade would otherwise get
  // three pieces; here only the collector piece is built.
  doc_->m_nStartIndex = 1;
  doc_->BuildStructureMulti();
  EXPECT_EQ(doc_->m_arrWaerme.GetSize(), 2);
  ASSERT_EQ(doc_->m_arrVerb.GetSize(), 1);
  EXPECT_EQ(V(0)->m_bAnschluss, 1);
  auto* j = dynamic_cast<CAbzweige*>(S(0)->m_pVorgaenger);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->m_pVorgaenger, V(0));  // the occupancy's junction heads its branch itself
  EXPECT_EQ(j->m_nZweigZu, 1);
}

TEST_F(StructTest, EmptyOccupancyCreatesNothing) {
  // The middle row has no heat generator. Its number stays unused: a build that closed the gap
  // would hand out the number 2 and fail the loops below.
  Mehrfach({1, 0, 2}, {0, 0, 0}, 0);
  doc_->BuildStructureMulti();
  EXPECT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  EXPECT_EQ(doc_->m_arrAbzweige.GetSize(), 3);  // two occupancies and one collector junction
  for (int i = 0; i < doc_->m_arrWaerme.GetSize(); ++i) EXPECT_NE(W(i)->m_nBelegung, 2);
  for (int i = 0; i < doc_->m_arrSchorn.GetSize(); ++i) EXPECT_NE(S(i)->m_nBelegung, 2);
}

TEST_F(StructTest, MultipleRebuildKeepsDataOfModulesWithTheSameNumbers) {
  Mehrfach({1, 1}, {0, 0}, 0);
  doc_->BuildStructureMulti();
  // Different values for the two occupancies reveal data that is carried over to the wrong module.
  Finde(doc_->m_arrWaerme, 1, 1)->m_MVL.m_dWert = 0.0123;
  Finde(doc_->m_arrWaerme, 2, 1)->m_MVL.m_dWert = 0.0456;
  Finde(doc_->m_arrVerb, 1, 1)->m_L.m_dWert = 2.5;
  doc_->m_arrAufRaumMF.Get(0)->m_Foerderdruck.m_dWert = 4.0;
  // The room is remembered by its group because its index may change when another heat generator
  // joins.
  const int gruppe = doc_->m_arrAufRaumMF.Get(0)->m_nRaumGruppe;
  // Occupancy 1 grows from one heat generator to two and thus from one piece to three. The new
  // heat generator (1, 2) must start with the defaults of a fresh CWaerme, while the modules with
  // known numbers keep their data.
  doc_->m_AufBau.m_AnzWaerme[0].m_nWert = 2;
  doc_->BuildStructureMulti();
  ASSERT_EQ(doc_->m_arrWaerme.GetSize(), 3);
  EXPECT_DOUBLE_EQ(Finde(doc_->m_arrWaerme, 1, 1)->m_MVL.m_dWert, 0.0123);
  EXPECT_DOUBLE_EQ(Finde(doc_->m_arrWaerme, 2, 1)->m_MVL.m_dWert, 0.0456);
  EXPECT_DOUBLE_EQ(Finde(doc_->m_arrWaerme, 1, 2)->m_MVL.m_dWert, CWaerme().m_MVL.m_dWert);
  EXPECT_DOUBLE_EQ(Finde(doc_->m_arrVerb, 1, 1)->m_L.m_dWert, 2.5);
  for (int i = 0; i < doc_->m_arrAufRaumMF.GetSize(); ++i) {
    const CAufRaum_MF* r = doc_->m_arrAufRaumMF.Get(i);
    if (r->m_nRaumGruppe == gruppe) {
      EXPECT_DOUBLE_EQ(r->m_Foerderdruck.m_dWert, 4.0);
    }
  }
}

TEST_F(StructTest, CommonRoomLinksEveryHeatGeneratorToTheFirstRoom) {
  Mehrfach({2, 1}, {0, 0}, 0);
  // The choice 4 in the columns of both rows stands for the common room and leads to room mode 1.
  for (int c = 0; c < doc_->m_AufBau.m_Raum.GetSpalten(); ++c) {
    doc_->m_AufBau.m_Raum.At(0, c).m_nWert = 4;
    doc_->m_AufBau.m_Raum.At(1, c).m_nWert = 4;
  }
  doc_->BuildStructureMulti();
  EXPECT_EQ(doc_->m_nRaumModusMF, 1);
  // A common room is linked for every heat generator, whatever numbers they carry.
  W(1)->m_RaumNr.m_nWert = 9;
  // Neither number matches anything now, so a lookup by number would fail. Only the assignment is
  // repeated, because a rebuild could set the numbers anew.
  doc_->m_arrAufRaumMF.Get(1)->m_nRaumGruppe = 7;
  doc_->OrdneAufstellraeumeZu();
  for (int i = 0; i < doc_->m_arrWaerme.GetSize(); ++i) {
    EXPECT_EQ(doc_->GetAufstellraum(W(i)), doc_->m_arrAufRaumMF.Get(0));
    EXPECT_EQ(W(i)->m_pRaumMF, doc_->m_arrAufRaumMF.Get(0));  // the heat generator's own link too
  }
}

TEST_F(StructTest, RoomLinksSurviveMissingRoomRecords) {
  Mehrfach({3}, {0}, 0);
  doc_->BuildStructureMulti();
  // Mode 0 assigns rooms by number instead of using a common one. Only the first of the three
  // rooms is left, and it serves as the fallback for heat generators whose own room is gone.
  doc_->m_nRaumModusMF = 0;
  // A damaged file may hold fewer rooms than heat generators.
  LoescheArrayEintraege(doc_->m_arrAufRaumMF, 1, 2);
  doc_->OrdneAufstellraeumeZu();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc_->GetAufstellraum(W(i)), doc_->m_arrAufRaumMF.Get(0)) << i;
  doc_->m_arrAufRaumMF.DeleteAll();
  // The assignment must run again after the rooms are deleted, so that no link still points to one
  // of them. With no room left the answer is null, which callers have to allow for.
  doc_->OrdneAufstellraeumeZu();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc_->GetAufstellraum(W(i)), nullptr);
}

TEST_F(StructTest, TransferOpeningAddsABottomSection) {
  Mehrfach({1}, {0}, 0);
  doc_->m_AufBau.m_Ueberstroem.m_nWert = 1;
  doc_->BuildStructureMulti();
  // The opening adds a section at the last index, below the only occupancy. The junction of that
  // occupancy takes it as its second input.
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  EXPECT_TRUE(S(1)->HatUeberStroem());
  auto* j = dynamic_cast<CAbzweige*>(S(0)->m_pVorgaenger);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->m_pNebenEingang, S(1));
}

// --- removing by a smaller structure ----------------------------------------------------------------------

TEST_F(StructTest, FewerHeatGeneratorsCutEachOccupancyAtItsOwnLimit) {
  Mehrfach({3, 2}, {0, 0}, 0);
  doc_->BuildStructureMulti();
  for (int i = 0; i < doc_->m_arrVerb.GetSize(); ++i) V(i)->m_nEingabeStatus = 1;
  // The change is described in a copy, so that the document still holds the old counts of 3 and 2
  // while the modules are being removed.
  CAufBauE neu(doc_->m_AufBau);
  neu.m_AnzWaerme[0].m_nWert = 2;
  neu.m_AnzWaerme[1].m_nWert = 1;
  // Column 2 belongs to the third heat generator, which is about to go. The call writes to the
  // record it is given and clears this entry.
  neu.m_GruppeWaerme.At(0, 2).m_nWert = 5;
  doc_->EntferneWaermeerzeuger(neu);
  EXPECT_EQ(doc_->m_pWurzel, nullptr);  // the chain is dissolved
  int wrz1 = 0, wrz2 = 0;
  // The counts are kept per occupancy because a single limit for both would be wrong: occupancy 1
  // may keep two heat generators, occupancy 2 only one.
  for (int i = 0; i < doc_->m_arrWaerme.GetSize(); ++i) (W(i)->m_nBelegung == 1 ? wrz1 : wrz2)++;
  EXPECT_EQ(wrz1, 2);
  EXPECT_EQ(wrz2, 1);
  EXPECT_EQ(neu.m_GruppeWaerme.At(0, 2).m_nWert, 0);  // the entry of the removed heat generator
  // Cascade pieces: two heat generators keep three pieces, one keeps one.
  std::vector<int> p1, p2;
  for (int i = 0; i < doc_->m_arrVerb.GetSize(); ++i) (V(i)->m_nBelegung == 1 ? p1 : p2).push_back(V(i)->m_nPosition);
  // The array doesn't promise rising positions, so they are sorted before the comparison.
  std::sort(p1.begin(), p1.end());
  EXPECT_EQ(p1, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p2, (std::vector<int>{1}));
}

TEST_F(StructTest, FewerOccupanciesRemoveTheirModulesAndMarkTheRest) {
  Mehrfach({1, 1, 1}, {0, 0, 0}, 0);
  doc_->BuildStructureMulti();
  // Status 1 marks the modules as complete. Only then is the change to 3, to be reviewed, visible;
  // modules without input would stay new.
  for (int i = 0; i < doc_->m_arrSchorn.GetSize(); ++i) S(i)->m_nEingabeStatus = 1;
  for (int i = 0; i < doc_->m_arrWaerme.GetSize(); ++i) W(i)->m_nEingabeStatus = 1;
  for (int i = 0; i < doc_->m_arrVerb.GetSize(); ++i) V(i)->m_nEingabeStatus = 1;
  CAufBauE neu(doc_->m_AufBau);
  // Reducing the count removes the highest number, here occupancy 3, together with its section,
  // heat generator and piece.
  neu.m_Belegungen.m_nWert = 2;
  doc_->EntferneAbschnitteUndBelegungen(neu);
  EXPECT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  EXPECT_EQ(doc_->m_arrWaerme.GetSize(), 2);
  EXPECT_EQ(doc_->m_arrVerb.GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(S(i)->m_nBelegung, 3);
    EXPECT_EQ(S(i)->m_nEingabeStatus, 3);
    EXPECT_EQ(W(i)->m_nEingabeStatus, 3);
    EXPECT_EQ(V(i)->m_nEingabeStatus, 3);
  }
}

TEST_F(StructTest, ChangedMultipleStructureIsTakenOverAndRebuilt) {
  Mehrfach({2}, {0}, 0);
  doc_->m_AufBau.m_Aufsatz.m_nWert = 1;
  doc_->BuildStructureMulti();
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  // In a multiple occupancy the attachment is at index 0, since the sections are stored from the
  // top down.
  EXPECT_EQ(S(0)->m_bAufsatz, 1);
  CAufBauE neu(doc_->m_AufBau);
  neu.m_Aufsatz.m_nWert = 0;
  neu.m_Belegungen.m_nWert = 2;
  neu.m_AnzWaerme[1].m_nWert = 1;
  EXPECT_TRUE(doc_->ApplyChangedDataMulti(neu, 1));
  // The number stays at two although the structure changed: the attachment goes and the section of
  // occupancy 2 comes. The loop over the attachment marks is what tells the two structures apart.
  EXPECT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(S(i)->m_bAufsatz, 0);
  EXPECT_EQ(doc_->m_arrWaerme.GetSize(), 3);
  EXPECT_TRUE(doc_->IsModified());
}

// --- single-occupancy take-over ------------------------------------------------------------------------------

TEST_F(StructTest, RemovedTopAttachmentAndFewerSectionsDeleteTheirSections) {
  Einfach(2, 0);
  doc_->m_AufBau.m_Aufsatz.m_nWert = 1;
  doc_->BuildStructureSingle();
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 4);
  // This length identifies the lowest section, the only one of the four that may remain.
  S(0)->m_L.m_dWert = 3.0;
  CAufBauE neu(doc_->m_AufBau);
  neu.m_Aufsatz.m_nWert = 0;
  neu.m_AbsSchorn.m_nWert = 0;
  EXPECT_TRUE(doc_->ApplyChangedData(neu, 1, true));
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 1);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 3.0);
  EXPECT_EQ(S(0)->m_bAufsatz, 0);
  EXPECT_EQ(doc_->m_SKopf.m_pVorgaenger, S(0));
}

TEST_F(StructTest, RemovedSecondaryAirDeviceJoinsTheSectionsItSeparated) {
  Einfach(0, 0);
  doc_->m_AufBau.m_Nebenluft.m_nWert = 1;
  // One section was asked for, but a device at place 5 needs two to sit between, so the build
  // creates a second one.
  doc_->m_AufBau.m_NebenluftOrt.m_nWert = 5;
  doc_->BuildStructureSingle();
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 2);
  S(0)->m_L.m_dWert = 3.0;
  S(1)->m_L.m_dWert = 4.0;
  CAufBauE neu(doc_->m_AufBau);
  neu.m_Nebenluft.m_nWert = 0;
  EXPECT_TRUE(doc_->ApplyChangedData(neu, 1, true));
  ASSERT_EQ(doc_->m_arrSchorn.GetSize(), 1);
  // The two sections become one again and their lengths add up, 3 + 4 = 7, so the height of the
  // chimney is preserved. The choice in the record returns to 0, one section.
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 7.0);
  EXPECT_EQ(doc_->m_AufBau.m_AbsSchorn.m_nWert, 0);
  EXPECT_EQ(doc_->m_arrAbzweige.GetSize(), 0);
}

TEST_F(StructTest, UnknownTakeOverKindIsReported) {
  std::vector<std::string> meldungen;
  auto alt = SetMessageBoxHandler([&](const std::string& t, const std::string&, unsigned) {
    meldungen.push_back(t);
    return IDOK;
  });
  Einfach(0, 0);
  EXPECT_FALSE(doc_->ApplyChangedData(doc_->m_AufBau, 3));
  // Restored before the first assertion: a failed ASSERT leaves the test at once, and the handler
  // refers to a local list.
  SetMessageBoxHandler(alt);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0], "Fehler beim Öffnen des Eingabedialoges");
}

// With a message sink of its own the document tells the refusal there, not through the hook.
TEST_F(StructTest, UnknownTakeOverKindReachesTheDocumentsSink) {
  // Two separate lists show which way the message took; the hook must stay silent once the
  // document has its own sink.
  std::vector<std::string> hook, senke;
  auto alt = SetMessageBoxHandler([&](const std::string& t, const std::string&, unsigned) {
    hook.push_back(t);
    return IDOK;
  });
  Einfach(0, 0);
  unsigned stil = 0;
  doc_->SetMessageSink([&](const std::string& t, unsigned typ) {
    senke.push_back(t);
    stil = typ;
  });
  EXPECT_FALSE(doc_->ApplyChangedData(doc_->m_AufBau, 3));
  SetMessageBoxHandler(alt);
  EXPECT_TRUE(hook.empty());
  EXPECT_EQ(senke, std::vector<std::string>{"Fehler beim Öffnen des Eingabedialoges"});
  // The style can carry button flags as well, so only the icon bits are compared.
  EXPECT_EQ(stil & MB_ICONMASK, MB_ICONSTOP);
}

TEST_F(StructTest, OverpressureOperationReachesEveryHeatGenerator) {
  Mehrfach({2}, {0}, 0);
  doc_->BuildStructureMulti();
  // Only the first heat generator has input. It falls back from complete to 2 and its proposed
  // pressure becomes a user value, whereas the second one stays new.
  W(0)->m_nEingabeStatus = 1;
  W(0)->m_PwVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  doc_->SetzeUeberdruckbetrieb(1);
  EXPECT_EQ(W(0)->m_PwuFlag, 1);
  EXPECT_EQ(W(0)->m_PwVL.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_EQ(W(0)->m_nEingabeStatus, 2);
  EXPECT_EQ(W(1)->m_nEingabeStatus, 0);
  doc_->SetzeUeberdruckbetrieb(0);
  EXPECT_EQ(W(1)->m_PwuFlag, 0);
}

TEST_F(StructTest, AirPartsOfSections) {
  Mehrfach({1, 1}, {0, 0}, 0);
  doc_->m_AufBau.SetAnordnung(0x20001210);
  doc_->BuildStructureMulti();
  EXPECT_EQ(S(0)->m_nArt, 0);  // the first section is a single pipe
  EXPECT_EQ(S(1)->m_nArt, 1);
  int konz = 1;
  // Changing the code alone leaves the sections as they were built; the kind changes only when the
  // check below is called for section 1.
  doc_->m_AufBau.SetAnordnung(0x20001230);
  doc_->PruefeLuftSchorn(&konz, 1);
  EXPECT_EQ(S(1)->m_nArt, 3);
  EXPECT_EQ(konz, 0);  // partly in a shaft: only the first section asked becomes concentric
  V(0)->m_nEingabeStatus = 1;
  doc_->PruefeLuftVerb(0, 1);
  EXPECT_EQ(V(0)->m_nArt, 3);
  EXPECT_NE(V(0)->m_pVerbLuft, nullptr);
  // Taking the air part away again returns the piece to kind 0. Because the piece had been
  // entered, it ends with status 3.
  doc_->PruefeLuftVerb(0, 0);
  EXPECT_EQ(V(0)->m_nArt, 0);
  EXPECT_EQ(V(0)->m_nEingabeStatus, 3);
}

TEST_F(StructTest, StoredDocumentReloadsIntoTheSameModules) {
  struct Fall {
    bool mehrfach;
    const char* name;
  };
  for (const Fall f : {Fall{false, "single"}, Fall{true, "multiple"}}) {
    SCOPED_TRACE(f.name);
    if (f.mehrfach) {
      // Runs on the document of the single case, whose device and attachment settings remain in
      // the record because Mehrfach doesn't clear them.
      Mehrfach({2, 1}, {1, 0}, 1);
      doc_->m_AufBau.m_Ueberstroem.m_nWert = 1;
      doc_->BuildStructureMulti();
    } else {
      Einfach(1, 1);
      doc_->m_AufBau.m_Nebenluft.m_nWert = 1;
      doc_->m_AufBau.m_NebenluftOrt.m_nWert = 1;
      doc_->m_AufBau.m_Aufsatz.m_nWert = 1;
      doc_->BuildStructureSingle();
    }
    // Each piece gets its own length, so pieces restored in a different order are noticed.
    for (int i = 0; i < doc_->m_arrVerb.GetSize(); ++i) V(i)->m_L.m_dWert = 1.0 + i;
    const std::string bytes = doc_->SpeichereBytes();
    CZenthorDoc neu(CZenthorDoc::Art::Kopie);
    neu.LadeBytes(bytes);
    // Equal sizes are required here, since the loops below read both documents with the same
    // index.
    ASSERT_EQ(neu.m_arrWaerme.GetSize(), doc_->m_arrWaerme.GetSize());
    ASSERT_EQ(neu.m_arrVerb.GetSize(), doc_->m_arrVerb.GetSize());
    ASSERT_EQ(neu.m_arrSchorn.GetSize(), doc_->m_arrSchorn.GetSize());
    ASSERT_EQ(neu.m_arrAufRaumMF.GetSize(), doc_->m_arrAufRaumMF.GetSize());
    for (int i = 0; i < neu.m_arrVerb.GetSize(); ++i) {
      EXPECT_DOUBLE_EQ(neu.m_arrVerb.Get(i)->m_L.m_dWert, 1.0 + i);
      EXPECT_EQ(neu.m_arrVerb.Get(i)->m_nPosition, V(i)->m_nPosition);
    }
    for (int i = 0; i < neu.m_arrSchorn.GetSize(); ++i)
      EXPECT_EQ(neu.m_arrSchorn.Get(i)->m_nBelegung, S(i)->m_nBelegung);
    // The root must be the top of the new document itself, which means that links are set up again
    // on loading and don't refer to the saved document.
    EXPECT_EQ(neu.m_pWurzel, &neu.m_SKopf);
    EXPECT_EQ(neu.m_lstModule.size(), doc_->m_lstModule.size());
  }
}

TEST_F(StructTest, NavigatorAppendDescendsIntoOpenJunctions) {
  std::unique_ptr<CNavigate> wurzel;
  // With an empty root the first node becomes the root; the others are appended behind it.
  CNavigate::AppendNode(wurzel, std::make_unique<CNavigate>(K::NAV_KOPF_NEU));
  // A junction stays open until its branch ends with a secondary-air node. The pipe and that node
  // therefore go into m_pZweig, and the section appended afterwards continues the main line
  // through m_pNaechster.
  CNavigate::AppendNode(wurzel, std::make_unique<CNavigate>(K::NAV_ABZWEIGE));
  CNavigate::AppendNode(wurzel, std::make_unique<CNavigate>(K::NAV_ROHR_NEU, 1));
  CNavigate::AppendNode(wurzel, std::make_unique<CNavigate>(K::NAV_NEB_NEU));
  CNavigate::AppendNode(wurzel, std::make_unique<CNavigate>(K::NAV_SCHORN_NEU, 1));
  const CNavigate* abzweig = wurzel->m_pNaechster.get();
  ASSERT_NE(abzweig->m_pZweig, nullptr);
  EXPECT_EQ(abzweig->m_pZweig->m_nArt, K::NAV_ROHR_NEU);
  EXPECT_EQ(abzweig->m_pZweig->m_pNaechster->m_nArt, K::NAV_NEB_NEU);
  EXPECT_EQ(abzweig->m_pNaechster->m_nArt, K::NAV_SCHORN_NEU);
  // A long chain is deleted without recursion per node.
  CNavigate* ende = abzweig->m_pNaechster.get();
  // The nodes are linked directly at the end. Destroying 100000 nested unique_ptr links
  // recursively could exhaust the stack, so DeleteTree has to release them one after another. The
  // plain pointers abzweig and ende are invalid afterwards.
  for (int i = 0; i < 100000; ++i) {
    ende->m_pNaechster = std::make_unique<CNavigate>(K::NAV_ROHR_NEU);
    ende = ende->m_pNaechster.get();
  }
  CNavigate::DeleteTree(wurzel);
  EXPECT_EQ(wurzel, nullptr);
}

}  // namespace
