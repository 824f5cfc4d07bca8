/*
 * Copies the gas-state record and its resistance entry member by member. The copy constructors in
 * the header call these operators, so a member added to either class must be added here too, or
 * copies silently keep its default.
 */
#include "calc/gas_state.h"

CEinzelWiderstand& CEinzelWiderstand::operator=(const CEinzelWiderstand& other) {
  if (this == &other) return *this;
  m_nTyp = other.m_nTyp;
  m_Anzahl = other.m_Anzahl;
  m_Bezeichnung = other.m_Bezeichnung;
  m_Winkel = other.m_Winkel;
  m_Zeta = other.m_Zeta;
  m_bHosenstueck = other.m_bHosenstueck;
  m_dZetaStueck = other.m_dZetaStueck;
  m_dParameter2 = other.m_dParameter2;
  m_nReserviert = other.m_nReserviert;
  m_bAutomatisch = other.m_bAutomatisch;
  return *this;
}

CAbgasZustand& CAbgasZustand::operator=(const CAbgasZustand& other) {
  if (this == &other) return *this;
  // The gas blocks use the implicit assignment of their struct, so a new field there is carried
  // along without a change here.
  m_Gas[0] = other.m_Gas[0];
  m_Gas[1] = other.m_Gas[1];
  // These entries hold the running pressure sums that Zug() and DruckBedarf() refer to, so a copy
  // continues the accumulation.
  for (int i = 0; i < PRUEF_ANZAHL; ++i) m_dPruef[i] = other.m_dPruef[i];

  m_dQuerschnitt = other.m_dQuerschnitt;
  m_dLuftQuerschnitt = other.m_dLuftQuerschnitt;
  m_dMassenstrom = other.m_dMassenstrom;
  m_dZusatzMassenstrom = other.m_dZusatzMassenstrom;
  m_dLuftMassenstrom = other.m_dLuftMassenstrom;
  for (int i = 0; i < 5; ++i) m_dWrzWerte[i] = other.m_dWrzWerte[i];
  m_nBrennstoff = other.m_nBrennstoff;
  m_nFeuchte = other.m_nFeuchte;

  m_dAnschlussWert = other.m_dAnschlussWert;
  m_nAnschlussArt = other.m_nAnschlussArt;
  m_Anschluss = other.m_Anschluss;
  m_dAnschlussMassenstrom = other.m_dAnschlussMassenstrom;
  m_dAndererMassenstrom = other.m_dAndererMassenstrom;
  m_dAnschlussFlaeche = other.m_dAnschlussFlaeche;
  m_dAndereFlaeche = other.m_dAndereFlaeche;
  m_dAnschlussGeschw = other.m_dAnschlussGeschw;
  m_dAnschlussDichte = other.m_dAnschlussDichte;
  for (int i = 0; i < 4; ++i) m_nAnschlussWerte[i] = other.m_nAnschlussWerte[i];
  for (int i = 0; i < 7; ++i) m_dLuftAnschluss[i] = other.m_dLuftAnschluss[i];
  // Only the pointer is copied: both records then refer to the same object, and neither deletes
  // it.
  m_pSKopf = other.m_pSKopf;
  m_dTaupunktZuschlag = other.m_dTaupunktZuschlag;
  m_dUmgebungsTemp = other.m_dUmgebungsTemp;

  m_nPruefFlags = other.m_nPruefFlags;
  m_bVarianteB = other.m_bVarianteB;
  m_bVarianteA = other.m_bVarianteA;
  m_bIteration = other.m_bIteration;
  return *this;
}
