// The pipe section's resistance elements of the installation tag text, its default connection
// fitting and construction, the set-up as top attachment and the print lines of its inputs.
#include <string>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "calc/print_context.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

// --- resistance elements ----------------------------------------------------------------------------

void CRohr::SchreibeWiderstaende(std::string& text) {
  // The elements are gathered here and appended to the caller's text in one step at the end; what
  // the text already holds is kept.
  std::string s;
  for (const CEinzelWiderstand& e : m_Zeta.m_Eintrag) {
    const int n = e.m_Anzahl.m_nWert;
    // A count of zero marks an unused entry, which gets no element.
    if (n == 0) continue;
    // Designations are typed by the user: they go through the tag text's quote replacement so
    // that no typed character can end the value.
    const std::string bez = TagValueText(e.m_Bezeichnung.m_strWert);
    const double winkel = e.m_Winkel.m_dWert;
    s += "<WIDERSTAND ";
    // Many internal types share one tag type. Bends, branches, trouser pieces and transitions are
    // written with an empty designation; only the KNICK group and unknown types carry the typed
    // name. A number without a case here, such as 13 or 24, ends as UNBEKANNT, so a new type needs
    // its own case.
    switch (e.m_nTyp) {
      case 1:
      case 2:
      case 19:
      case 21:
      case 22:
      case 23:
      case 25:
        s += plat::Format("ANZAHL=%d TYP=\"KNICK\" BEZEICHNUNG=\"%s\" WINKEL=%.1f DURCHM=0>", n, bez.c_str(), winkel);
        break;
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
      case 9:
      case 10:
      case 11:
        // A bend without an angle is written as a right angle: 45 stays 45.0, while 0 becomes
        // 90.0.
        s += plat::Format("ANZAHL=%d TYP=\"BOGEN\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n,
                          winkel > 0 ? winkel : 90.0);
        break;
      case 12: s += plat::Format("ANZAHL=%d TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, winkel); break;
      case 14: s += plat::Format("ANZAHL=%d TYP=\"HOSE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, winkel); break;
      case 15:
      case 16:
      case 17:
      case 18: s += plat::Format("ANZAHL=%d TYP=\"UEBERG\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>", n); break;
      case 20: s += plat::Format("ANZAHL=%d TYP=\"REV\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>", n); break;
      default:
        s += plat::Format("ANZAHL=%d TYP=\"UNBEKANNT\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>", n, bez.c_str());
        break;
    }
  }
  // The silencer is not part of the entry list but a designation of its own; a non-empty name is
  // what makes it count, always as one piece.
  if (!m_Zeta.m_SchalldBezeichnung.m_strWert.empty())
    s += "<WIDERSTAND ANZAHL=1 TYP=\"SCHALLDAEMPFER\" BEZEICHNUNG=\"" +
         TagValueText(m_Zeta.m_SchalldBezeichnung.m_strWert) + "\" WINKEL=0 DURCHM=0>";
  // The attachment at the mouth belongs to the chimney, so connecting pieces leave it out, and it
  // is written only when the highest occupancy is 1. Without a head object nothing is added.
  if (m_bVerb == 0 && QueryDocumentFact(DQ_MAX_BELEGUNG) == 1) {
    if (auto* kopf = Dokument().SKopf()) {
      const int code = kopf->m_nAufsatz;
      if (code != CSKopf::AUFSATZ_KEIN) {
        const char* typ = code == CSKopf::AUFSATZ_REGENHAUBE ? "REGENHAUBE"
                          : code == CSKopf::AUFSATZ_AUFSATZ  ? "AUFSATZ"
                          : code == CSKopf::AUFSATZ_LAS      ? "LASAUFSATZ"
                                                             : "UNBEKANNT";
        s += plat::Format("<WIDERSTAND ANZAHL=1 TYP=\"%s\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>", typ,
                          TagValueText(kopf->m_strMuendung).c_str());
      }
    }
  }
  text += s;
}

// --- connection fitting -------------------------------------------------------------------------------

void CRohr::SetzeFeuerungsanschluss() {
  // Defaults are set only for a pipe that has the inlet and was never edited, so user input is not
  // overwritten. UebernimmNachbar relies on this: it sets the status to 0 for the call and
  // restores the neighbour's status afterwards.
  if (!m_bAnschluss || m_nEingabeStatus != 0) return;
  if (m_pAufBau != nullptr && m_pAufBau->m_AbsVerb.m_nWert < 0) return;
  m_Winkel.m_dWert = 87.0;
  // Any operating mode other than 0 forces the fitting of kind 1, whatever was chosen before.
  if (m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0) m_AnschlussArt.m_nWert = 1;
  // The inlet fitting always occupies entry 0 and overwrites what stood there. The fields set
  // before the switch are common to all kinds; type, zeta and angle limits follow per case.
  CEinzelWiderstand& e = m_Zeta.m_Eintrag[0];
  e.m_Winkel.m_dWert = 87.0;
  e.m_Zeta.m_nStatus = CWerte::STATUS_BERECHNET;
  e.m_Anzahl.m_nWert = 1;
  e.m_nReserviert = 1;
  m_Zeta.m_KlappeArt.m_nWert = 0;
  switch (m_AnschlussArt.m_nWert) {
    case 0:
      e.m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
      e.m_Bezeichnung.m_strWert = " Feuerungsanschluß";
      e.m_dZetaStueck = 0.0;
      e.m_dParameter2 = 90.0;
      e.m_bHosenstueck = 1;
      e.m_Winkel.m_dMin = 0.0;
      e.m_Winkel.m_dMax = 90.0;
      break;
    case 1:
      e.m_nTyp = CEinzelWiderstand::TYP_KNIE_WEITERES;
      e.m_bHosenstueck = 0;
      e.m_dParameter2 = 0.0;
      // The sharp elbow with zeta 1.6 applies up to and including 0.15 m and only when the system
      // number is -1. A pipe of 0.18 m, or one with another system number, gets the smooth bend
      // with 0.4.
      if (m_Dh.m_dWert <= 0.15 && GetSystemNr() == -1) {
        e.m_Bezeichnung.m_strWert = " Winkel W87°";
        e.m_dZetaStueck = 1.6;
      } else {
        e.m_Bezeichnung.m_strWert = " Bogen B87°";
        e.m_dZetaStueck = 0.4;
      }
      // Must follow the assignments above, since the entry is evaluated with its new type, angle
      // and zeta per piece.
      m_Zeta.BerechneZeta(0);
      break;
    case 2:
      e.m_nTyp = 5;
      e.m_Bezeichnung.m_strWert = LoadString(155);
      e.m_dZetaStueck = 60.0;
      e.m_dParameter2 = 90.0;
      e.m_bHosenstueck = 1;
      // The range is narrower than for the branch in case 0, but the preset 87 degrees lies inside
      // both.
      e.m_Winkel.m_dMin = 60.0;
      e.m_Winkel.m_dMax = 90.0;
      m_Zeta.BerechneZeta(0);
      break;
    default: break;
  }
}

// --- default construction ---------------------------------------------------------------------------

std::string CRohr::BauartProfilSchluessel(const std::string& topic, int kategorie, int mantel, int art, bool aufsatz) {
  // Builds the key from the category and at most one suffix group; the first matching condition
  // wins. Category 8 with kind 3 gives DefBauArt8_LAS, as an attachment DefBauArt8_A, and for the
  // outer wall under the topic SCHORN DefBauArt8_S_LAS. Changing the order would make stored
  // defaults unreachable.
  std::string key = plat::Format("DefBauArt%d", kategorie);
  if (mantel)
    key += (topic == "SCHORN" && art == 3) ? "_S_LAS" : "_S";
  else if (aufsatz && (kategorie == 8 || kategorie == 16))
    key += "_A";
  else if (kategorie == 8 && art == 3)
    key += "_LAS";
  return key;
}

// Fills the caller's string with the profile entry for this pipe's topic, kind and attachment
// state, and returns that same string. It is empty when the profile has no such entry.
std::string& CRohr::GetBauartSchluessel(std::string& text, int kategorie, int mantel) {
  const std::string& topic = fnGetTopic();
  text = plat::GetProfileString(topic, BauartProfilSchluessel(topic, kategorie, mantel, m_nArt, m_bAufsatz != 0), "");
  return text;
}

std::string& CRohr::GetStandardBauart(std::string& text, int kategorie, int mantel) {
  return GetBauartSchluessel(text, kategorie, mantel);
}

// --- top attachment -----------------------------------------------------------------------------------

void CRohr::InitAufsatz() {
  // Height and length get the same value, so the attachment stands upright, and its full length
  // goes into one zone at 100 percent. Without a profile entry that is 0.5.
  const double h = plat::AtoF(plat::GetProfileString("Aufsatz", "Höhe", "0.5"));
  m_H.m_dWert = h;
  m_L.m_dWert = h;
  m_LF.m_dWert = h;
  m_fF.m_dWert = 100.0;
  // The attachment continues the cross-section of the pipe below. If the predecessor is not a
  // pipe, its own dimensions stay and the areas are not recalculated.
  if (auto* rohr = dynamic_cast<CRohr*>(m_pVorgaenger)) {
    m_QForm.m_nWert = rohr->m_QForm.m_nWert;
    m_Dh.m_dWert = rohr->m_Dh.m_dWert;
    m_a.m_dWert = rohr->m_a.m_dWert;
    m_b.m_dWert = rohr->m_b.m_dWert;
    BerechneQuerschnitt(m_Dh.m_dWert, m_a.m_dWert, m_b.m_dWert, m_s.m_dWert, m_QForm.m_nWert, m_A.m_dWert, m_U.m_dWert,
                        m_Dh.m_dWert, m_Ua.m_dWert, m_Dha.m_dWert);
  }
  // The operating mode takes precedence over the pipe kind: category 8 for any mode other than 0,
  // otherwise 16 for a kind other than 0 and 2 for kind 0. Of these, 8 and 16 have a separate
  // profile key for attachments.
  const int kategorie = (m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0) ? 8 : (m_nArt != 0 ? 16 : 2);
  for (CWerte* w : {static_cast<CWerte*>(&m_r), static_cast<CWerte*>(&m_Wdw), static_cast<CWerte*>(&m_s),
                    static_cast<CWerte*>(&m_WdwArt)})
    w->m_nStatus = CWerte::STATUS_VORSCHLAG;
  m_WdwArt.m_nWert = WDW_AUS_SCHICHTEN;
  m_WdwSchalter.m_nWert = 1;
  std::string bauart;
  GetBauartSchluessel(bauart, kategorie, 0);
  WandaufbauNachBezeichnung(bauart, 0);
  // The check runs without a text or list, as only its result matters here: 0 gives status 1,
  // anything else 2. Status 1 is what Bearbeiten demands of a neighbour before copying its data.
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
}

// --- print ------------------------------------------------------------------------------------------

void CRohr::DruckeHersteller(int zeile, CObjektArray& liste) {
  // Prints nothing for a pipe without a manufacturer's system. The profile can switch the line off
  // separately for connecting pieces and chimney sections; with no entry it is printed.
  if (m_nSystem <= 0) return;
  const char* key = m_bVerb ? "PrintHrstVerb" : "PrintHrstSchorn";
  if (plat::GetProfileInt("LuL", key, 1) == 0) return;
  CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
  z->m_strText = LoadString(10142);
  GetHerstellerName(z->m_strWert1);
}

void CRohr::DruckeSchichten(int& zeile, CObjektArray& liste) {
  // A layer table makes sense only when the thermal value is derived from layers; otherwise not
  // even the heading appears.
  if (m_WdwArt.m_nWert != WDW_AUS_SCHICHTEN) return;
  CAusgabeZeile* k = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
  k->m_strText = LoadString(10176);
  k->m_strWert1 = LoadString(10177);
  k->m_strWert2 = LoadString(10178);
  // The unit is taken from the first layer and stands in the heading for the whole thickness
  // column.
  k->m_strWert3 = LoadString(10355) + " [" + m_Wandaufbau.m_Schichten[0].m_Dicke.GetEinheitName() + "]";
  for (SCHICHT& s : m_Wandaufbau.m_Schichten) {
    // Layers without thickness are unused places in the fixed construction and are left out.
    if (s.m_Dicke.m_dWert <= 0) continue;
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
    z->m_strText = s.m_Bezeichnung.m_strWert;
    // Each layer fills just one of the two columns, depending on which quantity was given; the
    // other stays blank.
    if (s.m_bWlzGegeben)
      z->m_strWert1 = s.m_Wlz.GetShortText();
    else
      z->m_strWert2 = s.m_Wdw.GetShortText();
    z->m_strWert3 = s.m_Dicke.GetShortText();
  }
}

void CRohr::DruckeSchacht(int& zeile, CObjektArray& liste) {
  auto stufe1 = [&](unsigned text, const std::string& wert) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
    z->m_strText = LoadString(text);
    z->m_strWert1 = wert;
  };
  const bool las = IstLasSystem();
  const std::string& bauart5 = m_Wandaufbau.m_Schichten[4].m_Bezeichnung.m_strWert;
  // Order and content depend on the system. For a LAS system manufacturer and construction come
  // before the shaft heading; otherwise the heading comes first and the manufacturer is left to
  // DruckeEinsatzrohr. The two conditions must stay opposite, or the manufacturer appears twice or
  // not at all.
  if (las) {
    DruckeHersteller(zeile, liste);
    stufe1(10143, bauart5);
    stufe1(10151, "");
  } else {
    stufe1(10151, "");
    stufe1(10143, bauart5);
  }
  stufe1(10959, m_HerstellerKennz.m_strWert);
  WertZeile(liste, zeile, LoadString(10144), m_L);
  WertZeile(liste, zeile, LoadString(10145), m_H);
  AusgabeQuerschnitt(zeile, liste, m_MantelQForm.m_nWert, m_MantelDh, m_MantelA1, m_MantelB);
  WertZeile(liste, zeile, LoadString(10148), m_MantelS);
  WertZeile(liste, zeile, LoadString(10149), m_MantelRauhigkeit);
  AusgabeZonen(zeile, liste);
  AusgabeWiderstaende(zeile, liste, m_ZetaLuft);
  // The sum of the zeta values has no dimension, so the unit is removed from the line just
  // created.
  WertZeile(liste, zeile, LoadString(10150), m_MantelSummeZeta)->m_strEinheit.clear();
}

void CRohr::DruckeEinsatzrohr(int& zeile, CObjektArray& liste) {
  auto stufe1 = [&](unsigned text, const std::string& wert) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
    z->m_strText = LoadString(text);
    z->m_strWert1 = wert;
  };
  stufe1(10152, "");
  // Counterpart of the test in DruckeSchacht, which has already printed the manufacturer for a LAS
  // system.
  if (!IstLasSystem()) {
    DruckeHersteller(zeile, liste);
    stufe1(10143, m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert);
  }
  WertZeile(liste, zeile, " - " + LoadString(10148), m_s1);
  stufe1(10153, m_Bezeichnung2.m_strWert);
  WertZeile(liste, zeile, " - " + LoadString(10148), m_s2);
  AusgabeQuerschnitt(zeile, liste, m_QForm.m_nWert, m_Dh, m_a, m_b);
  WertZeile(liste, zeile, LoadString(10149), m_r);
  // The roughness of the outer face is listed for kind 3 only.
  if (m_nArt == 3) WertZeile(liste, zeile, LoadString(10154), m_rAussen);
  WertZeile(liste, zeile, LoadString(10155), m_LS);
  AusgabeWiderstaende(zeile, liste, m_Zeta);
  WertZeile(liste, zeile, LoadString(10150), m_SummeZeta)->m_strEinheit.clear();
  stufe1(10147, LoadString(10156));
  WertZeile(liste, zeile, LoadString(10147), m_Wdw);
  WertZeile(liste, zeile, LoadString(10148), m_s);
  DruckeSchichten(zeile, liste);
}

void CRohr::Drucken(CDruckKontext* kontext, int a, int) {
  // Without a print context the call does nothing. The context supplies the running line number
  // and the list that the following methods extend.
  if (kontext != nullptr) DruckeZeilen(kontext->Zeile(), a, kontext->Zeilen());
}

void CRohr::DruckeZeilen(int& zeile, int, CObjektArray& liste) {
  // Moves on before the title so that it does not share a line number with the preceding output.
  ++zeile;
  std::string titel;
  GetSeitenTitel(titel);
  AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT)->m_strText = titel;
  const CAufBauE* aufbau = m_pAufBau;
  const bool absVerbKeine = aufbau != nullptr && aufbau->m_AbsVerb.m_nWert == -1;
  // Decides whether the air supply of the pipe is printed. Arrangement 0x1000 concerns connecting
  // pieces, and chimney sections only when m_AbsVerb is -1; 0x2000 concerns chimney sections;
  // 0x3000 both. A pipe without an installation structure prints none.
  const bool luftDruck =
      aufbau != nullptr && ((aufbau->IstAnordnung(0x1000) && (m_bVerb || absVerbKeine)) ||
                            (aufbau->IstAnordnung(0x2000) && !m_bVerb) || aufbau->IstAnordnung(0x3000));
  // Kind 0 is printed as one block with a single cross-section. The other kinds are split into the
  // shaft, using the outer dimensions and layer 4, and the inner pipe, using the inner dimensions
  // and layer 0.
  if (m_nArt == 0) {
    DruckeHersteller(zeile, liste);
    for (auto [text, wert] :
         {std::pair<unsigned, const std::string*>{10143, &m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert},
          std::pair<unsigned, const std::string*>{10959, &m_HerstellerKennz.m_strWert}}) {
      CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
      z->m_strText = LoadString(text);
      z->m_strWert1 = *wert;
    }
    WertZeile(liste, zeile, LoadString(10144), m_L);
    WertZeile(liste, zeile, LoadString(10145), m_H);
    AusgabeQuerschnitt(zeile, liste, m_QForm.m_nWert, m_Dh, m_a, m_b);
    WertZeile(liste, zeile, LoadString(10147), m_Wdw);
    WertZeile(liste, zeile, LoadString(10148), m_s);
    WertZeile(liste, zeile, LoadString(10149), m_r);
    AusgabeZonen(zeile, liste);
    DruckeSchichten(zeile, liste);
    AusgabeWiderstaende(zeile, liste, m_Zeta);
    WertZeile(liste, zeile, LoadString(10150), m_SummeZeta)->m_strEinheit.clear();
    DruckeAbluftVentil(zeile, liste);
    // In this branch a top attachment is left out even when the arrangement would call for air
    // supply lines.
    if (!m_bAufsatz && luftDruck) DruckeVerbLuft(zeile, liste);
  } else {
    DruckeSchacht(zeile, liste);
    DruckeEinsatzrohr(zeile, liste);
    if (luftDruck) DruckeVerbLuft(zeile, liste);
  }
  // Shared by both branches and therefore the last part of the output for every kind.
  DruckeUeberStroem(zeile, liste);
}
